#pragma once

#include "View/Framework/GameUILayer.h"

// Each puts the layer where its movement starts, and returns the movement. The style is not None.
Action* OpeningMovement(Node& layer, UIStyle style);
Action* ClosingMovement(Node& layer, UIStyle style);
