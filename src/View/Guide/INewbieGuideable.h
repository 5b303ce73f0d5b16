#pragma once

#include "View/Guide/GuideStep.h"

#include <vector>

class NewbieGuideUI;
struct _GUIDE_STEP_INFO;

// How the guide's overlay looks during a step.
struct GuideDisplay {
    NewbieGuideUI* dialogue = nullptr;
    uint8_t opacity = 0;
    bool touchEnabled = true;  // whether the overlay keeps touches from the screens below
};

// The side of a screen that the guide talks to.
class INewbieGuideable {
public:
    virtual std::vector<const _GUIDE_STEP_INFO*> GetGuideSteps() const = 0;
    // A step is starting: what to show.
    virtual GuideDisplay GetGuideUI(GuideStep /*step*/) { return {}; }
    // Runs once the step is showing. True finishes the step at once.
    virtual bool ExecuteGuideStepOperation(GuideStep /*step*/) { return false; }
    // The step has ended; its simulated tap, if any, follows in the next frame.
    virtual void OnGuideStepFinished(GuideStep /*step*/) {}

protected:
    ~INewbieGuideable() = default;
};
