#pragma once

#include "View/Framework/ViewLayer.h"

// Fades the whole screen to black and back, and swallows every touch while it is enabled.
class Veil : public ViewLayer {
public:
    Veil();

    static Veil* singleton();
    static void cleanupSingleton();

    void setEnable(bool enabled);
    // A fade that starts before the last one has ended takes its place, call-back and all.
    void screenFadeOutWithTime(float seconds, std::function<void()> done);
    void screenFadeInWithTime(float seconds, std::function<void()> done);

private:
    void fadeWithTime(Action* fade, std::function<void()> done);

    Node* m_black;
};
