/*
 * Queues sessions from Connect and connects them one at a time on a worker thread, so a slow
 * server holds up the later ones but not the caller.
 */
#include "Network/Socket/Connector.h"

#include "Core/Log.h"
#include "Network/Socket/Session.h"

namespace {
constexpr int kConnectTimeoutSeconds = 5;
}

bool Connector::Init() {
    return m_cancel.IsValid() && m_thread.Create([this] { connect_thread(); });
}

void Connector::Connect(Session* session) {
    m_pending.Append(session);
    Wake();
}

void Connector::Shutdown() {
    // Set before both wake-ups, so that the thread sees it whether it was in a connect or waiting
    // for work; sessions still pending are left unconnected.
    m_shutdown = true;
    m_cancel.Raise();
    Wake();
    m_thread.Join();
}

void Connector::Wake() {
    // Without the lock, a signal could fall between WaitForSession finding the list empty and
    // starting to wait, and be lost.
    const utility::AutoLock guard(m_waitLock);
    m_work.Signal();
}

Session* Connector::WaitForSession() {
    const utility::AutoLock guard(m_waitLock);
    while (!m_shutdown) {
        if (Session* session = m_pending.TakeFirst()) return session;
        m_work.Wait(m_waitLock);
    }
    return nullptr;
}

void Connector::connect_thread() {
    engine::logInfo("Start connect_thread");
    while (Session* session = WaitForSession()) {
        engine::logInfo("connect ip[%s]", session->GetIP().c_str());
        if (const int error = session->ConnectSocket(kConnectTimeoutSeconds, m_cancel)) {
            engine::logWarning("connect error %d", error);
            m_failed.Append(session);
        } else {
            engine::logInfo("connect suc");
            m_succeeded.Append(session);
        }
    }
}
