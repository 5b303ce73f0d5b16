/*
 * Works out how battle experience moves a role or a hero through the levels. The gain is added to
 * the current experience, and what exceeds a level's need is carried into the next. Both states
 * are returned, and the hero's new one is also written to the hero.
 */
#include "View/BattleResult/WinRewards.h"

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"

namespace {
uint32_t SaturatedSum(uint32_t a, uint32_t b) {
    return a + std::min(b, UINT32_MAX - a);
}

// A level above 255 has no row, so GainRoleExp stops before its level would wrap to 0.
const _tagRES_PLAYER* RoleRow(uint32_t level) {
    return level <= UINT8_MAX ? ParserManager::singleton()->Get_RES_PLAYER_Data(level) : nullptr;
}

uint32_t HeroNeed(uint32_t level) {
    const uint32_t needed = Hero::GetMaxExp(level);
    return needed != 0 ? needed : UINT32_MAX;
}
}  // namespace

int ExpProgress::Percent() const {
    return exp >= needed ? 100 : static_cast<int>(uint64_t{exp} * 100 / needed);
}

ExpGain GainRoleExp(uint8_t level, uint32_t exp, uint32_t gain) {
    const _tagRES_PLAYER* row = RoleRow(level);
    const ExpProgress before{level, exp, row ? row->expNeeded : UINT32_MAX};
    ExpProgress after{level, SaturatedSum(exp, gain), before.needed};
    // With 80 of 100 and a gain of 50, 130 becomes the next level with 30.
    while (after.exp >= after.needed && (row = RoleRow(after.level + 1U))) {
        after = {static_cast<uint8_t>(after.level + 1), after.exp - after.needed, row->expNeeded};
    }
    after.exp = std::min(after.exp, after.needed);
    return {before, after};
}

ExpGain GainHeroExp(Hero& hero, uint32_t gain, uint32_t levelLimit) {
    const ExpProgress before{hero.GetLevel(), hero.GetExp(), HeroNeed(hero.GetLevel())};
    ExpProgress after{before.level, SaturatedSum(before.exp, gain), before.needed};
    // At the limit the experience stops at the need, which sets the full flag.
    if (after.level + 1U >= levelLimit) after.exp = std::min(after.exp, after.needed);
    while (gain != 0 && after.level < std::min<uint32_t>(levelLimit, UINT8_MAX) && after.exp >= after.needed) {
        after = {static_cast<uint8_t>(after.level + 1), after.exp - after.needed, HeroNeed(after.level + 1U)};
    }
    hero.SetLevel(after.level);
    hero.SetExp(after.exp);
    return {before, after, after.level >= levelLimit && after.exp >= after.needed};
}
