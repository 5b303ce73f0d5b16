#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of wall-clock time, and through it of random seeds.
class WallClock {
public:
    /// Since 1970-01-01 UTC.
    static int64_t milliseconds();
    static int64_t seconds() { return milliseconds() / 1000; }

    /// Replaces the system clock with a source of milliseconds; an empty source restores it.
    static void setSource(std::function<int64_t()> source);

    /// A seed for a random stream: the low 32 bits of the milliseconds, unless a source of seeds was injected.
    static uint32_t seed();
    /// A run that must repeat itself draws its seeds from here; an empty source returns them to the clock.
    static void setSeedSource(std::function<uint32_t()> source);
};

}  // namespace engine
