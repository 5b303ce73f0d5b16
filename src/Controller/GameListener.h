#pragma once

class GameListener {
public:
    virtual ~GameListener() = default;

    // The account has no role on the chosen server yet.
    virtual void OnSelectRole() {}
    // The game server has let the role into the world.
    virtual void OnEnterMainFrame() {}
};
