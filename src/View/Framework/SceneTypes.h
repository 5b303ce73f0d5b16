#pragma once

#include "Model/Protocol/BattleTypes.h"
#include "View/Framework/UIType.h"

#include <optional>

// The kind of battle that is fought from a screen, if any.
std::optional<eSceneType> SceneTypeOfScreen(eUITYPE type);

// Tells the battle model which kind of battle comes next.
void SetBattleSceneType(eSceneType type);
