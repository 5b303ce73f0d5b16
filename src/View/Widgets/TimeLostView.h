#pragma once

#include "Model/Player/TimeLostManager.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/GameUILayer.h"

// The overlay that swallows touches while a request waits for its reply. Each request opens its own wait, named by the
// messages that end it; the overlay shows while any wait is open. A wait without a reply ends by itself with a tip, and
// nothing is sent again.
class TimeLostView : public Screen<TimeLostView> {
public:
    static constexpr float kSeconds = 15;
    using Replies = TimeLostManager::Replies;
    using OnTimeOut = TimeLostManager::OnTimeOut;
    using Ticket = TimeLostManager::Ticket;

    TimeLostView() : Screen({.name = "TimeLostView", .guideLimit = true}) {}

    // Opens a wait that one of `replies` ends (the request's reply and its refusal), or `seconds`. `completion` runs
    // when it ends, unless a `target` was given and has closed by then; after a time-out only with OnTimeOut::Complete.
    static Ticket OpenTimeLostView(Replies replies, Node* target = nullptr, std::function<void()> completion = {},
                                   OnTimeOut timeOut = OnTimeOut::Complete, float seconds = kSeconds);
    // Names the replies of a wait that was opened before its request was known.
    static void AwaitReplies(Ticket ticket, Replies replies);
    // Ends the oldest wait that `reply` ends; any other wait goes on.
    static void CloseTimeLostView(MsgKey reply);
    template <class T>
    static void CloseTimeLostView(const Received<T>& /*reply*/) {
        CloseTimeLostView(T::kKey);
    }
    static void CloseTimeLostView(Ticket ticket);

    // The root view's overlay, for the road before the player is in the world; `CloseTimeLostView(true)` closes it.
    static TimeLostView* OpenLoginTimeLostView(float seconds = kSeconds);
    static void CloseTimeLostView(bool login);
    // Whether either overlay is open.
    static bool IsWaiting();

    void update(float dt) override;

private:
    bool init() override;
    void onDiscard() override;
    void Start(float seconds);
    static void Complete(std::optional<TimeLostManager::Completion> completion);

    float m_remaining = 0;
    float m_elapsed = 0;
    bool m_login = false;
};
