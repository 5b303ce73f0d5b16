#pragma once

#include "Common/Engine.h"
#include "Widgets/Widget.h"

struct HoldTiming {
    float delay = 0.4F;  // seconds before the first step
    float interval = 0.1F;
};

// Takes over a widget's touches: a tap runs `step` once, and holding runs it again and again until it gives false or
// the finger lifts or leaves. `onRelease` runs once at the end of each touch that made a step, however that ends.
// A touch that turns into a scroll before the delay makes none.
void RepeatWhileHeld(Widget& widget, std::function<bool()> step, std::function<void()> onRelease = {},
                     HoldTiming timing = {});
