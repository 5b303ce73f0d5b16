#pragma once

// What the arena's mirror entrance does: asks for the mirrors, whose replies open the mirror screen.
void EnterArenaMirror();
// Nothing when one is open.
bool OpenArenaMirrorView();
void CloseArenaMirrorView();
// Whether the mirrors were asked for from the arena and their screen may open.
bool IsEnteringArenaMirror();
void StopEnteringArenaMirror();
