#pragma once

// The faction war's scores of the day, for what prepares a world.

#include <cstdint>
#include <map>
#include <span>

#include "sandbox/RoleState.h"

namespace sandbox {

class Role;
class World;

// By faction id; the war of the day begins afresh first when the game day has changed.
std::map<uint32_t, uint32_t>& factionWarScores(World& world);

// Gives a role of a faction a war team of each line-up, the first attacking, and with `join` enters it in the day's
// war, as its own requests would have.
void enlistInFactionWar(Role& role, std::span<const LineUp> lineUps, bool join);

}  // namespace sandbox
