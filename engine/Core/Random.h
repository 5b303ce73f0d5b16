#pragma once

#include <cstdint>

namespace engine {

/// The POSIX 48-bit linear congruential generator, the same on every platform.
class Random {
public:
    explicit Random(uint32_t value = 0) { seed(value); }

    /// The game's one stream. Main thread only.
    static Random& shared() {
        static Random stream;
        return stream;
    }

    void seed(uint32_t value) { m_state = (uint64_t{value} << 16) | 0x330E; }

    /// 0 to 2^31 - 1.
    uint32_t next() {
        m_state = (0x5DEECE66DULL * m_state + 11) & ((1ULL << 48) - 1);
        return static_cast<uint32_t>(m_state >> 17);
    }

    /// 0 to bound - 1; 0 for a bound of 0. Always draws once.
    uint32_t below(uint32_t bound) {
        const uint32_t draw = next();
        return bound == 0 ? 0 : draw % bound;
    }

private:
    uint64_t m_state = 0;
};

}  // namespace engine
