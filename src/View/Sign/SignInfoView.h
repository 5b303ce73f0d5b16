#pragma once

#include "View/Framework/GameUILayer.h"

// What a day of the calendar gives, in detail.
class SignInfoView : public Screen<SignInfoView> {
public:
    SignInfoView() : Screen({.name = "SignInfoView", .unique = true, .plainClose = true}) {}

    void InitView(uint32_t itemId, uint32_t day);

private:
    void OnTap(int tag) override;
};

// The rules of the sign-in.
class SignIntroduceView : public Screen<SignIntroduceView> {
public:
    SignIntroduceView() : Screen({.name = "SignIntroduceView", .unique = true, .plainClose = true}) {}

    void touchEvent(Widget* sender, TouchPhase phase) override;
};
