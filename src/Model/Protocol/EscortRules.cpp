/*
 * Works out a convoy's kept cargo, remaining road and past robbers from the values passed in,
 * holding no state.
 */
#include "Model/Protocol/EscortRules.h"

#include <algorithm>

namespace {
constexpr uint32_t kWholeShare = 10;
}  // namespace

uint32_t KeptShareTenths(uint32_t timesRobbed) {
    return timesRobbed >= kWholeShare ? 0 : kWholeShare - timesRobbed;
}

int64_t EscortSecondsLeft(uint32_t startTime, int64_t serverTime) {
    return std::max<int64_t>(int64_t{startTime} + kEscortSeconds - serverTime, 0);
}

// At exactly kEscortSeconds the convoy still runs, although EscortSecondsLeft already gives 0.
bool IsEscortRunning(uint32_t startTime, int64_t serverTime) {
    return serverTime - int64_t{startTime} <= kEscortSeconds;
}

bool HasRobbedEscort(const HUSONG_tag& convoy, uint32_t roleId) {
    const int stage = convoy.stage;
    const int first = std::max(stage - 1, 0);
    // Stage 0 makes this -1, so the loop reads nothing; stage 2 covers places 1 to 5, and stage 4
    // is cut from 11 to 8.
    const int last = std::min(3 * stage - 1, static_cast<int>(kEscortRobbers) - 1);
    for (int place = first; place <= last; ++place) {
        if (convoy.robberIds[static_cast<size_t>(place)] == roleId) return true;
    }
    return false;
}
