#pragma once

// The battle screen, over everything but the wait; the line-up closes first, and the battle's music starts.
bool OpenFightSceneView();
void CloseFightSceneView();
// Leaves a battle; with `restore`, the screen it was started from comes back.
void DealWithEixtScene(bool won, bool restore);
