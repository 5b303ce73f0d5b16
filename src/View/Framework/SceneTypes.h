#pragma once

#include "Model/Protocol/BattleTypes.h"

// Tells the battle model which kind of battle comes next.
void SetBattleSceneType(eSceneType type);
