/*
 * Keeps the open waits in a list and finds them by reply key or by ticket. New waits go to the
 * back, so a search meets the oldest first. Completions are handed back to the caller and not run
 * here, so one that opens another wait cannot disturb the list during a search. The recorded
 * requests are a separate list, which ending a wait does not touch.
 */
#include "Model/Player/TimeLostManager.h"

#include <algorithm>
#include <utility>

TimeLostManager::Ticket TimeLostManager::OpenTimeLostView(Replies replies, Completion completion, float seconds,
                                                          OnTimeOut timeOut) {
    // Ids start at 1, so a default ticket, whose id is 0, matches no wait.
    m_waits.push_back({++m_lastId, std::move(replies), std::move(completion), seconds, timeOut});
    return {m_lastId};
}

void TimeLostManager::AwaitReplies(Ticket ticket, Replies replies) {
    const auto wait = std::ranges::find(m_waits, ticket.id, &Wait::id);
    // Adds to the replies already named; a wait that has ended is ignored.
    if (wait != m_waits.end()) wait->replies.insert(wait->replies.end(), replies.begin(), replies.end());
}

std::optional<TimeLostManager::Completion> TimeLostManager::CloseTimeLostView(MsgKey reply) {
    return Take(std::ranges::find_if(
        m_waits, [reply](const Wait& wait) { return std::ranges::find(wait.replies, reply) != wait.replies.end(); }));
}

std::optional<TimeLostManager::Completion> TimeLostManager::CloseTimeLostView(Ticket ticket) {
    return Take(std::ranges::find(m_waits, ticket.id, &Wait::id));
}

std::vector<TimeLostManager::Completion> TimeLostManager::Advance(float seconds) {
    std::vector<Completion> timedOut;
    std::erase_if(m_waits, [&](Wait& wait) {
        wait.remaining -= seconds;
        if (wait.remaining > 0) return false;
        timedOut.push_back(wait.timeOut == OnTimeOut::Complete ? std::move(wait.completion) : nullptr);
        return true;
    });
    return timedOut;
}

std::optional<TimeLostManager::Completion> TimeLostManager::Take(std::vector<Wait>::iterator wait) {
    if (wait == m_waits.end()) return std::nullopt;
    // Moved out first, because the erase destroys the wait.
    Completion completion = std::move(wait->completion);
    m_waits.erase(wait);
    return completion;
}

void TimeLostManager::RecordMsg(ByteView message) {
    if (message.size() < sizeof(MSG_BASE)) return;
    // Removing the older copy first puts the new one at the end, so the order follows the latest
    // recording.
    ForgetMsg(KeyOf(message));
    m_recorded.emplace_back(message.begin(), message.end());
}

void TimeLostManager::ForgetMsg(MsgKey request) {
    std::erase_if(m_recorded, [request](const std::vector<uint8_t>& kept) { return KeyOf(kept) == request; });
}

std::vector<std::vector<uint8_t>> TimeLostManager::TakeRecordedMsgs() {
    return std::exchange(m_recorded, {});
}
