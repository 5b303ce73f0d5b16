#pragma once

#include "sandbox/World.h"

namespace sandbox {

// One entry of a group of "drop_group", drawn by weight. Nothing for a group without entries.
inline std::optional<TableReward> drawFromGroup(World& world, uint32_t group) {
    uint32_t total = 0;
    for (const auto& entry : world.tables.drop_group()) total += entry.groupId == group ? entry.weight : 0;
    uint32_t draw = world.random.below(total);
    for (const auto& entry : world.tables.drop_group()) {
        if (entry.groupId != group) continue;
        if (draw < entry.weight) return TableReward{entry.itemId, entry.count};
        draw -= entry.weight;
    }
    return std::nullopt;
}

}  // namespace sandbox
