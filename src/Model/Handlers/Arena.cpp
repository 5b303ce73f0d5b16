// The arena's replies: the opponents, the places, the challenge, the ranking, the reports and the cool-down.

#include "Model/Protocol/Arena.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Arena/ArenaPopups.h"
#include "View/Arena/ArenaView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Ranking/RankingInfoView.h"
#include "View/Ranking/RankingListView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Message numbers for ShowTip. The enum is unscoped, so a name converts to a plain number without
// a cast.
enum Text : uint32_t {
    kRefused = 10952,
    kCoolingDown = 10190,
    kBusy = 10962,
    kCannotChallenge = 10855,
    kGone = 10960,
};

// First of two steps of a challenge. A Go here only lets the client ask for the fight itself; the
// answer to that comes to OnCW_ARENA_PK_W2C, which starts the battle or tells why not.
void OnCG_ARENA_REQUESTPK_G2C(const Received<MSG_CG_ARENA_REQUESTPK_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case ArenaRequestPkResult::Nothing: break;
    case ArenaRequestPkResult::Refused: ShowTip(kRefused); break;
    case ArenaRequestPkResult::NoneLeft: FloatMsgView::AddTips("not enough pk times"); break;
    case ArenaRequestPkResult::Go:
        // The wait for this reply was closed above, so a new one is opened under the key of the
        // next answer. It opens before the request goes out, and OnCW_ARENA_PK_W2C closes it.
        TimeLostView::OpenTimeLostView({MSG_CW_ARENA_PK_W2C::kKey});
        PackSend::singleton()->SendRequestPKWithArenaContestant(0, reply->contestantId, reply->targetId);
        break;
    case ArenaRequestPkResult::CoolingDown: ShowTip(kCoolingDown); break;
    case ArenaRequestPkResult::Busy: ShowTip(kBusy); break;
    // A result without a case of its own still gets a tip, so the player is not left without an
    // answer.
    default: ShowTip(kCannotChallenge); break;
    }
}

void OnCG_ARENA_CLEARCOOLTIME_G2C(const Received<MSG_CG_ARENA_CLEARCOOLTIME_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Zero means that the cool-down still runs: the player is offered the way to more diamonds,
    // and the button stays usable.
    if (reply->cleared == 0) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    if (ArenaView* arena = GuiMgr::Find<ArenaView>()) {
        arena->getClearCoolDownBtn().setVisible(false);
        arena->getClearCoolDownBtn().setEnabled(false);
    }
}

void OnCG_ARENA_NEWPLACEPRIZE_G2C(const Received<MSG_CG_ARENA_NEWPLACEPRIZE_G2C>& push) {
    ArenaPKNewPlaceView::OpenArenaPKNewPlaceView(push->oldPlace, push->newPlace, push->diamonds);
}

// Replaces the stored opponents and redraws the arena screen if it is open. A result of 0 leaves
// the stored ones as they are.
void OnCW_ARENA_CHALLENGELIST_W2C(const Received<MSG_CW_ARENA_CHALLENGELIST_W2C>& reply) {
    if (reply->result == 0) return;
    ArenaManager& arena = *ArenaManager::singleton();
    // Emptied before the loop, because the loop skips blank entries and their slots would
    // otherwise keep the opponents of the previous list.
    arena.ReleaseContestantInChallengeList();
    for (size_t i = 0; i < kArenaOpponents; ++i) {
        const ArenaContestantPacket& packet = reply->opponents[i];
        // The order is turned round: entry 0 goes to slot kArenaOpponents - 1, and the last entry
        // goes to slot 0.
        const size_t slot = kArenaOpponents - 1 - i;
        // An entry is blank when both id and rank are 0. One with a rank but no id still counts as
        // an opponent.
        if (packet.id != 0 || packet.rank != 0) arena.AddArenaContestantInChallengeList(slot, ArenaContestant(packet));
    }
    // The two calls below are given no data, so the manager has to be filled before them.
    if (ArenaView* screen = GuiMgr::Find<ArenaView>()) {
        screen->InitTeamInfo();
        screen->InitEnmyInfo();
        TimeLostView::CloseTimeLostView(reply);
    }
}

// The place is stored even with the screen closed. UpdatePlacePos takes no argument, so the store
// comes first.
void OnCW_ARENA_MYRANKING_W2C(const Received<MSG_CW_ARENA_MYRANKING_W2C>& reply) {
    ArenaManager::singleton()->setMyPlacePos(reply->place);
    if (ArenaView* screen = GuiMgr::Find<ArenaView>()) screen->UpdatePlacePos();
}

