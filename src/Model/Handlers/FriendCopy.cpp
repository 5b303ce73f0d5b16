// The friend copy: a friend's line-up, the stage list, resets, purchases, the friendly-army prize and sweeps.
#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Social.h"
#include "Model/Protocol/Sweep.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Stage/SweepResultView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Stores a friend's heroes and carries the friend copy view through choosing that friend, opening
// the stages, resetting and buying tries. The chosen friend is shared state behind SetFriend: a
// line-up asked for as a choice sets it and a successful reset clears it, and each time
// InitFriendInfo follows so that the view takes up the change. The view is looked up anew for each
// reply, and its updates are skipped when it is closed.
enum Text : uint32_t {
    kNotAFriend = 10759,
    kNoHeroes = 10833,
    kNoTries = 10144,
    kNoDiamonds = 10124,
    kBoughtOut = 10820,
    kVipTooLow = 11130,
};

void OnCG_SOCIAL_FRIENDTEAM_G2C(const Received<MSG_CG_SOCIAL_FRIENDTEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    Friend* shown = Player::singleton()->FindFriendByID(reply->friendId);
    if (!shown) return ShowTip(kNotAFriend);
    bool anyHero = false;
    for (size_t slot = 0; slot < kFriendTeamSize; ++slot) {
        const _tagSERVER_HERO_INFO record = reply->heroes[slot];
        shown->SerializeInfo(slot, record);
        // Every slot is passed on, including those with id 0, but only a nonzero id counts as a
        // hero. One such slot is enough to make the team eligible.
        anyHero |= record.id != 0;
    }
    // Sorting waits until all slots are written, and it is done even when no view is open to show
    // the team.
    shown->SortTeam();
    FriendCopyView* view = GuiMgr::Find<FriendCopyView>();
    if (!view) return;
    switch (static_cast<FRIEND_TEAMINFO_TYPE>(+reply->purpose)) {
    case FRIEND_TEAMINFO_TYPE::Choose:
        // A team without heroes can't be chosen, and the friend chosen before stays as it was. The
        // Show purpose has no such check and opens an empty team too.
        if (!anyHero) return ShowTip(kNoHeroes);
        SetFriend(shown);
        view->InitFriendInfo();
        break;
    case FRIEND_TEAMINFO_TYPE::Show: view->OpenFriendTeamInfo(shown); break;
    }
}

void OnCG_SOCIAL_OPENFRIENDCOPY_G2C(const Received<MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    FriendCopyView* view = GuiMgr::Find<FriendCopyView>();
    switch (reply->result) {
    case FriendCopyOpenResult::Open: OpenFriendCopyGuanKaMgrView(); break;
    case FriendCopyOpenResult::NoSuchFriend: ShowTip(kNotAFriend); break;
    default: {
        ShowTip(kNoTries);
        const Player& player = *Player::singleton();
        const auto* row = ParserManager::singleton()->Get_RES_VIP_LEVEL_POWER_Data(player.GetRoleVipType());
        // More tries are offered only if the table has a row for the player's VIP type, its level
        // isn't 0 and purchases remain. With 2 allowed, one bought still brings the offer and two
        // don't.
        const bool mayBuy = row && row->level != 0 &&
                            player.GetOtherState(eOTHERSTATE_TYPE::FriendCopyPurchases) < row->friendCopyPurchases;
        if (view && mayBuy) view->EventBuyChanglleNum();
        break;
    }
    }
    // The remaining tries are redrawn after each outcome, refusals included.
    if (view) view->UpdateRestTimes();
}

void OnCG_SOCIAL_RESETRIENDCOPY_G2C(const Received<MSG_CG_SOCIAL_RESETRIENDCOPY_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result == 1) return ShowTip(kNoDiamonds);
    // The choice is cleared only on result 0 and only with the view open. Result 1 has had its tip
    // above; any other value ends without one.
    if (FriendCopyView* view = GuiMgr::Find<FriendCopyView>(); view && reply->result == 0) {
        SetFriend(nullptr);
        view->InitFriendInfo();
    }
}

void OnCG_SOCIAL_BUYFRIENDCOPYTIMES_G2C(const Received<MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case FriendCopyBuyResult::Bought:
        // No count is changed here: the view is just told to show its remaining tries again.
        if (FriendCopyView* view = GuiMgr::Find<FriendCopyView>()) view->UpdateRestTimes();
        break;
    case FriendCopyBuyResult::NoDiamonds: ShowTip(kNoDiamonds); break;
    case FriendCopyBuyResult::BoughtOut: ShowTip(kBoughtOut); break;
    case FriendCopyBuyResult::VipTooLow: ShowTip(kVipTooLow); break;
    }
}

void OnCG_SOCIAL_FRIENDLYARMYPRIZE_G2C(const Received<MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (FriendCopyView* view = GuiMgr::Find<FriendCopyView>()) view->OpenPrizeView(reply->diamonds, reply->silver);
}

void OnCG_SOCIAL_SWEEP_G2C(const Received<MSG_CG_SOCIAL_SWEEP_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    SweepResultView::ShowSweepResult(reply);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_SOCIAL_FRIENDTEAM_G2C, OnCG_SOCIAL_OPENFRIENDCOPY_G2C,
                                       OnCG_SOCIAL_RESETRIENDCOPY_G2C, OnCG_SOCIAL_BUYFRIENDCOPYTIMES_G2C,
                                       OnCG_SOCIAL_FRIENDLYARMYPRIZE_G2C, OnCG_SOCIAL_SWEEP_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
