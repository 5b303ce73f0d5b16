// What the campaign's battles ask of the friend copy.
#pragma once

#include <cstdint>

namespace sandbox {

class Role;

// The stage id that a fight request for the friend copy may fight now, or 0.
uint32_t friendCopyStageToFight(Role& role, uint32_t fightId);
// The end of that battle.
void friendCopyFought(Role& role, uint32_t stageId, bool won);

}  // namespace sandbox
