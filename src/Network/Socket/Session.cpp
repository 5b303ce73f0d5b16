/*
 * Carries one connection's bytes between its socket and two rings, and cuts what arrives into
 * frames for the peer. Send queues a frame and wakes the send thread, whose PreSend empties the
 * ring; PreRecv fills the other ring, which Update reads on the main thread. The workers never end
 * a session themselves: they set the line-down flag, and Update turns it into a kill once the
 * remaining frames are delivered. A slot runs through Init, ConnectSocket, Open and Close, in that
 * order.
 */
#include "Network/Socket/Session.h"

#include "Core/Log.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Socket/WakeSignal.h"
#include "Network/Wire/CompressionManager.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using utility::AutoLock;

namespace {

// Repeats a call that a signal interrupted, so that EINTR is not taken for a failure of the
// socket. Each try starts afresh, so a poll gets its full timeout again.
template <class Call>
auto RetryOnSignal(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

// Connects a non-blocking socket. Returns 0 or the reason for failing.
int conn_nonb(int socket, const sockaddr_in& address, int timeoutSeconds, const WakeSignal& cancel) {
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
    // An interrupted connect carries on in the background just as one in progress does, so both
    // are waited for.
    if (errno != EINPROGRESS && errno != EINTR) return errno;

    pollfd waits[] = {{socket, POLLOUT, 0}, {cancel.GetDescriptor(), POLLIN, 0}};
    const int ready = RetryOnSignal([&] { return poll(waits, std::size(waits), timeoutSeconds * 1000); });
    if (ready < 0) return errno;
    if (ready == 0) return ETIMEDOUT;
    // Something is ready but not the socket, so it was the cancel signal. When both are ready, the
    // socket's result counts.
    if (waits[0].revents == 0) return ECANCELED;

    int error = 0;
    socklen_t length = sizeof error;
    // A refused connection ends the wait as well; the socket's pending error tells the two apart,
    // 0 meaning connected.
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 ? error : errno;
}

}  // namespace

Session::Session(unsigned index, size_t sendRingSize, size_t recvRingSize, size_t tailSize, WakeSignal& sendWake)
    : m_index(index), m_sendWake(sendWake) {
    m_sendBuffer.Create(sendRingSize, tailSize);
    m_recvBuffer.Create(recvRingSize, tailSize);
}

std::string Session::GetIP() const {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &m_address.sin_addr, text, sizeof text);
    return text;
}

void Session::Init(const std::string& address, uint16_t port) {
    // The slot is not open yet, so no worker is using the rings while they are emptied.
    m_sendBuffer.Clear();
    m_recvBuffer.Clear();
    m_address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}};

    const AutoLock guard(m_useLock);
    m_bytesQueued = m_bytesReceived = 0;
    m_closeAfterDrain = m_endedInsideAFrame = m_killed = m_lineDown = false;
    m_recvError = 0;
    // Without a socket the connect fails, and is reported like any other that does.
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Small frames go out at once instead of being held back to be joined with later ones.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int Session::ConnectSocket(int timeoutSeconds, const WakeSignal& cancel) {
    return conn_nonb(m_socket, m_address, timeoutSeconds, cancel);
}

void Session::Open() {
    const AutoLock guard(m_useLock);
    m_open = true;
}

void Session::Close() {
    const AutoLock guard(m_useLock);
    m_open = false;
    if (m_socket < 0) return;
    shutdown(m_socket, SHUT_RDWR);
    close(m_socket);
    m_socket = -1;
}

void Session::BindNetworkObject(NetworkObject* peer) {
    m_peer = peer;
    peer->m_sessions.push_back(this);
}

NetworkObject* Session::UnbindNetworkObject() {
    if (m_peer) std::erase(m_peer->m_sessions, this);
    return std::exchange(m_peer, nullptr);
}

void Session::OnConnect(bool success) {
    // After a failure the peer is unbound first, so that inside its call-back it no longer has
    // this session and can connect anew.
    NetworkObject* peer = success ? m_peer : UnbindNetworkObject();
    if (peer) peer->OnConnect(success, m_index);
}

