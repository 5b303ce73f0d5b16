/*
 * Runs the connections: the main thread calls Connect and Update, while a receive and a send
 * thread wait in poll on the sockets of the active sessions. A session goes from the pool to the
 * connector and comes back in the succeeded or the failed list, from which Update makes it active
 * or frees it. The two workers sleep without a timeout, so a change to what they should watch has
 * to be followed by a wake.
 */
#include "Network/Socket/IoHandler.h"

#include "Core/Log.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Socket/Session.h"

#include <cerrno>
#include <poll.h>

namespace {
// Connect returns 0 when no session is free, so the indices start above it.
constexpr unsigned kFirstSessionIndex = 1;
constexpr unsigned kPollRetryMicroseconds = 10000;
}  // namespace

IoHandler::IoHandler(const tagIOHANDLER_DESC& description) : m_description(description) {
    m_pool.Create(description.maxSessions, description.sendRingSize, description.recvRingSize,
                  description.maxPacketSize, kFirstSessionIndex, m_sendWake);
}

// The threads end before the sessions are taken down. Active sessions get their disconnect
// call-back through KickDeadSessions; those still connecting or awaiting their result are just
// unbound, so that their peers keep no pointer to a destroyed session.
IoHandler::~IoHandler() {
    m_shutdown = true;
    WakeWorkers();
    m_connector.Shutdown();
    m_recvThread.Join();
    m_sendThread.Join();

    for (const auto& session : m_pool.GetAll()) session->Remove();
    KickDeadSessions();
    for (const auto& session : m_pool.GetAll()) session->UnbindNetworkObject();
}

bool IoHandler::Init() {
    return m_recvWake.IsValid() && m_sendWake.IsValid() && m_recvThread.Create([this] { ProcessRecv(); }) &&
           m_connector.Init() && m_sendThread.Create([this] { ProcessSend(); });
}

unsigned IoHandler::Connect(NetworkObject* peer, const std::string& address, uint16_t port) {
    if (const Session* current = peer->GetSession(); current && !current->IsClosing()) return current->GetIndex();
    Session* session = m_pool.Alloc();
    if (!session) return 0;
    session->Init(address, port);
    session->BindNetworkObject(peer);
    m_connector.Connect(session);
    return session->GetIndex();
}

void IoHandler::ProcessRecv() {
    engine::logInfo("Start io thread!");
    Serve(m_recvWake, POLLIN, &Session::GetSocketToRead, &Session::PreRecv);
}

void IoHandler::ProcessSend() {
    engine::logInfo("Start send_thread");
    Serve(m_sendWake, POLLOUT, &Session::GetSocketToWrite, &Session::PreSend);
}

// A worker's loop: sleeps until one of the sockets is ready or `wake` says that there are others to watch.
void IoHandler::Serve(WakeSignal& wake, short events, int (Session::*socketToWatch)() const, void (Session::*work)()) {
    std::vector<Session*> sessions;
    std::vector<pollfd> waits;
    while (!m_shutdown) {
        m_active.CopyTo(sessions);
        waits.clear();
        // A session with nothing to wait for gives -1, which poll skips with revents 0; so
        // waits[i] always belongs to sessions[i], and the wake descriptor comes last.
        for (const Session* session : sessions) waits.push_back({(session->*socketToWatch)(), events, 0});
        waits.push_back({wake.GetDescriptor(), POLLIN, 0});

        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) continue;
            engine::logWarning("select error: %d", errno);
            T1::ThreadAPI::ThreadSleep(kPollRetryMicroseconds);
            continue;
        }
        // Cleared before the sessions are looked at again. Whoever raises it has made the change
        // first, so the next round sees either the change or a new wake.
        if (waits.back().revents != 0) wake.Clear();
        for (size_t i = 0; i < sessions.size(); ++i) {
            // Poll reports errors and hang-ups unasked, so any event runs the work, whose own
            // socket call then finds the reason.
            if (waits[i].revents != 0) (sessions[i]->*work)();
        }
    }
}

void IoHandler::WakeWorkers() {
    m_recvWake.Raise();
    m_sendWake.Raise();
}

void IoHandler::Update() {
    ProcessActiveSessionList();
    ProcessConnectSuccessList();
    ProcessConnectFailList();
    KickDeadSessions();
}

void IoHandler::ProcessActiveSessionList() {
    m_active.CopyTo(m_scratch);
    for (Session* session : m_scratch) session->Update(m_description.maxPacketSize);
}

void IoHandler::ProcessConnectSuccessList() {
    m_connectSucceeded.CopyTo(m_scratch);
    for (Session* session : m_scratch) {
        m_connectSucceeded.Erase(session);
        // The peer hears of it before the workers are let in; what it sends from this call waits
        // in the ring until they are woken.
        session->OnConnect(true);
        session->Open();
        m_active.Append(session);
        WakeWorkers();
    }
}

void IoHandler::ProcessConnectFailList() {
    m_connectFailed.CopyTo(m_scratch);
    for (Session* session : m_scratch) {
        m_connectFailed.Erase(session);
        // Freed before the call-back, so that a peer that tries again from there can be given this
        // very slot.
        FreeSession(session);
        session->OnConnect(false);
    }
}

void IoHandler::KickDeadSessions() {
    m_active.CopyTo(m_scratch);
    for (Session* session : m_scratch) {
        if (!session->IsKilled()) continue;
        m_active.Erase(session);
        NetworkObject* peer = session->UnbindNetworkObject();
        // Read before the call-backs, because a Connect made from one of them may reuse the slot
        // and reset the flag.
        const bool insideAFrame = session->EndedInsideAFrame();
        FreeSession(session);
        WakeWorkers();
        if (!peer) continue;
        peer->OnDisconnect();
        if (m_description.onDisconnected) m_description.onDisconnected(peer, insideAFrame);
    }
}

void IoHandler::FreeSession(Session* session) {
    session->Close();
    m_pool.Free(session);
}

std::vector<LinkState> IoHandler::GetLinks() const {
    std::vector<LinkState> links;
    for (const auto& owned : m_pool.GetAll()) {
        const Session* session = owned.get();
        if (m_pool.IsFree(session)) continue;
        // A session in none of the three lists is still in the connector's hands, so it is
        // reported as connecting without being touched.
        const bool connectEnded =
            m_active.Contains(session) || m_connectSucceeded.Contains(session) || m_connectFailed.Contains(session);
        links.push_back(connectEnded ? session->GetLinkState() : LinkState{});
    }
    return links;
}
