#pragma once

#include "View/Framework/UIType.h"

class GameUILayer;

// The full screen of that type on the view manager's stack, or null.
GameUILayer* FindStackedScreen(eUITYPE type);
