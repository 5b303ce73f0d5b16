#pragma once

#include "View/Guide/GuideCatalogue.h"
#include "View/Guide/INewbieGuideable.h"

class GameUILayer;

struct _GUIDE_STEP_STATE {
    const _GUIDE_STEP_INFO* info = nullptr;
    bool active = false;
    std::optional<Vec2> point;
};

// One screen's guide steps. The set may outlive the screen, which is then never called again.
class NewbieGuideSteps : public Object {
public:
    NewbieGuideSteps(GameUILayer* owner, const std::vector<const _GUIDE_STEP_INFO*>& steps);

    // Null when the screen does not own that step.
    _GUIDE_STEP_STATE* GetStepState(GuideStep step);
    bool HasStep(GuideStep step) { return GetStepState(step) != nullptr; }
    // Takes over the activations that the guide has recorded.
    void CatchUp();

    // Whether the step may start now: it is activated, its condition holds and no screen blocks it.
    bool IsStepActive(GuideStep step);
    // A row of "newbie_guide_param" with the step's name overrides the step's own point.
    std::optional<Vec2> GetGuidePoint(GuideStep step);

    GuideDisplay GetGuideUI(GuideStep step);
    bool ExecuteStepOperation(GuideStep step);
    void OnStepFinished(GuideStep step);

private:
    Weak<GameUILayer> m_owner;
    std::vector<_GUIDE_STEP_STATE> m_states;
};
