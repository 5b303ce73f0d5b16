#pragma once

// The faction war's scores of the day, for what prepares a world.

#include <cstdint>
#include <map>

namespace sandbox {

class World;

// By faction id; the war of the day begins afresh first when the game day has changed.
std::map<uint32_t, uint32_t>& factionWarScores(World& world);

}  // namespace sandbox
