#pragma once

#include "View/Framework/GameUILayer.h"

// The title bar's corner: the player's card in the town, the back button everywhere else.
class PlayerHeadView : public Screen<PlayerHeadView> {
public:
    PlayerHeadView() : Screen({.name = "PlayerHeadView", .type = eUITYPE::PlayerHead}) {}

    void UpdateData();
    void UpdateHeroHead(uint32_t headCode);
    // Also sets the clock.
    void UpdateHeroName(const std::string& name);
    void UpdateHeroLevel(uint32_t level);
    void UpdateVipLevel(uint32_t level);
    void HeadButtonExchange(bool showHead);
    Widget* getBTBack() const;
    void OnEvent_BackButtonClicked();

    void close() override {}
    void touchEvent(Widget* sender, TouchPhase phase) override;
    GuideDisplay GetGuideUI(GuideStep step) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;
};
