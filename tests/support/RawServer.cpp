/*
 * Plain blocking sockets on loopback, with which a test plays the other end of a connection byte
 * by byte. RawServer listens and hands each accepted connection to a RawLine, which owns the
 * descriptor. Waits are bounded by kPatience in real time, so a missing peer ends in an exception
 * or a false result.
 */
#include "tests/support/RawServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testing_support {
namespace {

constexpr std::chrono::milliseconds kPatience{20000};

// A line that the peer closed counts as readable too; the recv that follows then returns 0.
bool isReadable(int socket, std::chrono::milliseconds wait) {
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, static_cast<int>(wait.count())) > 0;
}

}  // namespace

// "4a 47" shrinks to "4a47" and is read in pairs as 0x4a and 0x47.
Bytes fromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Asks done() first, so a condition that already holds runs no pump at all.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pump();
        std::this_thread::yield();
    }
    return true;
}

void RawLine::write(std::span<const uint8_t> bytes) const {
    while (!bytes.empty()) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
        // a closed line into an error, where SIGPIPE would end the process.
        const ssize_t count = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
}

void RawLine::writeFrame(std::span<const uint8_t> body) const {
    // The length goes low byte first and counts the body alone: 300 bytes give 44, 1, 'J', 'G'.
    // Two bytes hold at most 65535.
    Bytes frame{static_cast<uint8_t>(body.size()), static_cast<uint8_t>(body.size() >> 8), 'J', 'G'};
    frame.insert(frame.end(), body.begin(), body.end());
    write(frame);
}

Bytes RawLine::read(size_t count) const {
    Bytes bytes(count);
    size_t held = 0;
    while (held < count) {
        // The patience starts anew for each piece that arrives.
        if (!isReadable(m_socket, kPatience)) throw std::runtime_error("nothing came, and the line stayed open");
        const ssize_t got = recv(m_socket, bytes.data() + held, count - held, 0);
        if (got <= 0) break;
        held += static_cast<size_t>(got);
    }
    bytes.resize(held);
    return bytes;
}

Bytes RawLine::readFrame() const {
    const Bytes header = read(4);
    if (header.size() < 4) return {};
    if (header[2] != 'J' || header[3] != 'G') throw std::runtime_error("not a plain frame");
    return read(header[0] | header[1] << 8);
}

void RawLine::close() {
    if (m_socket >= 0) ::close(std::exchange(m_socket, -1));
}

void RawLine::reset() {
    // Lingering for zero seconds makes close() drop unsent data and send a reset.
    const linger abort{1, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
}

RawServer::RawServer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname() writes it back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    const int on = 1;
    if (bind(m_listener.socket(), generic, length) != 0 || listen(m_listener.socket(), SOMAXCONN) != 0 ||
        getsockname(m_listener.socket(), generic, &length) != 0 ||
        setsockopt(m_listener.socket(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
}

RawLine RawServer::accept() const {
    if (!isReadable(m_listener.socket(), kPatience)) throw std::runtime_error("nobody connected");
    return RawLine(accept4(m_listener.socket(), nullptr, nullptr, SOCK_CLOEXEC));
}

bool RawServer::hasCaller() const {
    return isReadable(m_listener.socket(), {});
}

void RawServer::refuse() {
    // On Linux this ends the listening but keeps the descriptor, so the port stays taken.
    shutdown(m_listener.socket(), SHUT_RDWR);
}

}  // namespace testing_support
