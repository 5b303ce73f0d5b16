#pragma once

#include "View/BattleResult/WinRewards.h"
#include "View/Framework/GameUILayer.h"

// One of the winners: its head, and the experience it has earned.
class FightWinHeroView : public Screen<FightWinHeroView> {
public:
    FightWinHeroView() : Screen({.name = "FightWinHeroView"}) {}

    // The head alone, for a battle that gives no experience.
    void InitView(const Hero& hero);
    void InitView(const Hero& hero, uint32_t amount, const ExpGain& gain);
};

// Ends a won battle. The stars, the role's gains, the heroes, the drops and the buttons appear one after the other.
class FightWinView : public Screen<FightWinView> {
public:
    FightWinView();

    // Once, when the panel is shown. It raises the role's and the heroes' levels ahead of the server's word.
    void InitView();
    // Leaves the battle; with `restore`, for the screen it was started from.
    void OnEvent_GoBTClicked(bool restore);

    void update(float dt) override;
    void close() override {}
    GuideDisplay GetGuideUI(GuideStep step) override;

private:
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;
    void InitRoleExp(uint32_t amount);
    void InitCurrency();
    void OnShowSpecialEffect(uint8_t stars);
    void ShowTeamExpAndMoneyAdd();
    void ShowTeamHeroInfo();
    void ShowDropItem();
    void ShowNextButton();
    void OnGoTapped();

    ExpGain m_roleGain;
};