void OnCW_ARENA_RANKINGLIST_W2C(const Received<MSG_CW_ARENA_RANKINGLIST_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    const auto records = reply.Records<ArenaRankingPacket>(reply->count);
    // An empty reply keeps the ranking that is already stored and opens no list.
    if (records.empty()) return;
    ArenaManager& arena = *ArenaManager::singleton();
    arena.ReleaseContestantInRankingList();
    for (const ArenaRankingPacket& record : records) {
        // Ranks count from 1, so 0 and everything above kArenaRankingSize are dropped before they
        // reach the manager.
        if (record.rank >= 1 && record.rank <= kArenaRankingSize)
            arena.AddArenaContestantInRanking(ArenaContestant(record));
    }
    // Two screens can show this ranking. An open arena screen takes it, and the general ranking
    // screen is looked for only without one.
    if (ArenaView* screen = GuiMgr::Find<ArenaView>()) return screen->OpenAreanRankingListView();
    if (RankingListView* ranking = GuiMgr::Find<RankingListView>()) {
        // The player may have turned to another tab while the reply was on its way; redrawing then
        // would replace what they are looking at.
        if (ranking->getRightBarType() == RankingBar::Personal && ranking->getRankingType() == RankingList_Type::Arena)
            ranking->InitView(RankingList_Type::Arena);
    }
}

// Second step of a challenge, after the Go in OnCG_ARENA_REQUESTPK_G2C, which opened the wait that
// is closed here.
void OnCW_ARENA_PK_W2C(const Received<MSG_CW_ARENA_PK_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case ArenaPkResult::Refused:
    case ArenaPkResult::Gone: ShowTip(kGone); break;
    case ArenaPkResult::Nothing: break;
    case ArenaPkResult::Busy: ShowTip(kBusy); break;
    // Results not named above start the battle: the fight is requested, the scene becomes an arena
    // scene and the arena screen is hidden.
    default:
        PackSend::singleton()->SendRequestFight(eSceneType::Arena, 0, false, 0, {}, 0);
        Scene::singleton()->setSceneType(eSceneType::Arena);
        GuiMgr::Hide<ArenaView>();
        break;
    }
}

// The reports go straight to the pop-up; nothing is stored in the manager here.
void OnCW_ARENA_PKREPORT_W2C(const Received<MSG_CW_ARENA_PKREPORT_W2C>& reply) {
    ArenaRecordView::OpenArenaRecordView(reply.Records<_tagCLIENT_PKREPORT_INFO_PACKET>(reply->count));
}

// The team fills the ranking entry of its rank; the screen that asked shows it.
void OnCW_ARENA_TEAMINFO_W2C(const Received<MSG_CW_ARENA_TEAMINFO_W2C>& reply) {
    ArenaManager& arena = *ArenaManager::singleton();
    const ArenaContestantPacket& packet = reply->contestant;
    // The team may only replace an entry that the ranking already holds. The range is tested
    // first, so the lookup gets no rank outside 1 to kArenaRankingSize.
    if (packet.rank < 1 || packet.rank > kArenaRankingSize || !arena.GetContestantInRanking(packet.rank)) return;
    const ArenaContestant contestant(packet);
    arena.AddArenaContestantInRanking(contestant);
    if (reply->kind == ArenaTeamKind::Arena) {
        // Only while the list is open: it may have closed before the reply came.
        if (GuiMgr::Find<ArenaView>()) {
            if (AreanRankingListView* list = GuiMgr::Find<AreanRankingListView>()) {
                // The list counts rows from 0 and ranks count from 1, so rank 1 is shown as row 0.
                list->ShowEnmyInfo(packet.rank - 1);
                TimeLostView::CloseTimeLostView(reply);
            }
        }
        return;
    }
    if (reply->kind != ArenaTeamKind::Ranking || !GuiMgr::Find<RankingListView>()) return;
    // With a role id the details are requested as well, and the wait is left running. Without one
    // no request goes out, so the wait ends here.
    if (contestant.roleId != 0) {
        PackSend::singleton()->SendRequestRoleCurrentDetailInfo(contestant.roleId);
    } else {
        TimeLostView::CloseTimeLostView(reply);
    }
    // The pop-up gets the manager's entry, which was replaced above, and not the local contestant,
    // which ends with this function.
    ShowEnmyInfo(arena.GetContestantInRanking(packet.rank));
}

// Runs while the program's globals are initialised; the call matters, not the value. The handlers
// are local to this file, so a new one is reached only once it is added to this list.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_ARENA_REQUESTPK_G2C, OnCG_ARENA_CLEARCOOLTIME_G2C,
                                       OnCG_ARENA_NEWPLACEPRIZE_G2C, OnCW_ARENA_CHALLENGELIST_W2C,
                                       OnCW_ARENA_MYRANKING_W2C, OnCW_ARENA_RANKINGLIST_W2C, OnCW_ARENA_PK_W2C,
                                       OnCW_ARENA_PKREPORT_W2C, OnCW_ARENA_TEAMINFO_W2C>();

}  // namespace
}  // namespace HandlerFromGameServer
