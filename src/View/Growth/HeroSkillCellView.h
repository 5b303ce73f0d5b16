#pragma once

#include "Model/Hero/Hero.h"
#include "View/Framework/GameUILayer.h"

// The row of one skill, 408 x 110. Holding its icon describes the skill.
class HeroSkillCellView : public Screen<HeroSkillCellView> {
public:
    HeroSkillCellView() : Screen({.name = "HeroSkillCellView"}) {}

    // Open or locked, as the hero's quality has it.
    void InitView(Hero& hero, size_t slot);
    // For a hero that the player need not own: says what unlocks the skill. Empty for an unknown hero or slot.
    void InitUnActiveView(uint32_t heroId, size_t slot);

    // Runs just before an upgrade is asked of the server.
    void OnUpgrading(std::function<void()> listener) { m_onUpgrading = std::move(listener); }
    // Floats what the last level has added, one note after the other.
    void ShowTips();
    uint32_t CostCount() const;
    Vec2 GetAddButtonCenter() const;

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void onExit() override;
    void close() override {}

private:
    void OnTap(int tag) override;
    bool ShowSkill(uint32_t heroId, size_t slot);
    void InitActiveView();
    void OnEventAddSkillUp();
    void OnEventTips();
    void CloseTips();
    void HideTips();

    Ref<Hero> m_hero;  // only in an open row
    const _tagRES_HERO_SKILL* m_skill = nullptr;
    size_t m_slot = 0;
    std::function<void()> m_onUpgrading;
    Weak<GameUILayer> m_tip;
};
