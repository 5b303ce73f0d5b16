#pragma once

#include "Common/Engine.h"
#include "Scene/Node.h"

// The only scene of the run. Its child is the root view.
class GameScene : public Node {
public:
    GameScene();
};

// What the game does when the host launches, hides, shows and ends it.
class GameApplication {
public:
    static void OnLaunch();
    static void OnEnterBackground();
    static void OnEnterForeground();
    static void OnEnd();
};
