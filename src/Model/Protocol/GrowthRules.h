// The amounts that the client shows and the server charges, which no table holds.
#pragma once

#include "Model/Protocol/Arithmetic.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/ItemIds.h"

#include <cmath>

// How far each slot's skill stays behind the hero's level. Prices and effects count the skill that much higher.
inline constexpr uint32_t kSkillLevelLag[kSkillSlots] = {0, 0, 0, 20, 40};
inline constexpr eHERO_QUALITY kSkillOpeningQuality[kSkillSlots] = {0, 0, 2, 4, 7};
inline constexpr uint32_t kSkillUpgradeRoleLevel = 3;

// Skill points come back by themselves up to this many.
inline constexpr uint8_t kMaxSkillPoints = 20;
inline constexpr uint32_t kSkillPointVipLevel = 2;
inline constexpr uint32_t kSkillPointCostType = 6;  // the row of "cost_inc"
// The price of skill points rises no further after this many purchases in a day.
inline constexpr uint32_t kSkillPointPriceSteps = 5;

// The silver that raises a skill from `level`.
inline uint32_t SkillUpgradeCost(size_t slot, uint32_t level) {
    if (slot < kAngerSkillSlot || slot >= kSkillSlots) return 0;
    const uint32_t rank = level + kSkillLevelLag[slot];
    const uint32_t decade = rank / 10;
    const auto growth = static_cast<float>(std::pow(1.6, decade));
    const auto cost = static_cast<uint32_t>(Truncate(static_cast<float>(rank * 50) * (growth + 1)));
    return (cost + 99) / 100 * 100;
}

// 0 for anything but an experience item.
constexpr uint32_t ExpItemWorth(uint32_t itemId) {
    switch (itemId) {
    case ItemId::kSmallExpItem: return 100;
    case ItemId::kMediumExpItem: return 500;
    case ItemId::kLargeExpItem: return 2000;
    default: return 0;
    }
}

// A piece's fete factor is its quality.
inline constexpr uint32_t kLeastFeteFactor = 2;

// The experience that takes a piece from the level below to `level`.
constexpr uint64_t GetFeteLevelCost(uint64_t level, uint64_t factor) {
    return 10 * (factor + 1) * level;
}

constexpr uint64_t FeteSilverCost(uint64_t exp, uint64_t factor) {
    return exp * factor * 50;
}
