#pragma once

// What the tables and the bag say about an item: where it comes from, what it is for, and whether it can be made.

#include <cstdint>
#include <vector>

#include "Model/Protocol/HeroTypes.h"

struct _tagRES_ITEM_TYPE;

// Null when the id has no row of "items".
const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId);
uint32_t OwnedCount(uint32_t itemId);

struct eItemCanEquipHero {
    uint32_t heroId;
    eHERO_QUALITY quality;
};

std::vector<uint32_t> ItemsMadeFrom(uint32_t itemId);
// The playable heroes, once for each quality at which they wear it.
std::vector<eItemCanEquipHero> HeroesWhoEquip(uint32_t itemId);
// The repeatable campaign stages that drop it, once for each wave that does.
std::vector<uint32_t> StagesThatDrop(uint32_t itemId);
// The first `limit` repeatable campaign stages whose last wave drops it.
std::vector<uint32_t> StagesToFarm(uint32_t itemId, size_t limit);

// One material of a recipe, with its share of what the bag holds.
struct MaterialShare {
    uint32_t itemId;
    uint32_t needed;
    uint32_t owned;

    bool IsEnough() const { return owned >= needed; }
    bool operator==(const MaterialShare&) const = default;
};

// In id order. Of a material that stands twice, the earlier entry takes no more than it needs.
std::vector<MaterialShare> MaterialSharesOf(uint32_t itemId);
// Whether the bag holds enough for `count` of the item, once the missing materials are made in their turn.
bool IsItemCanMateria(uint32_t itemId, uint32_t count);
