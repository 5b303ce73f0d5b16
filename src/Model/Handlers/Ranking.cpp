// The ranking lists' replies.

#include "Model/Protocol/Ranking.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Ranking/RankingListManager.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Ranking/RankingInfoView.h"
#include "View/Ranking/RankingListView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Arrival is judged by size alone, so a list without entries counts as not yet arrived.
bool AllPlayerListsArrived() {
    const RankingListManager& rankings = *RankingListManager::singleton();
    for (const auto type :
         {RankingList_Type::Arena, RankingList_Type::FightPower, RankingList_Type::Level, RankingList_Type::Vip}) {
        if (rankings.GetSize(type) == 0) return false;
    }
    return true;
}

// Each reply fills one list, named by listType. The lists may come in any order: with Arena, Level
// and Vip filled, the FightPower reply is the one that gets past the check below and shows the
// screen.
void OnCW_RANKINGLIST_W2C(const Received<MSG_CW_RANKINGLIST_W2C>& reply) {
    RankingListManager& rankings = *RankingListManager::singleton();
    for (const RankingListPacket& record : reply.Records<RankingListPacket>(reply->count)) {
        logInfo("ID:%d,RoleID:%d,RoleLvl:%d,Name:%s,VipLvl:%d,FightPower:%d,HeadCode:%d", +record.id, +record.roleId,
                record.level, record.name.str().c_str(), record.vipLevel, +record.fightPower, +record.headCode);
        rankings.Add(reply->listType, RankingList(record));
    }
    // Until the last of the four lists is there, the wait window stays open and the screen is left
    // alone.
    if (!AllPlayerListsArrived()) return;
    TimeLostView::CloseTimeLostView(reply);
    if (RankingListView* screen = GuiMgr::Find<RankingListView>()) screen->InitView(RankingList_Type::Arena);
}

void OnCW_RANKINGLIST_INFO_W2C(const Received<MSG_CW_RANKINGLIST_INFO_W2C>& reply) {
    if (RankingInfoView* card = GuiMgr::Find<RankingInfoView>()) card->SetRankingData(reply->entry);
}

void OnCW_RANKINGLIST_TEAMINFO_W2C(const Received<MSG_CW_RANKINGLIST_TEAMINFO_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->found == 0) {
        // A null contestant still opens the display. The role's details are requested all the same
        // when the reply names a role; id 0 means there is nobody to ask about.
        ShowEnmyInfo(nullptr);
        if (reply->roleId != 0) PackSend::singleton()->SendRequestRoleCurrentDetailInfo(reply->roleId);
        return;
    }
    // This object lives only until the handler returns, so ShowEnmyInfo must not keep the pointer
    // it is given.
    const ArenaContestant contestant(reply->contestant);
    ShowEnmyInfo(&contestant);
    if (contestant.roleId != 0) PackSend::singleton()->SendRequestRoleCurrentDetailInfo(contestant.roleId);
}

// Faction entries go through their own Add overload and play no part in AllPlayerListsArrived, so
// this reply neither closes a wait nor refreshes a screen.
void OnCW_RANKINGLIST_FACTION_W2C(const Received<MSG_CW_RANKINGLIST_FACTION_W2C>& reply) {
    RankingListManager& rankings = *RankingListManager::singleton();
    for (const auto& record : reply.Records<_tagCLIENT_FACTION_RANKINFO_PART_PACKET>(reply->count))
        rankings.Add(FactionRankingList(record));
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCW_RANKINGLIST_W2C, OnCW_RANKINGLIST_INFO_W2C, OnCW_RANKINGLIST_TEAMINFO_W2C,
                                       OnCW_RANKINGLIST_FACTION_W2C>();

}  // namespace
}  // namespace HandlerFromGameServer
