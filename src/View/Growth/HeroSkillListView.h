#pragma once

#include "View/Growth/HeroSkillCellView.h"

// The side panel of a hero's four upgradable skills, under the player's skill points.
class HeroSkillListView : public Screen<HeroSkillListView> {
public:
    HeroSkillListView() : Screen({.name = "HeroSkillListView"}) {}

    void InitView(Hero& hero);
    // Redraws the points, and the row whose upgrade was asked for last, if any.
    void RefreshSkill();

    GuideDisplay GetGuideUI(GuideStep step) override;
    void update(float dt) override;
    void close() override {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;

    void UpdatePanelState();
    void ShowRefillTime();
    void OnEventBuySkill();

    Ref<Hero> m_hero;
    std::map<size_t, Ref<HeroSkillCellView>> m_rows;  // by slot
    std::optional<size_t> m_upgradingSlot;
};
