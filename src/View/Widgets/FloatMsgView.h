#pragma once

#include "View/Framework/GameUILayer.h"

// The floating tip that tells the outcome of an action. A new one replaces the view manager's last.
class FloatMsgView : public Screen<FloatMsgView> {
public:
    static constexpr float kSeconds = 2.5F;

    FloatMsgView() : Screen({.name = "FloatMsgView", .guideLimit = true}) {}

    // Before the player is in the world, the tip goes on the root view.
    static FloatMsgView* AddTips(const std::string& text, float seconds = kSeconds, bool high = false);
    static FloatMsgView* AddTips(Node* parent, const std::string& text, float seconds = kSeconds, bool high = false);

    void close() override {}

private:
    void InitView(const std::string& text, bool high);
};

// The usual tip: a message by its id.
void ShowTip(uint32_t message);
