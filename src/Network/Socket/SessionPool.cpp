/*
 * Holds the locked lists that hand sessions from one thread to another, and builds the pool's
 * slots. The lists only borrow their sessions, which the pool owns.
 */
#include "Network/Socket/SessionPool.h"

#include "Network/Socket/Session.h"

using utility::AutoLock;

void SessionList::Append(Session* session) {
    const AutoLock guard(m_lock);
    m_sessions.push_back(session);
}

void SessionList::Erase(Session* session) {
    const AutoLock guard(m_lock);
    std::erase(m_sessions, session);
}

bool SessionList::Contains(const Session* session) const {
    const AutoLock guard(m_lock);
    return std::find(m_sessions.begin(), m_sessions.end(), session) != m_sessions.end();
}

Session* SessionList::TakeFirst() {
    // Looking and removing happen under one lock, so no two callers can get the same session.
    const AutoLock guard(m_lock);
    if (m_sessions.empty()) return nullptr;
    Session* first = m_sessions.front();
    m_sessions.erase(m_sessions.begin());
    return first;
}

// Gives a snapshot to walk without the lock, so that the list may change during the walk.
void SessionList::CopyTo(std::vector<Session*>& copy) const {
    const AutoLock guard(m_lock);
    copy = m_sessions;
}

// Defined here, where Session is a complete type, as destroying the owned sessions requires.
SessionPool::SessionPool() = default;
SessionPool::~SessionPool() = default;

void SessionPool::Create(size_t count, size_t sendRingSize, size_t recvRingSize, size_t tailSize, unsigned firstIndex,
                         WakeSignal& sendWake) {
    for (unsigned i = 0; i < count; ++i) {
        // Indices run on from the first: three slots starting at 1 get 1, 2 and 3, and keep them
        // through every reuse.
        m_sessions.push_back(std::make_unique<Session>(firstIndex + i, sendRingSize, recvRingSize, tailSize, sendWake));
        Free(m_sessions.back().get());
    }
}
