// A hero's fight power: the number that every screen shows and that other players are measured by.
#pragma once

#include "Data/Tables/TableSet.h"
#include "Model/Protocol/HeroRecords.h"

// Integers each. A hero without a row in "hero" has only its skills and quality.
struct FightPowerParts {
    uint32_t base = 0;
    uint32_t level = 0;
    uint32_t advance = 0;  // the equipment that earlier advances used up
    uint32_t equipment = 0;
    uint32_t skills = 0;
    uint32_t quality = 0;

    uint32_t Total() const { return base + level + advance + equipment + skills + quality; }
};

FightPowerParts GetFightPowerParts(const TableSet& tables, const _tagSERVER_HERO_INFO& hero);

inline uint32_t GetFightPower(const TableSet& tables, const _tagSERVER_HERO_INFO& hero) {
    return GetFightPowerParts(tables, hero).Total();
}
