#pragma once

#include "View/Framework/GameUILayer.h"

// The guide's overlay: it dims the screen, swallows touches and carries the step's dialogue.
class NewbieGuideView : public Screen<NewbieGuideView> {
public:
    NewbieGuideView()
        : Screen({.name = "GuideBK", .type = eUITYPE::NewbieGuide, .layout = "NewbieGuideView.json", .silent = true}) {}

    void onEnter() override;

private:
    bool init() override;
};
