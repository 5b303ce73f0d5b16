#pragma once

#include <string>

#include "Model/Protocol/EscortRules.h"

inline constexpr uint32_t kFirstRunnerId = 201000;  // a road convoy without a grade row
inline constexpr uint32_t kOwnRunnerId = 233000;    // the player's own without one

// "90%".
std::string FormatKeptShare(uint32_t timesRobbed);
// Minutes and seconds of what is left, at most the whole road.
std::string FormatEscortTime(int64_t seconds);
