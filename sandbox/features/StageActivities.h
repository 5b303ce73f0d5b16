#pragma once

#include "Data/Tables/StageRecords.h"
#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/HeroTypes.h"

namespace sandbox {

class Role;

// The peach garden's and the tower's battles, as the battle feature asks for them.
bool IsStageActivity(eSceneType kind);
// The battle of an activity stage that the role may fight now: open today, its level reached, entries and stamina
// left. Null otherwise.
const _tagRES_BATTLE* PlayableActivityStage(const Role& role, eSceneType kind, uint32_t battleId);
// The line-up that fights it: the tower's checkpoints have their own.
TEAM_TYPE ActivityLineUp(const Role& role, eSceneType kind, uint32_t battleId);
// Takes the stage's stamina and lets the client report the win once. False, with nothing changed, when short.
bool WinActivityStage(Role& role, eSceneType kind, uint32_t battleId);

}  // namespace sandbox
