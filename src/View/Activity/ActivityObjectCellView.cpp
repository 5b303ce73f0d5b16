/*
 * Fills one row of the target list in two passes. InitViewNew writes the table's side and a
 * starting look for progress, buttons and badges, then calls updateViewNew, which overwrites that
 * look from the role's activity. The second pass and the claim both read the row pointer kept by
 * the first, so InitViewNew has to run before them and the table row has to outlive the cell.
 */
#include "View/Activity/ActivityObjectCellView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Activity.h"
#include "Model/Requests/PackSend.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kDescription = 137,
    kProgress = 140,
    kTarget = 143,
    kBar = 145,
    kFirstPrize = 153,
    kClaim = 161,
    kRecharge = 168,
    kProvidedBadge = 159,
    kReceivedBadge = 160,
};
constexpr int kPrizes = 5;
constexpr uint32_t kRechargeTarget = 1;
enum Badge : uint32_t { kReceived = 1, kProvided = 2 };

void ShowButton(Button& button, bool shown, bool enabled) {
    button.setVisible(shown);
    button.setTouchEnabled(enabled);
    button.setBright(enabled);
}
}  // namespace

// The product needs 64 bits: progress above 42,949,672 times 100 no longer fits in 32. The
// division drops the fraction, so 2 of 3 gives 66, and 7 of 5 is cut from 140 to 100.
int ActivityObjectCellView::ProgressPercent(uint32_t progress, uint32_t target) {
    if (target == 0) return 0;
    return static_cast<int>(std::min<uint64_t>(uint64_t{progress} * 100 / target, 100));
}

void ActivityObjectCellView::InitViewNew(const _tagRES_ACTIVITY& row) {
    m_row = &row;
    SetText(kDescription, row.content);
    SetText(kProgress, "0");
    SetText(kTarget, StringWithFormat("/%d", row.targetValue));
    Get<ProgressBar>(kBar).setPercent(0);
    for (int i = 0; i < kPrizes; ++i) {
        Widget& slot = Get(kFirstPrize + i);
        slot.removeAllNodes();
        const TableReward& prize = row.rewards[i];
        if (prize.itemId != 0) ShowReward(slot, prize.itemId, prize.count).EnableTip();
    }
    // Dimmed and untouchable until the prize is ready.
    const bool recharge = row.type == kRechargeTarget;
    ShowButton(Get<Button>(kClaim), !recharge, false);
    ShowButton(Get<Button>(kRecharge), recharge, true);
    SetWidgetVisible(kProvidedBadge, false);
    SetWidgetVisible(kReceivedBadge, false);
    updateViewNew();
}

void ActivityObjectCellView::updateViewNew() {
    const Activity* activity = Player::singleton()->GetActivityManager()->FindActivity(m_row->id);
    // Without an activity of the role, the look set by InitViewNew stands: progress 0, with either
    // the dimmed claim or the working recharge button.
    if (!activity) return;
    const eACTIVITY_STATUS_TYPE status = activity->GetActivityStatus();
    SetNumber(kProgress, activity->GetActivityTargetStatus());
    Get<ProgressBar>(kBar).setPercent(status == eACTIVITY_STATUS_TYPE::None
                                          ? 0
                                          : ProgressPercent(activity->GetActivityTargetStatus(), m_row->targetValue));
    switch (status) {
    case eACTIVITY_STATUS_TYPE::PrizeTaken:
        SetWidgetVisible(kProvidedBadge, m_row->claimedBadge == kProvided);
        SetWidgetVisible(kReceivedBadge, m_row->claimedBadge == kReceived);
        ShowButton(Get<Button>(kClaim), false, false);
        ShowButton(Get<Button>(kRecharge), false, false);
        break;
    // A completed recharge target swaps its recharge button for the claim here.
    case eACTIVITY_STATUS_TYPE::Completed:
        ShowButton(Get<Button>(kClaim), true, true);
        ShowButton(Get<Button>(kRecharge), false, false);
        break;
    case eACTIVITY_STATUS_TYPE::None:
        ShowButton(Get<Button>(kClaim), false, false);
        ShowButton(Get<Button>(kRecharge), false, false);
        break;
    // Any other status leaves buttons and badges as they are, so a target still in progress keeps
    // what InitViewNew chose by type.
    default: break;
    }
}

void ActivityObjectCellView::OnTap(int tag) {
    switch (tag) {
    case kClaim:
        TimeLostView::OpenTimeLostView({MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C::kKey});
        PackSend::singleton()->SendActivityGetPrizeNew(m_row->id);
        break;
    case kRecharge: OpenVipView(); break;
    }
}
