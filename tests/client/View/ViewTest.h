#pragma once

#include "Model/Player/Player.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "tests/support/StageTest.h"

// A screen of any traits that notes what happens to it.
class ProbeScreen : public Screen<ProbeScreen> {
public:
    enum Tag { kRoot = 0, kButton = 5, kLabel = 6, kSlot = 7 };

    // Its layout is dimmed, and has its button in the middle and its slot left of that.
    explicit ProbeScreen(ScreenTraits traits = {.name = "Probe"});

    std::vector<int> taps;
    int opened = 0;
    std::function<void(GuideStep)> onStepFinished;

private:
    void OnTap(int tag) override { taps.push_back(tag); }
    void OnOpen() override;
    void OnGuideStepFinished(GuideStep step) override;
};

// The view manager alone on the stage, with the sample content and a role that has finished every guide.
// A test fails on an error line that it has not taken.
class ViewTest : public testing_support::StageTest {
protected:
    static constexpr Vec2 kMiddle = kDesignSize.center();

    ViewTest();
    ~ViewTest() override;

    static GuiMgr& gui() { return *GuiMgr::singleton(); }
    static Player& player() { return *Player::singleton(); }
    static Hero* Own(uint32_t heroId, uint8_t level, uint8_t stars = 1, eHERO_QUALITY quality = 1);
    static void Give(uint32_t itemId, uint16_t count);
    static ProbeScreen* Open(ScreenTraits traits = {.name = "Probe"});

    void touch(TouchPhase phase, Vec2 point) const { stage().touches().dispatch(phase, 1, point); }
    void tap(Vec2 point) const;
    void tap(const Node& node) const { tap(node.getWorldBox().center()); }
    void drag(Vec2 from, Vec2 to);
    size_t TakeErrors() { return std::exchange(m_log.errors, {}).size(); }

    // The texts that are showing below a node.
    static std::vector<std::string> TextsOf(const Node& node);
};

inline bool IsGone(const Node* node) {
    return !node || node->isDiscarded();
}
