/*
 * Shows the time left on a label by asking `secondsLeft` again at each poll instead of counting
 * down itself, so late ticks add no drift.
 */
#include "View/Widgets/Countdown.h"

#include "Common/Format.h"

namespace {
constexpr std::string_view kTimer = "countdown";
// Well under a second, so that no figure is skipped.
constexpr float kPollSeconds = 0.2F;
}  // namespace

std::string FormatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds give "01:02:05", and 90000 give "25:00:00".
    return StringWithFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ShowCountdown(TextWidget& label, std::function<int64_t()> secondsLeft, std::function<void()> onZero) {
    StopCountdown(label);
    label.setText(FormatCountdown(secondsLeft()));
    // A time that is already 0 is shown at once but acted on at the first poll.
    label.schedule(kTimer, kPollSeconds,
                   [&label, secondsLeft = std::move(secondsLeft), onZero = std::move(onZero)](float) {
                       const int64_t left = secondsLeft();
                       label.setText(FormatCountdown(left));
                       if (left > 0) return;
                       StopCountdown(label);
                       if (onZero) onZero();
                   });
}

void StopCountdown(TextWidget& label) {
    label.unschedule(kTimer);
}
