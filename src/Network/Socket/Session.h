#pragma once

#include "Network/Socket/Buffers.h"
#include "Network/Socket/LinkState.h"

#include <atomic>
#include <netinet/in.h>
#include <string>

class NetworkObject;
class WakeSignal;

// One connection slot, used again and again. It belongs to the main thread, except for the operations marked otherwise.
// The socket never blocks, and the workers use it and the rings' far ends only under the use lock and only while the
// slot is open; so once Close returns, no worker is in the slot, whatever list of sessions it may still be walking.
class Session {
public:
    Session(unsigned index, size_t sendRingSize, size_t recvRingSize, size_t tailSize, WakeSignal& sendWake);
    ~Session() { Close(); }

    unsigned GetIndex() const { return m_index; }
    std::string GetIP() const;

    // Resets the slot and gives it a socket for that dotted IPv4 address.
    void Init(const std::string& address, uint16_t port);
    // Connect thread. Returns 0 or the reason for failing; `cancel` ends the wait early.
    int ConnectSocket(int timeoutSeconds, const WakeSignal& cancel);
    // Lets the workers in.
    void Open();
    void Close();

    void BindNetworkObject(NetworkObject* peer);
    // Returns the peer it had, if any.
    NetworkObject* UnbindNetworkObject();
    void OnConnect(bool success);

    bool Send(std::span<const uint8_t> body, bool compressed);
    // Delivers what has arrived, and kills the session when its time has come.
    void Update(size_t maxPacketSize);
    // Delivers every complete frame; false at the first bad one.
    bool ProcessRecvdPacket(size_t maxPacketSize);
    RecvBuffer& GetRecvBuffer() { return m_recvBuffer; }

    void Disconnect(bool graceful);
    void Remove() { m_killed = true; }
    bool IsKilled() const { return m_killed; }
    bool IsClosing() const { return m_killed || m_closeAfterDrain || m_lineDown; }
    // Whether it ended on a bad frame, or with the other side gone before a frame was whole.
    bool EndedInsideAFrame() const { return m_endedInsideAFrame; }
    bool IsActive() const;
    LinkState GetLinkState() const;

    // Receive and send threads: the socket to wait on (-1 when there is no reason to), and the work once it is ready.
    int GetSocketToRead() const;
    int GetSocketToWrite() const;
    void PreRecv();
    void PreSend();

private:
    [[gnu::format(printf, 2, 3)]] void OnLogString(const char* format, ...) const;
    void LogBadFrame(FrameFault fault, FrameHeader header, size_t maxPacketSize) const;
    void DeliverCompressed(std::span<const uint8_t> body);

    // These need the use lock.
    bool IsUsable() const { return m_open && !m_killed && !m_lineDown; }
    bool ReadOnce();

    const unsigned m_index;
    WakeSignal& m_sendWake;
    NetworkObject* m_peer = nullptr;
    SendBuffer m_sendBuffer;
    RecvBuffer m_recvBuffer;
    sockaddr_in m_address{};
    uint64_t m_bytesQueued = 0;
    bool m_closeAfterDrain = false;
    bool m_endedInsideAFrame = false;

    mutable utility::MutexLock m_useLock;
    int m_socket = -1;
    bool m_open = false;
    uint64_t m_bytesReceived = 0;

    // Ended from this side: nothing more is delivered.
    std::atomic<bool> m_killed = false;
    // Ended by the other side or by an error: what arrived before that is still delivered.
    std::atomic<bool> m_lineDown = false;
    std::atomic<int> m_recvError = 0;
};
