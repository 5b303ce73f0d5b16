// Game numbers are 32-bit integers and single-precision floats. These keep the conversions defined for any value that a
// table or the server can supply.
#pragma once

#include <cstdint>
#include <limits>

// Fixed-point table values: 10000 stands for 1.
inline constexpr float kFixedPointOne = 10000.0f;

// Toward zero; saturates, and gives 0 for NaN.
constexpr int32_t Truncate(float value) {
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return std::numeric_limits<int32_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int32_t>::min();
    return value == value ? static_cast<int32_t>(value) : 0;
}

// The sum of integers, wrapping at 32 bits.
template <class... Terms>
constexpr int32_t Sum32(Terms... terms) {
    return static_cast<int32_t>((static_cast<uint32_t>(terms) + ...));
}

constexpr int32_t Difference32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t Product32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// value x share / 10000, the product taken in integers.
constexpr float ShareOf(int32_t value, int32_t perTenThousand) {
    return static_cast<float>(Product32(value, perTenThousand)) / kFixedPointOne;
}
