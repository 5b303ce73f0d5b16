#pragma once

#include "View/Framework/GameUILayer.h"

// Shown while the stamina counter is held: today's purchases and the time to the next point.
class ExecutionTips : public Screen<ExecutionTips> {
public:
    ExecutionTips() : Screen({.name = "ExecutionTips", .layout = "ExecutionTipsView.json"}) {}

    // The caller removes it.
    static ExecutionTips* ShowObject();

    void update(float) override { InitView(); }
    void close() override {}

private:
    void InitView();
};
