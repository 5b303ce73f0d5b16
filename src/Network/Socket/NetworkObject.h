#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Session;

enum class ServerType { None = 0, Login = 1, Game = 2 };

// One end of a conversation, as the socket library sees it. Everything here, the call-backs included, happens on the
// main thread.
class NetworkObject {
public:
    NetworkObject() = default;
    // Closes its connections, without further call-backs.
    virtual ~NetworkObject();
    NetworkObject(const NetworkObject&) = delete;
    NetworkObject& operator=(const NetworkObject&) = delete;

    // Queues one frame. False without a connection, or with one that is closing.
    virtual bool Send(std::span<const uint8_t> body, bool compressed);
    virtual ServerType GetServerType() const { return ServerType::None; }

    // Once for every connection that was made.
    virtual void OnDisconnect() = 0;
    // The body lasts for the call only, and is empty when it failed to inflate.
    virtual void OnRecv(std::span<const uint8_t> body) = 0;
    virtual void OnConnect(bool success, unsigned sessionIndex) = 0;
    virtual void OnLogString(const char* text) = 0;

    // Graceful: once everything queued has been sent. False without a connection.
    bool Disconnect(bool graceful);
    std::string GetIP() const;
    bool IsActive() const;

    Session* GetSession() const { return m_sessions.empty() ? nullptr : m_sessions.back(); }

private:
    friend class Session;

    // The last is the current one; any before it are closing.
    std::vector<Session*> m_sessions;
};
