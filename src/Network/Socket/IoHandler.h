#pragma once

#include "Network/Socket/Connector.h"
#include "Network/Socket/LinkState.h"

#include <string>

class NetworkObject;

struct tagIOHANDLER_DESC {
    size_t maxSessions = 0;
    size_t sendRingSize = 0;
    size_t recvRingSize = 0;
    size_t maxPacketSize = 0;  // frame header included
    // After a peer's OnDisconnect, and told whether the connection ended inside a frame, which is then lost. It may
    // destroy the peer.
    std::function<void(NetworkObject*, bool insideAFrame)> onDisconnected;
};

// Moves sessions through their life: free, connecting, active, and free again.
class IoHandler {
public:
    explicit IoHandler(const tagIOHANDLER_DESC& description);
    ~IoHandler();

    // Starts the connect, receive and send threads.
    bool Init();
    unsigned Connect(NetworkObject* peer, const std::string& address, uint16_t port);
    void Update();
    std::vector<LinkState> GetLinks() const;

private:
    void ProcessRecv();
    void ProcessSend();
    void Serve(WakeSignal& wake, short events, int (Session::*socketToWatch)() const, void (Session::*work)());

    void ProcessActiveSessionList();
    void ProcessConnectSuccessList();
    void ProcessConnectFailList();
    void KickDeadSessions();
    void FreeSession(Session* session);
    void WakeWorkers();

    const tagIOHANDLER_DESC m_description;
    WakeSignal m_recvWake;
    WakeSignal m_sendWake;
    SessionPool m_pool;
    SessionList m_active;
    SessionList m_connectSucceeded;
    SessionList m_connectFailed;
    std::vector<Session*> m_scratch;  // main thread only
    Connector m_connector{m_connectSucceeded, m_connectFailed};
    std::atomic<bool> m_shutdown = false;
    T1::Thread m_recvThread;
    T1::Thread m_sendThread;
};
