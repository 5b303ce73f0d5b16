/*
 * Answers what crafting an item takes: materials from the item's own row, silver from a lookup by
 * quality.
 */
#include "Data/Tables/Recipe.h"

namespace {
enum MakeKind : uint32_t { kFromMaterials = 1, kFromChips = 2 };
}

std::vector<TableReward> MaterialsOf(const _tagRES_ITEM_TYPE& item) {
    std::vector<TableReward> materials;
    if (item.makeKind == kFromMaterials) {
        for (const uint32_t id : item.materialIds) {
            if (id != 0) materials.push_back({id, 1});
        }
    } else if (item.makeKind == kFromChips && item.chipId != 0 && item.chipCount != 0) {
        materials.push_back({item.chipId, item.chipCount});
    }
    return materials;
}

uint32_t MakeCostOf(const TableSet& tables, const _tagRES_ITEM_TYPE& item) {
    // The key column of "makecost" is one byte wide, so the quality is narrowed to match its keys.
    const auto* cost = tables.makecost().FindData(static_cast<uint8_t>(item.quality));
    return cost ? cost->price : 0;
}
