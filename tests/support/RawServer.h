#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

/// "4a 47" as bytes.
Bytes fromHex(std::string_view hex);

/// Runs `pump` until `done`; false when real time runs out first.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done);

/// One end of a TCP connection, worked by hand. Reads wait, for some seconds at most.
class RawLine {
public:
    explicit RawLine(int socket = -1) : m_socket(socket) {}
    RawLine(RawLine&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    RawLine& operator=(RawLine other) noexcept {
        std::swap(m_socket, other.m_socket);
        return *this;
    }
    ~RawLine() { close(); }

    explicit operator bool() const { return m_socket >= 0; }
    int socket() const { return m_socket; }

    void write(std::span<const uint8_t> bytes) const;
    void writeFrame(std::span<const uint8_t> body) const;
    /// Fewer than `count` bytes when the other side closes first.
    Bytes read(size_t count) const;
    /// The body of the next plain frame; empty when the other side closes first.
    Bytes readFrame() const;
    void close();
    /// Closes so that the other side sees a reset.
    void reset();

private:
    int m_socket;
};

/// A listening socket on a free loopback port.
class RawServer {
public:
    RawServer();

    uint16_t port() const { return m_port; }
    RawLine accept() const;
    bool hasCaller() const;
    /// From now on connects to the port are refused.
    void refuse();

private:
    RawLine m_listener;
    uint16_t m_port = 0;
};

}  // namespace testing_support
