#pragma once

#include "View/Framework/GameUILayer.h"

class LightObjectView;

// An own unit's head along the bottom of the battle, with its HP and anger. When the anger is full the head glows, and
// touching it casts the anger skill.
class AngerSkillView final : public Screen<AngerSkillView> {
public:
    AngerSkillView() : Screen({.name = "AngerSkillView", .type = eUITYPE::AngerSkill, .silent = true}) {}

    // Binds the own unit of that stand index.
    void InitView(uint8_t index);
    void UpdateHPBar(int percent);
    void UpdateAngerBar(int percent, bool mayCast);
    void SetAngerText(uint32_t current, uint32_t maximum);
    void HeroDead();
    // Despite its name, true shows the glow of a full bar.
    void HideLightObject(bool visible);
    bool CanClicked() const;
    // In world coordinates.
    Vec2 GetHeadCenter() const;

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void update(float dt) override;
    void close() override {}

private:
    void OnEvent_HeadClicked();
    void DelWithTouch();
    void AddLightObject(bool mayCast);
    void DelLightObject();
    void SetDeadWarningTips(bool shown);
    void ActiveSkillReleaseGuide() const;
    void TeachInFirstStage() const;

    uint8_t m_index = 0;
    Weak<LightObjectView> m_glow;
    Weak<LightObjectView> m_warning;
};
