#pragma once

#include "View/Framework/GameUILayer.h"

// The overlay that swallows touches while a request waits for its reply. The reply's handler closes it; without a
// reply it closes itself with a tip, and nothing is sent again.
class TimeLostView : public Screen<TimeLostView> {
public:
    static constexpr float kSeconds = 15;

    TimeLostView() : Screen({.name = "TimeLostView", .guideLimit = true}) {}

    // `completion` runs when the overlay closes, by a reply or by the time-out, unless `target` has closed by then.
    static TimeLostView* OpenTimeLostView(Node* target = nullptr, std::function<void()> completion = {},
                                          float seconds = kSeconds);
    // The root view's overlay, for the road before the player is in the world.
    static TimeLostView* OpenLoginTimeLostView(float seconds = kSeconds);
    // With `login` it closes the root view's overlay if there is one, and otherwise the view manager's.
    static void CloseTimeLostView(bool login = false);
    // Whether either overlay is open.
    static bool IsWaiting();

    void update(float dt) override;

private:
    bool init() override;
    void Start(float seconds);

    float m_remaining = 0;
    float m_elapsed = 0;
    bool m_login = false;
};
