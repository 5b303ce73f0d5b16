/*
 * Hands out the system time or an injected one; with no seed source set, seeds come from that same
 * time, so fixing the clock fixes them too.
 */
#include "Core/Clock.h"

#include <chrono>

namespace engine {
namespace {
std::function<int64_t()> injectedSource;
std::function<uint32_t()> injectedSeeds;
}  // namespace

int64_t WallClock::milliseconds() {
    if (injectedSource) return injectedSource();
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::setSource(std::function<int64_t()> source) {
    injectedSource = std::move(source);
}

uint32_t WallClock::seed() {
    // The cast wraps, so seeds from the clock repeat after 2^32 ms, about 49.7 days.
    return injectedSeeds ? injectedSeeds() : static_cast<uint32_t>(milliseconds());
}

void WallClock::setSeedSource(std::function<uint32_t()> source) {
    injectedSeeds = std::move(source);
}

}  // namespace engine
