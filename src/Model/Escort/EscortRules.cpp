/*
 * Turns an escort's kept share and remaining time into display text.
 */
#include "Model/Escort/EscortRules.h"

#include <algorithm>

#include "Common/Format.h"

namespace {
constexpr uint32_t kPercentPerTenth = 10;
constexpr int64_t kSecondsPerMinute = 60;
}  // namespace

std::string FormatKeptShare(uint32_t timesRobbed) {
    // A share of 9 tenths gives "90%".
    return StringWithFormat("%u%%", KeptShareTenths(timesRobbed) * kPercentPerTenth);
}

std::string FormatEscortTime(int64_t seconds) {
    // Clamping comes before the cast, because a negative time would wrap to a huge unsigned
    // number.
    const auto shown = static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, kEscortSeconds));
    return StringWithFormat("%2u:%02u", shown / kSecondsPerMinute, shown % kSecondsPerMinute);
}
