#pragma once

#include "Model/Protocol/Message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The requests that wait for their replies. Each wait is ended by the messages that it names (the request's reply and
// its refusal), by its ticket, or by running out of time; it has its own completion, and ending one wait leaves the
// others alone.
//
// It also keeps the last request of each kind that must reach the server even when the line breaks under it (a
// battle's result, say), so that it can be sent once more when the game is back in its world.
class TimeLostManager {
public:
    using Completion = std::function<void()>;
    using Replies = std::vector<MsgKey>;
    // Whether the completion also runs when no reply came in time.
    enum class OnTimeOut : uint8_t { Complete, Skip };
    struct Ticket {
        uint32_t id = 0;
    };

    Ticket OpenTimeLostView(Replies replies, Completion completion, float seconds,
                            OnTimeOut timeOut = OnTimeOut::Complete);
    // For a wait that was opened before its request was known.
    void AwaitReplies(Ticket ticket, Replies replies);

    // Ends the oldest wait that `reply` ends and gives its completion; nothing when no wait names it.
    std::optional<Completion> CloseTimeLostView(MsgKey reply);
    std::optional<Completion> CloseTimeLostView(Ticket ticket);

    // Takes `seconds` off every wait and ends those that run out. Gives one entry for each of them: what is left to
    // do, empty for a wait whose completion skips the time-out.
    std::vector<Completion> Advance(float seconds);

    bool IsWaiting() const { return !m_waits.empty(); }
    // Drops every wait without completing it, for when the screens they belong to have gone.
    void Forget() { m_waits.clear(); }

    // Keeps a copy of the request, in place of the last one of its kind.
    void RecordMsg(ByteView message);
    // For when the reply to the kept request of that kind has come.
    void ForgetMsg(MsgKey request);
    // The kept requests, in the order they were recorded; they are forgotten.
    std::vector<std::vector<uint8_t>> TakeRecordedMsgs();
    // The role is gone, and what it kept goes with it.
    void Release() { m_recorded.clear(); }

private:
    struct Wait {
        uint32_t id;
        std::vector<MsgKey> replies;
        Completion completion;
        float remaining;
        OnTimeOut timeOut;
    };

    std::optional<Completion> Take(std::vector<Wait>::iterator wait);

    std::vector<Wait> m_waits;  // oldest first
    uint32_t m_lastId = 0;
    std::vector<std::vector<uint8_t>> m_recorded;  // oldest first, one of each kind
};
