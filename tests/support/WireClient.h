#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "Model/Protocol/Login.h"
#include "Model/Protocol/LoginReplies.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "Network/Wire/Frame.h"
#include "sandbox/Sandbox.h"
#include "tests/support/RawServer.h"

namespace testing_support {

/// A bare client on real sockets to a sandbox in the same process: a second player beside a journey, or the only one
/// of a sandbox test. It reads and writes messages by their structures. While it waits it serves the sandbox itself, on
/// whatever clock the sandbox reads, so beside a journey it lives on the journey's simulated time.
class WireClient {
public:
    using Body = sandbox::Sandbox::Body;

    explicit WireClient(sandbox::Sandbox& server) : m_server(&server) {}

    /// A fresh line to one of the two servers; a line still open is closed first.
    void connect(sandbox::Service service) {
        const uint16_t port = service == sandbox::Service::Login ? m_server->loginPort() : m_server->gamePort();
        m_line = RawLine(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(::connect(m_line.socket(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        sockaddr_in local{};
        socklen_t length = sizeof local;
        getsockname(m_line.socket(), reinterpret_cast<sockaddr*>(&local), &length);
        m_service = service;
        m_localPort = ntohs(local.sin_port);
        m_frames = FrameReader();
        m_written = m_read = 0;
        closed = false;
    }

    /// Sends a message, lets the sandbox answer, and gives the kinds of what came meanwhile: "18/19 36/1".
    template <WireMessage T>
    std::string ask(const T& request) {
        return ask(BytesOf(request));
    }
    std::string ask(ByteView body) {
        std::vector<uint8_t> frame;
        AppendFrame(frame, body);
        return write(frame);
    }
    /// The same with bytes as they stand.
    std::string write(ByteView bytes) {
        send(bytes);
        return hear();
    }
    /// Lets the sandbox work until this line is quiet, and gives the kinds of what came meanwhile. The inbox holds it.
    std::string hear() {
        inbox.clear();
        bool idle = false;
        EXPECT_TRUE(pumpUntil(
            [&] {
                idle = !m_server->poll();
                idle &= !pump();
            },
            [&] { return idle && isQuiet(); }))
            << "the sandbox did not answer";
        return kinds();
    }

    /// Logs in with the account, whose role is made first when missing, and enters the world. The inbox holds what
    /// entering sent.
    sandbox::Role& enter(const std::string& account, const std::string& password) {
        sandbox::Role& role = m_server->prepareRole(account, password);
        connect(sandbox::Service::Login);
        EXPECT_EQ(ask(MSG_CL_ACCOUNT_LOGIN_C2L{{}, account, password, sandbox::kFirstServer, {}}), "1/1");
        const auto login = last<MSG_CL_ACCOUNT_LOGIN_L2C>();
        connect(sandbox::Service::Game);
        EXPECT_EQ(
            ask(MSG_CG_CONNECT_ENTERSERVER_C2G{{}, login->accountId, sandbox::kFirstServer, {}, login->permitCode}),
            "7/1");
        EXPECT_TRUE(ask(MSG_CG_CHAR_ENTERSERVER_C2G{{}, role.id}).ends_with("8/7"));
        return role;
    }

    /// The last message of that kind in the inbox.
    template <WireMessage T>
    Received<T> last() const {
        for (auto body = inbox.rbegin(); body != inbox.rend(); ++body) {
            if (KeyOf(*body) == T::kKey) return Received<T>(*body);
        }
        ADD_FAILURE() << "no message " << DescribeMsgKey(T::kKey);
        return Received<T>({});
    }
    /// Every message of that kind in the inbox, in order.
    template <WireMessage T>
    std::vector<Received<T>> all() const {
        std::vector<Received<T>> found;
        for (const Body& body : inbox) {
            if (KeyOf(body) == T::kKey) found.emplace_back(body);
        }
        return found;
    }

    // For a fixture that serves the sandbox itself.

    /// Writes without waiting.
    void send(ByteView bytes) {
        m_line.write(bytes);
        m_written += bytes.size();
    }
    /// Reads what has arrived, without waiting; whether there was anything.
    bool pump() {
        std::array<uint8_t, kMaxFrameSize> bytes;
        const ssize_t length = recv(m_line.socket(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        closed |= length == 0 || (length < 0 && errno != EAGAIN);
        if (length <= 0) return false;
        m_read += length;
        m_frames.Feed({bytes.data(), static_cast<size_t>(length)},
                      [&](ByteView body) { inbox.emplace_back(body.begin(), body.end()); });
        return true;
    }
    /// Whether both ends have seen all that the other sent: the line is open at both, or closed at both.
    bool isQuiet() const {
        for (const auto& line : m_server->connections()) {
            if (line->service == m_service && line->clientPort == m_localPort) {
                return !closed && line->bytesReceived == m_written && line->bytesQueued == m_read;
            }
        }
        return closed;
    }
    uint64_t bytesWritten() const { return m_written; }
    uint64_t bytesRead() const { return m_read; }
    std::string kinds() const {
        std::string all;
        for (const Body& body : inbox) all += (all.empty() ? "" : " ") + DescribeMsgKey(KeyOf(body));
        return all;
    }

    std::vector<Body> inbox;  // of the latest exchange
    bool closed = false;

private:
    sandbox::Sandbox* m_server;
    RawLine m_line;
    FrameReader m_frames;
    sandbox::Service m_service = sandbox::Service::Login;
    uint16_t m_localPort = 0;
    uint64_t m_written = 0;
    uint64_t m_read = 0;
};

}  // namespace testing_support
