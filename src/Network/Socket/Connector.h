#pragma once

#include "Network/Socket/SessionPool.h"
#include "Network/Socket/WakeSignal.h"

#include <atomic>

// Connects sessions one after the other on a thread of its own, and appends each to one of two lists.
class Connector {
public:
    Connector(SessionList& succeeded, SessionList& failed) : m_succeeded(succeeded), m_failed(failed) {}
    ~Connector() { Shutdown(); }

    bool Init();
    void Connect(Session* session);
    // Gives up on a connect that is under way.
    void Shutdown();

private:
    void connect_thread();
    // Null at shutdown.
    Session* WaitForSession();
    void Wake();

    SessionList& m_succeeded;
    SessionList& m_failed;
    SessionList m_pending;
    utility::MutexLock m_waitLock;
    utility::ThreadCondition m_work;
    WakeSignal m_cancel;
    std::atomic<bool> m_shutdown = false;
    T1::Thread m_thread;
};
