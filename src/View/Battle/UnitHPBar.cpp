/*
 * Builds the bar from two copies of one picture: SetPercent moves the front one at once and lets
 * SlideBar bring the other after it. The widget starts hidden and shows itself when Flash is
 * called. BarPercent turns a pair of values into the percentage that such a bar takes.
 */
#include "View/Battle/UnitHPBar.h"

#include "Actions/Actions.h"

namespace {
constexpr float kWidth = 80;
constexpr uint8_t kTrailOpacity = 140;
constexpr float kShowSeconds = 2;
constexpr float kSlideSeconds = 0.5F;
}  // namespace

UnitHPBar::UnitHPBar(eCampType camp, int percent) : ImageBox("n_bg_hp_new.png") {
    const auto addBar = [&] {
        auto* bar = make<ProgressBar>(camp == eCampType::Own ? "n_icon_hp_process.png" : "n_icon_hp_process_1.png");
        bar->setSize({kWidth, bar->getSize().height});
        bar->setPercent(percent);
        return addChild(bar);
    };
    // Added first, so that the full bar is drawn over it.
    m_trail = addBar();
    m_trail->setOpacity(kTrailOpacity);
    m_bar = addBar();
    m_bar->setName("LoadingBar");
    setVisible(false);
}

void UnitHPBar::SetPercent(int percent) {
    m_bar->setPercent(percent);
    SlideBar(*m_trail, percent);
}

void UnitHPBar::Flash() {
    setVisible(true);
    scheduleOnce("hide", kShowSeconds, [this] { setVisible(false); });
}

int BarPercent(uint32_t current, uint32_t maximum) {
    if (current == 0) return 0;
    // Multiplied in 64 bits, so large values do not overflow: 3 of 1000 comes to 0 and is raised
    // to 1.
    return static_cast<int>(std::clamp<uint64_t>(uint64_t{current} * 100 / std::max(maximum, 1U), 1, 100));
}

void SlideBar(ProgressBar& bar, int percent) {
    bar.stopAllActions();
    // Starts from what the bar shows now, so a slide cut short goes on from there.
    bar.runAction(act::tween(kSlideSeconds, [&bar, from = bar.getPercent(), percent](float progress) {
        bar.setPercent(from + static_cast<int>(static_cast<float>(percent - from) * progress));
    }));
}
