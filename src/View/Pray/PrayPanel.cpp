/*
 * Holds what a draw's card and purchase panel share: the refresh on entering, the choice of one
 * widget from a run of tags, and the free-draw line with its countdown. The refresh calls virtual
 * methods, so each face fills in its own widgets. SetFreeInfo decides between count and countdown
 * and hands the face's callback to the countdown.
 */
#include "View/Pray/PrayPanel.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Core/Clock.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/Countdown.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Text : uint32_t { kNoFreeDrawsLeft = 10181, kFreeDrawsLeft = 10182 };
}

// A total of 0 means no daily limit. With 0 of 5 left the "none left" text wins even over a
// running wait; 3 of 5 with no wait gives the count.
std::string FmtFreeInfo(int remain, int total, int64_t seconds) {
    if (total != 0 && remain == 0) return GetMSG(kNoFreeDrawsLeft);
    if (seconds > 0) return FormatCountdown(seconds);
    return total == 0 ? "" : FormatMSG(kFreeDrawsLeft, remain, total);
}

void PrayPanel::onEnter() {
    GameUILayer::onEnter();
    updateTips();
    updateFreeInfo();
    updatePrice();
}

void PrayPanel::ShowOneOf(int firstTag, int count, int index) const {
    for (int i = 0; i < count; ++i) EnableWidgt(firstTag + i, i == index);
}

// Coin is index 0, so the widgets must follow the order of ePRAY_TYPE.
void PrayPanel::ShowForKind(int coinTag, int kinds) const {
    ShowOneOf(coinTag, kinds, static_cast<int>(m_pray.getPrayType()) - static_cast<int>(ePRAY_TYPE::Coin));
}

void PrayPanel::ShowCurrency(int silverTag) const {
    ShowOneOf(silverTag, 2, m_pray.getMoneyType() == ItemId::kSilver ? 0 : 1);
}

void PrayPanel::ShowPrice(int tag) const {
    SetText(tag, m_pray.isFreeNow() ? GetMSG(Msg::kFree) : std::to_string(m_pray.getPrice()));
}

void PrayPanel::SetFreeInfo(FreeInfoTags tags, std::function<void()> onFree) {
    // Reads the clock anew at every call, so the countdown can keep using it.
    const auto secondsLeft = [&pray = m_pray] { return pray.getUnlockFreeTime() - WallClock::seconds(); };
    int total = 0;
    const int remain = m_pray.getFreeRemain(&total);
    const bool counting = m_pray.canBeFree() && (total == 0 || remain > 0) && secondsLeft() > 0;
    EnableWidgt(tags.count, m_pray.canBeFree() && total != 0 && !counting);
    EnableWidgt(tags.countdown, counting);
    EnableWidgt(tags.countdownCaption, counting);
    SetText(tags.count, FmtFreeInfo(remain, total, secondsLeft()));

    auto& countdown = Get<TextWidget>(tags.countdown);
    // Also needed when nothing counts now, or an earlier countdown would go on and still run its
    // callback.
    StopCountdown(countdown);
    if (counting) ShowCountdown(countdown, secondsLeft, std::move(onFree));
}

void PrayPanel::ShowReturnArrow(int tag) const {
    constexpr float kScale = 0.6F;
    LightObjectView::Decorate(SpecialEffect::PrayArrow, &Get(tag), {}, kScale);
}

void PrayPanel::TurnOver() {
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
    showNext();
    GuiMgr::singleton()->ReLoadTitleUI(false);
}
