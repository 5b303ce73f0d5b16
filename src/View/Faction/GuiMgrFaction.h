#pragma once

#include <cstdint>

// The faction's openings that take steps of their own.

// Whether the role's level opens the faction; if not, the tip says at which level it does.
bool FactionLevelReached();
// The town's faction building: the player's faction page, or the list of factions to join.
void EnterFactionBuilding();
