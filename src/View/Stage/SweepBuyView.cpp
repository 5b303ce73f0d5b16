/*
 * Lets the player choose a number of sweep tickets and sends the purchase. Each change of the
 * number goes through SetCount, which keeps it in range and updates the count and the cost
 * together.
 */
#include "View/Stage/SweepBuyView.h"

#include "Model/Player/Player.h"
#include "Model/Protocol/Sweep.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/HoldRepeater.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kLess = 21, kMore = 22, kMax = 23, kCount = 24, kMaximum = 25, kCost = 26, kCancel = 30, kBuy = 31 };

constexpr HoldTiming kHoldTiming{.delay = 0.3F, .interval = 0.3F};
}  // namespace

bool SweepBuyView::init() {
    setTouchGroupPriorityValue(kTouchRaisedTitle);
    // Rounds down to whole tickets and then applies the cap for one purchase.
    m_maximum = std::min(Player::singleton()->GetRoleToken() / kSweepTicketPrice, kMostTicketsAtOnce);
    SetNumber(kMaximum, m_maximum);
    SetCount(1);
    RepeatWhileHeld(
        Get(kLess), [this] { return SetCount(m_count - 1); }, {}, kHoldTiming);
    RepeatWhileHeld(
        Get(kMore), [this] { return SetCount(m_count + 1); }, {}, kHoldTiming);
    return true;
}

bool SweepBuyView::SetCount(uint32_t count) {
    // A count of 1 stays allowed when the diamonds pay for none, so the view has a price to show.
    // The maximum button then asks for 0, which is refused, and the count stays as it was.
    if (count == 0 || count > std::max(m_maximum, 1U)) return false;
    m_count = count;
    SetNumber(kCount, count);
    SetNumber(kCost, count * kSweepTicketPrice);
    return true;
}

void SweepBuyView::OnTap(int tag) {
    switch (tag) {
    case kMax: SetCount(m_maximum); break;
    case kCancel: CloseSweepBuyView(); break;
    case kBuy: OnEventBuyConfirm(); break;
    }
}

void SweepBuyView::OnEventBuyConfirm() const {
    PackSend::singleton()->GetSweepTime(m_count);
    TimeLostView::OpenTimeLostView({MSG_CG_SCENE_GETSWEEP_G2C::kKey});
}
