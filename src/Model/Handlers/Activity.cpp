// The activity centre: its open reply, its targets, prizes and discount purchases, and the role's activities as they
// change.

#include "Model/Protocol/Activity.h"
#include "Data/ParserManager.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Player/Player.h"
#include "Network/PacketHandler.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Activity/GuiMgrActivity.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/ChestRewardView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Text ids for ShowTip. The handlers choose them by result code, and one code can lead to
// different texts.
enum Text : uint32_t {
    kNothingRunning = 11136,
    kRefused = 11137,
    kNotReached = 11138,
    kTakenAlready = 11139,
    kSoldOut = 11171,
};

// The pop-up of what came, emptied; one that is open already is used again.
ChestRewardView* FreshRewardView() {
    GuiMgr::Open<ChestRewardView>();
    // Looked up after opening, and may still be null, so each caller tests the result.
    ChestRewardView* view = GuiMgr::Find<ChestRewardView>();
    // Clears what an earlier reward left in a view that is used again.
    if (view) view->InitView();
    return view;
}

void OnCG_ACTIVITY_OPEN_G2C(const Received<MSG_CG_ACTIVITY_OPEN_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    OpenActivityMainView(*reply);
}

// The wait goes on: the prize flags follow.
void OnCG_ACTIVITY_PRIZE_G2C(const Received<MSG_CG_ACTIVITY_PRIZE_G2C>& reply) {
    ActivityMainView* centre = GuiMgr::Find<ActivityMainView>();
    // The targets live in the open centre, so without it the reply has nowhere to go.
    if (!centre) return;
    std::vector<ACTIVITYTARGET_tag>& targets = centre->Targets();
    // Targets() gives the centre's own list by reference. Emptying it first keeps old targets from
    // staying behind a shorter reply.
    targets.clear();
    for (const ACTIVITYTARGET_tag& target : reply->targets) {
        // An id of 0 ends the used part of the array: ids 4, 9, 0 give two targets.
        if (target.id == 0) break;
        targets.push_back(target);
    }
    // Nothing is redrawn yet; OnCG_ACTIVITY_PRIZEFLAG_G2C reloads the view once flags and values
    // are in.
    centre->setType(reply->type);
    centre->setIdx(reply->index);
}

void OnCG_ACTIVITY_PRIZEFLAG_G2C(const Received<MSG_CG_ACTIVITY_PRIZEFLAG_G2C>& reply) {
    // Comes before the test for the centre, so the wait ends even if that screen has been closed.
    TimeLostView::CloseTimeLostView(reply);
    ActivityMainView* centre = GuiMgr::Find<ActivityMainView>();
    if (!centre) return;
    for (ACTIVITYTARGET_tag& target : centre->Targets()) {
        for (size_t k = 0; k < kActivityTargets; ++k) {
            // Matched by id, not by position: with reply ids 9 and 4, target 4 takes flags[1] and
            // values[1]. A target that the reply does not name keeps its flag and value.
            if (reply->ids[k] != target.id) continue;
            target.flag = reply->flags[k];
            target.value = reply->values[k];
            break;
        }
    }
    centre->ReloadView();
}

void OnCG_ACTIVITY_GETPRIZE_G2C(const Received<MSG_CG_ACTIVITY_GETPRIZE_G2C>& reply) {
    // Ends the wait whatever the result; a result without a case below then shows nothing.
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case ActivityPrizeResult::Refused: ShowTip(kRefused); break;
    case ActivityPrizeResult::Given:
        if (ChestRewardView* view = FreshRewardView()) view->InitData(*reply);
        break;
    case ActivityPrizeResult::NotReached: ShowTip(kNotReached); break;
    case ActivityPrizeResult::Taken: ShowTip(kTakenAlready); break;
    }
}

void OnCG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C(
    const Received<MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C>& push) {
    // A push without an activity id is dropped before it reaches the manager.
    if (push->activityId == 0) return;
    // Stored before the reload, so an open centre can show the new state; with the centre closed
    // the change is kept all the same. No wait is closed here, unlike in the reply handlers.
    Player::singleton()->GetActivityManager()->SerializeInfo({push->activityId, push->status, push->progress});
    if (ActivityMainView* centre = GuiMgr::Find<ActivityMainView>()) centre->ReloadViewNew();
}

void OnCG_WONDERFUL_ACTIVITY_GET_REWARD_G2C(const Received<MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case WonderfulResult::Done:
        // Done before the pop-up and apart from it, so the finished activity goes even if no view
        // can be found.
        Player::singleton()->GetActivityManager()->DelCompletedActivity(reply->activityId);
        if (ChestRewardView* view = FreshRewardView()) view->InitData(*reply);
        break;
    case WonderfulResult::Unknown:
    case WonderfulResult::NotRunning: ShowTip(kNothingRunning); break;
    case WonderfulResult::NotReached: ShowTip(kNotReached); break;
    case WonderfulResult::Refused: ShowTip(kRefused); break;
    }
}

void OnCG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C(
    const Received<MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case WonderfulResult::Done:
        if (ChestRewardView* view = FreshRewardView()) {
            // A non-zero convertedHeroId selects the hero display, and itemId is then not read.
            // The count goes with either.
            if (reply->convertedHeroId != 0) {
                view->InitDataHero(reply->convertedHeroId, reply->count);
            } else {
                view->InitDataItem(reply->itemId, reply->count);
            }
        }
        break;
    case WonderfulResult::Unknown:
    case WonderfulResult::NotRunning: ShowTip(kNothingRunning); break;
    // The reward handler answers this same code with kNotReached; for a purchase it means that the
    // goods have run out.
    case WonderfulResult::NotReached: ShowTip(kSoldOut); break;
    case WonderfulResult::Refused: ShowTip(kRefused); break;
    }
}

// Its initializer registers the handlers before they are needed, as a side effect of program
// start. A new handler in this file has to join the list, or its packet will not reach it.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_ACTIVITY_OPEN_G2C, OnCG_ACTIVITY_PRIZE_G2C, OnCG_ACTIVITY_PRIZEFLAG_G2C,
                                       OnCG_ACTIVITY_GETPRIZE_G2C, OnCG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C,
                                       OnCG_WONDERFUL_ACTIVITY_GET_REWARD_G2C,
                                       OnCG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
