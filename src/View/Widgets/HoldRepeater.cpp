/*
 * Repeats a step while a widget is held, or runs it once for a plain tap. A touch starts a
 * one-shot timer, and each step that returns true sets the next; the release cancels it. The
 * listener and the timers share one Hold.
 */
#include "View/Widgets/HoldRepeater.h"

#include <memory>

namespace {
constexpr std::string_view kTimer = "hold";

struct Hold {
    std::function<bool()> step;
    std::function<void()> onRelease;
    HoldTiming timing;
    bool held = false;
    bool stepped = false;
};

void StepAfter(float seconds, Widget& widget, const std::shared_ptr<Hold>& hold) {
    widget.scheduleOnce(kTimer, seconds, [&widget, hold] {
        if (!widget.isPressed()) return;
        hold->stepped = true;
        // `held` is read after the step, so a release during it sets no further timer.
        if (hold->step() && hold->held) StepAfter(hold->timing.interval, widget, hold);
    });
}
}  // namespace

void RepeatWhileHeld(Widget& widget, std::function<bool()> step, std::function<void()> onRelease, HoldTiming timing) {
    const auto hold = std::make_shared<Hold>(Hold{std::move(step), std::move(onRelease), timing});
    widget.setTouchEnabled(true);
    widget.setListener([hold](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Moved) return;
        hold->held = phase == TouchPhase::Began;
        if (hold->held) return StepAfter(hold->timing.delay, *sender, hold);
        sender->unschedule(kTimer);
        // Reads the flag and clears it for the next touch.
        const bool repeated = std::exchange(hold->stepped, false);
        const bool tapped = !repeated && phase == TouchPhase::Ended;
        if (tapped) hold->step();
        if ((tapped || repeated) && hold->onRelease) hold->onRelease();
    });
}
