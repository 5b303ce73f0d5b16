#pragma once

#include <cstdint>

#include "Model/Protocol/ArenaRecords.h"

namespace sandbox {

class Role;
class World;

// What the battle of an arena challenge came to, told by the battles' feature as the battle ends.
struct ArenaFightEnded {
    bool won = false;
};

// The replay of the challenge that the role has just fought, for both sides' reports.
void listArenaReplay(Role& attacker, uint32_t replayId);

// Places count from 1; 0 is a role that has not entered the arena.
uint32_t arenaPlace(World& world, uint32_t roleId);
// Moves a role to a place, and whoever held it to the role's old place (or to the bottom).
void setArenaPlace(World& world, uint32_t roleId, uint32_t place);

// The number of places taken.
uint32_t arenaLadderSize(World& world);
// The contestant at a place, as the challenge list and the team replies show it; all zero past the bottom.
ArenaContestantPacket arenaContestant(World& world, uint32_t place);
// Puts the role on the ladder, at the bottom, when it is not on it yet.
void enterArena(Role& role);
// The top hundred (55/12).
void sendArenaRanking(Role& role);

}  // namespace sandbox
