// Amounts in battle are unsigned 32-bit numbers. Products are taken in 64 bits, and results saturate.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Core/Random.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Protocol/Arithmetic.h"

inline constexpr int64_t kWholeShare = 10000;

constexpr uint32_t ClampAmount(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

// Toward zero; 0 for NaN.
constexpr uint32_t TruncateAmount(double value) {
    return value >= UINT32_MAX ? UINT32_MAX : value > 0 ? static_cast<uint32_t>(value) : 0;
}

constexpr uint32_t AddAmounts(uint32_t a, uint32_t b) {
    return ClampAmount(int64_t{a} + b);
}

// amount x share / 10000, in whole numbers.
constexpr uint32_t ScaleAmount(uint32_t amount, uint32_t perTenThousand) {
    return ClampAmount(static_cast<int64_t>(uint64_t{amount} * perTenThousand / kWholeShare));
}

// amount x share / 10000 with its fraction. A negative share gives nothing.
constexpr float PartOf(uint32_t amount, int32_t perTenThousand) {
    return static_cast<float>(int64_t{amount} * std::max(perTenThousand, 0)) / kFixedPointOne;
}

// The sum, raised by the ability's share of `base` and then by its flat part.
constexpr uint32_t Increased(uint32_t sum, uint32_t base, AbilityTotal by) {
    const float share = PartOf(base, by.perTenThousand);
    return ClampAmount(int64_t{share > 0 ? TruncateAmount(static_cast<float>(sum) + share) : sum} + by.flat);
}

// The edge of a boss, and of everybody's HP in a fight between players.
constexpr uint32_t AddFifth(uint32_t amount) {
    return TruncateAmount(amount * 1.2);
}

// Draws 0 to 9999.
inline uint32_t Roll() {
    return engine::Random::shared().below(kWholeShare);
}
