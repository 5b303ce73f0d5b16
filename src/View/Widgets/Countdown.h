#pragma once

#include "Common/Engine.h"
#include "Widgets/Widget.h"

// "hh:mm:ss"; the hours may pass 24, and a negative time is 0.
std::string FormatCountdown(int64_t seconds);

// Keeps a label showing the time that `secondsLeft` gives, in place of any countdown it had. Once that is 0 it stops
// and, never within this call, runs `onZero`.
void ShowCountdown(TextWidget& label, std::function<int64_t()> secondsLeft, std::function<void()> onZero = {});
void StopCountdown(TextWidget& label);
