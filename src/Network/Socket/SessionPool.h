#pragma once

#include "Network/Socket/Threading.h"

#include <memory>
#include <vector>

class Session;
class WakeSignal;

// Sessions in order, shared between threads. The lock is held for one operation.
class SessionList {
public:
    void Append(Session* session);
    void Erase(Session* session);
    bool Contains(const Session* session) const;
    // Null when the list is empty.
    Session* TakeFirst();
    // Into a vector that the caller keeps, so that nothing is allocated.
    void CopyTo(std::vector<Session*>& copy) const;

private:
    mutable utility::MutexLock m_lock;
    std::vector<Session*> m_sessions;
};

// Owns every session for the whole run.
class SessionPool {
public:
    SessionPool();
    ~SessionPool();

    void Create(size_t count, size_t sendRingSize, size_t recvRingSize, size_t tailSize, unsigned firstIndex,
                WakeSignal& sendWake);
    // Null when all are in use.
    Session* Alloc() { return m_free.TakeFirst(); }
    void Free(Session* session) { m_free.Append(session); }
    bool IsFree(const Session* session) const { return m_free.Contains(session); }
    const std::vector<std::unique_ptr<Session>>& GetAll() const { return m_sessions; }

private:
    std::vector<std::unique_ptr<Session>> m_sessions;
    SessionList m_free;
};
