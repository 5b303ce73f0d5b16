#pragma once

#include <cstdint>

#include "Model/Protocol/EscortRecords.h"

// The limits of the escort, and the arithmetic of a convoy that the client and the server share.
inline constexpr uint32_t kEscortsPerDay = 3;
inline constexpr uint32_t kFreeGradeRefreshes = 3;
inline constexpr uint32_t kRobberiesPerDay = 10;
inline constexpr uint32_t kRobbedAtMost = 3;
inline constexpr uint32_t kGradeRefreshCostType = 15;  // of "cost_inc"
inline constexpr uint32_t kGradeRefreshFallbackPrice = 200;

// Tenths of its cargo that a convoy keeps: ten, less one for each robbery, and never below none.
uint32_t KeptShareTenths(uint32_t timesRobbed);
// What is left of a convoy's road, never below 0; it can be more than the whole road when the clocks disagree.
int64_t EscortSecondsLeft(uint32_t startTime, int64_t serverTime);
// Whether a convoy is still on the road: it is, up to and including its last second.
bool IsEscortRunning(uint32_t startTime, int64_t serverTime);
// Whether the role is among the convoy's robbers at the places that its stage byte names (stage k: k - 1 to 3k - 1).
// Places outside the nine are not read.
bool HasRobbedEscort(const HUSONG_tag& convoy, uint32_t roleId);
