#pragma once

#include "Model/Climb/ClimbRecord.h"

struct MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C;

// The team that guards a stage of the climb. What the server left out, the head or the whole team, is made up.
NWRcdFile_1_1::_STAGE_RECORD ReadClimbEnemyTeam(const MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C& reply);