bool Session::Send(std::span<const uint8_t> body, bool compressed) {
    const auto header = FrameHeader::For(static_cast<uint16_t>(body.size()), compressed);
    // The size is tested before anything is written, because the cast above keeps only 16 bits:
    // 65540 would become 4. A frame that cannot be queued ends the connection rather than leaving
    // a gap in the stream.
    if (body.size() > kMaxBodySize || !m_sendBuffer.Write(header, body)) {
        OnLogString("Send m_pSendBuffer->Write Fault!");
        Remove();
        return false;
    }
    m_bytesQueued += header.FrameSize();
    m_sendWake.Raise();
    return true;
}

void Session::Update(size_t maxPacketSize) {
    if (m_killed) return;
    // Read first: everything that arrived before the line went down is in the ring by then.
    const bool lineDown = m_lineDown;
    // While closing gracefully nothing more is delivered; the session lives on only until the send
    // ring is empty.
    if (m_closeAfterDrain) {
        if (m_sendBuffer.GetLength() == 0) Remove();
    } else if (!ProcessRecvdPacket(maxPacketSize)) {
        OnLogString("ProcessRecvdPacket Error");
        m_endedInsideAFrame = true;
        Remove();
    } else if (lineDown && m_recvBuffer.GetLength() > 0) {
        m_endedInsideAFrame = true;  // the rest of it will never come
    }
    // Goes by the value read at the start. If the line went down since, the next update delivers
    // the last bytes before the session is killed.
    if (!lineDown) return;
    if (const int error = m_recvError) OnLogString("recv error %d", error);
    Remove();
}

bool Session::ProcessRecvdPacket(size_t maxPacketSize) {
    // Only what is here now, so that a server that never pauses cannot hold the frame.
    size_t unread = m_recvBuffer.GetLength();
    while (m_peer && unread >= sizeof(FrameHeader)) {
        const std::optional<FrameHeader> peeked = m_recvBuffer.PeekHeader();
        if (!peeked) break;
        const FrameHeader header = *peeked;
        if (const FrameFault fault = CheckFrameHeader(header, maxPacketSize); fault != FrameFault::None) {
            LogBadFrame(fault, header, maxPacketSize);
            return false;
        }
        // With 100 bytes unread and frames of 40, two are delivered, 100 to 60 to 20, and the last
        // 20 bytes wait for the rest of their frame.
        if (unread < header.FrameSize()) break;

        // A frame that wraps is joined in the tail area: in a ring of 1000 read from 990, a frame
        // of 40 has 10 bytes at the end, and the other 30 are copied behind them.
        const std::span body(m_recvBuffer.GetFirstPacketPtr(header) + sizeof header, size_t{header.bodyLength});
        if (header.IsCompressed()) {
            DeliverCompressed(body);
        } else {
            m_peer->OnRecv(body);
        }
        // Only now may the receive thread overwrite these bytes, since the body given to the peer
        // pointed into the ring. The peer may have unbound itself meanwhile, which the loop
        // condition checks.
        m_recvBuffer.Dequeue(nullptr, header.FrameSize());
        unread -= header.FrameSize();
    }
    return true;
}

void Session::DeliverCompressed(std::span<const uint8_t> body) {
    uint8_t room[CompressionManager::kInflateCapacity];
    m_peer->OnRecv(InflateBody(body, room));
}

void Session::LogBadFrame(FrameFault fault, FrameHeader header, size_t maxPacketSize) const {
    uint8_t start[sizeof header + 2] = {};
    // Copies all or nothing: if the two bytes after the header are not here yet, both are logged
    // as 0.
    m_recvBuffer.Peek(start, sizeof start);
    const int category = start[sizeof header];
    const int protocol = start[sizeof header + 1];
    if (fault == FrameFault::TooLarge) {
        OnLogString("Cur[%zu]/Max[%zu] Category[%d] Protocol[%d]", header.FrameSize(), maxPacketSize, category,
                    protocol);
    } else {
        OnLogString("%ssize(%d) category(%d) protocol(%d)\n",
                    fault == FrameFault::BadMark ? "error protocol head! " : "", header.bodyLength, category, protocol);
    }
}

