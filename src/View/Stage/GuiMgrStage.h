#pragma once

#include <cstdint>

// The stage map: an open one is replaced. With `flag` the map leads the player on to the stage.
bool OpenBattleMgrView(uint32_t stageId, bool flag);
// Closes the stage map and goes back to the town.
void CloseBattleMgrView();
// The information of a stage, over the map.
bool OpenFightInfoView(uint32_t stageId);
// With `forget`, no stage's information counts as open any more.
void CloseFightInfoView(bool forget);
