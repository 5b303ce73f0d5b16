#pragma once

// The host has no game centre.
class GameCenter {
public:
    static GameCenter* singleton();

    // Only tells whether the player allows notices.
    bool addNotification() const;
    void cancelNotification() {}
    void PraiseGame() {}
};