void Session::Disconnect(bool graceful) {
    if (graceful) {
        // From here on IsClosing is true, so the peer's further sends are refused and the ring can
        // only drain.
        m_closeAfterDrain = true;
    } else {
        Remove();
    }
}

bool Session::IsActive() const {
    if (IsClosing() || m_socket < 0) return false;
    // Looking at a socket that is still connecting would take its error away from the connect thread.
    if (!m_open) return true;
    uint8_t byte = 0;
    // Peeking leaves the byte for the receive thread. A count of 0 means that the other side has
    // closed, EAGAIN only that it is silent.
    const ssize_t count = RetryOnSignal([&] { return recv(m_socket, &byte, 1, MSG_PEEK); });
    return count > 0 || (count < 0 && errno == EAGAIN);
}

LinkState Session::GetLinkState() const {
    const AutoLock guard(m_useLock);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length);
    return LinkState{IsUsable() ? LinkState::Phase::Open : LinkState::Phase::AwaitingUpdate, ntohs(local.sin_port),
                     ntohs(m_address.sin_port), m_bytesQueued, m_bytesReceived};
}

int Session::GetSocketToRead() const {
    const AutoLock guard(m_useLock);
    return IsUsable() ? m_socket : -1;
}

int Session::GetSocketToWrite() const {
    const AutoLock guard(m_useLock);
    // A socket is writable nearly all the time, so watching it with an empty ring would keep the
    // send thread spinning.
    return IsUsable() && m_sendBuffer.GetLength() > 0 ? m_socket : -1;
}

void Session::PreRecv() {
    const AutoLock guard(m_useLock);
    // Checked again under the lock, because the session may have been closed or killed since the
    // poll.
    if (IsUsable()) ReadOnce();
}

// True when bytes came. A full ring reads nothing, which ends the connection as the other side's close does.
bool Session::ReadOnce() {
    const size_t room = m_recvBuffer.GetWritableLen();
    const ssize_t count =
        room == 0 ? 0 : RetryOnSignal([&] { return recv(m_socket, m_recvBuffer.GetWritePtr(), room, 0); });
    if (count > 0) {
        // The bytes are already in place; this only moves the write position and the length past
        // them.
        m_recvBuffer.Enqueue(nullptr, static_cast<size_t>(count));
        m_bytesReceived += static_cast<uint64_t>(count);
    } else if (count == 0 || errno != EAGAIN) {
        // Stored before the flag goes up, because the main thread reads the error once it has seen
        // the flag. It stays 0 for a close or a full ring.
        m_recvError = count == 0 ? 0 : errno;
        m_lineDown = true;
    }
    return count > 0;
}

void Session::PreSend() {
    const AutoLock guard(m_useLock);
    if (!IsUsable()) return;
    // Only the run up to the ring's end is sent, so nothing needs copying; a wrapped remainder
    // goes in the next round.
    const size_t length = m_sendBuffer.GetReadableLen();
    const uint8_t* bytes = m_sendBuffer.GetReadPtr(length);
    // Without MSG_NOSIGNAL, writing to a connection the other side has closed would raise SIGPIPE,
    // which by default ends the process.
    const ssize_t count = RetryOnSignal([&] { return send(m_socket, bytes, length, MSG_NOSIGNAL); });
    if (count >= 0) {
        // The socket may take less than offered: of 500 bytes it may accept 300, and the other 200
        // stay queued.
        m_sendBuffer.Dequeue(nullptr, static_cast<size_t>(count));
    } else if (errno != EAGAIN) {
        // The other side's last words may still lie in the socket.
        while (ReadOnce()) {
        }
        // Set after the reading, so that an update that sees the flag finds those last bytes in
        // the ring.
        m_lineDown = true;
    }
}

void Session::OnLogString(const char* format, ...) const {
    // Longer messages are cut to 511 characters and the closing null.
    char text[512];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    if (m_peer) {
        m_peer->OnLogString(text);
    } else {
        engine::logWarning("%s", text);
    }
}
