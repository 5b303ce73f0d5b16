/*
 * Adds up a hero's fight power in six parts from the hero's record and the static tables. Each
 * helper works out one part from that record alone, so the order of the calls doesn't matter. A
 * table row that can't be found doesn't stop the sum: its contribution is left out, or for stars a
 * neutral factor is used.
 */
#include "Model/Protocol/FightPower.h"

#include "Model/Protocol/Arithmetic.h"
#include "Model/Protocol/GrowthRules.h"

namespace {

constexpr eHERO_QUALITY kHighestQuality = 15;
constexpr uint32_t kPowerPerQuality = 5;
constexpr uint32_t kPowerPerSkillLevel = 4;

const _tagRES_HERO_EQUIP_RELATION* EquipRow(const TableSet& tables, uint32_t heroId, eHERO_QUALITY quality) {
    // The row's id is a plain sum: hero 100 at quality 3 reads row 103.
    return tables.hero_equips().FindData(heroId + quality);
}

uint32_t LevelPower(const TableSet& tables, const _tagRES_HERO& row, const _tagSERVER_HERO_INFO& hero) {
    // Star 0 is read as star 1. Without a star row the factor stays 1.
    const auto* stars = tables.hero_stars().FindData(hero.star != 0 ? hero.star : 1);
    const float factor = stars ? static_cast<float>(stars->growthFactor) / kFixedPointOne : 1.0f;
    const float power = static_cast<float>(row.fightPowerPerLevel) * factor * static_cast<float>(hero.level);
    // The fraction is dropped once, after the whole product; rounding the factor first would
    // change the result.
    return static_cast<uint32_t>(Truncate(power));
}

uint32_t AdvancePower(const TableSet& tables, const _tagSERVER_HERO_INFO& hero) {
    uint32_t power = 0;
    // The current quality is left out: quality 3 sums sets 1 and 2, quality 1 gives 0. The cap
    // bounds the loop for any received quality.
    for (eHERO_QUALITY quality = 1; quality < hero.quality && quality <= kHighestQuality; ++quality) {
        const auto* set = EquipRow(tables, hero.id, quality);
        if (!set) continue;
        for (const uint32_t itemId : set->itemIds) {
            if (const auto* item = tables.items().FindData(itemId)) power += item->fightPower;
        }
    }
    return power;
}

uint32_t EquipmentPower(const TableSet& tables, const _tagSERVER_HERO_INFO& hero) {
    uint32_t power = 0;
    for (size_t slot = 0; slot < kEquipSlots; ++slot) {
        if (hero.equipIds[slot] == 0) continue;
        if (const auto* item = tables.items().FindData(hero.equipIds[slot]))
            power += item->fightPower + item->fightPowerPerLevel * (hero.equipLevels[slot] - 1u);
    }
    return power;
}

// Opening a slot counts as its lag in levels.
uint32_t SkillPower(const _tagSERVER_HERO_INFO& hero) {
    // Slot 1 opens at quality 0, so without this check a hero with no quality would still count
    // it.
    if (hero.quality == 0) return 0;
    uint32_t levels = 0;
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        // At quality 4 with levels 10, 10 and 1 in slots 1 to 3, this gives 10 + 10 + (1 + 20) =
        // 41, hence 164 power.
        if (hero.quality >= kSkillOpeningQuality[slot]) levels += hero.skillLevels[slot] + kSkillLevelLag[slot];
    }
    return kPowerPerSkillLevel * levels;
}

}  // namespace

FightPowerParts GetFightPowerParts(const TableSet& tables, const _tagSERVER_HERO_INFO& hero) {
    const _tagRES_HERO* row = tables.hero().FindData(hero.id);
    // A missing row zeroes only base and level; the other parts don't need it.
    return {.base = row ? row->baseFightPower : 0,
            .level = row ? LevelPower(tables, *row, hero) : 0,
            .advance = AdvancePower(tables, hero),
            .equipment = EquipmentPower(tables, hero),
            .skills = SkillPower(hero),
            .quality = kPowerPerQuality * hero.quality};
}
