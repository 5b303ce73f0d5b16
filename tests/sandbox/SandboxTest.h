#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <list>

#include "Core/Clock.h"
#include "Model/Protocol/Login.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "Network/Wire/Frame.h"
#include "sandbox/Sandbox.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/RawServer.h"

namespace sandbox {

// A sandbox on the packed content, with a clock that stands still, and bare clients on real sockets.
class SandboxTest : public testing::Test {
protected:
    static constexpr const char* kPassword = "secret99";

    struct Client {
        // The last message of that kind in the inbox.
        template <WireMessage T>
        Received<T> last() const {
            for (auto body = inbox.rbegin(); body != inbox.rend(); ++body) {
                if (KeyOf(*body) == T::kKey) return Received<T>(*body);
            }
            ADD_FAILURE() << "no message " << DescribeMsgKey(T::kKey);
            return Received<T>({});
        }

        testing_support::RawLine line;
        FrameReader frames;
        std::vector<Sandbox::Body> inbox;  // of the latest exchange
        bool closed = false;
    };

    SandboxTest() {
        std::tm noon{};
        strptime("2025-06-10 12:00", "%F %R", &noon);
        noon.tm_isdst = -1;
        engine::WallClock::setSource([seconds = std::mktime(&noon)] { return int64_t{seconds} * 1000; });
        options.tableDirectory = testing_support::contentDirectory();
        options.underTest = true;
        options.settings.guideNewRoles = false;  // a test leads a role through the guide by itself
        restart();
    }
    ~SandboxTest() override {
        server.reset();
        engine::WallClock::setSource({});
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    // Takes up changes to `options`. Ends every client.
    void restart() {
        server.reset();
        m_clients.clear();
        m_written = m_read = 0;
        server.emplace(options);
    }

    Client& connect(uint16_t port) {
        Client& client = m_clients.emplace_back();
        client.line = testing_support::RawLine(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(::connect(client.line.socket(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return client;
    }

    // Lets the sandbox work, and gives the kinds of the messages that the client got meanwhile: "18/19 36/1".
    std::string hear(Client& client) {
        client.inbox.clear();
        EXPECT_TRUE(testing_support::pumpUntil([this] { pump(); }, [this] { return isQuiet(); }));
        std::string kinds;
        for (const auto& body : client.inbox) kinds += (kinds.empty() ? "" : " ") + DescribeMsgKey(KeyOf(body));
        return kinds;
    }

    std::string write(Client& client, ByteView bytes) {
        client.line.write(bytes);
        m_written += bytes.size();
        return hear(client);
    }

    std::string ask(Client& client, ByteView body) {
        std::vector<uint8_t> frame;
        AppendFrame(frame, body);
        return write(client, frame);
    }
    template <WireMessage T>
    std::string ask(Client& client, const T& request) {
        return ask(client, BytesOf(request));
    }

    static MSG_CL_ACCOUNT_LOGIN_C2L loginOf(const char* account, const char* password = kPassword,
                                            uint16_t serial = kFirstServer) {
        return {{}, account, password, serial, {}};
    }

    // Logs in, and gives the request that opens the game server.
    template <WireMessage Login>
    MSG_CG_CONNECT_ENTERSERVER_C2G handshakeAfter(const Login& login) {
        Client& client = connect(server->loginPort());
        EXPECT_EQ(ask(client, login), "1/1");
        const auto reply = client.last<MSG_CL_ACCOUNT_LOGIN_L2C>();
        EXPECT_EQ(+reply->gameServerPort, server->gamePort());
        return {{}, reply->accountId, login.serial, {}, reply->permitCode};
    }

    Role& prepare(const char* account = "player") { return server->prepareRole(account, kPassword); }

    // A client in the world, with all that entering sent in its inbox.
    Client& enter(const char* account = "player") {
        const uint32_t roleId = prepare(account).id;
        Client& client = connect(server->gamePort());
        EXPECT_EQ(ask(client, handshakeAfter(loginOf(account))), "7/1");
        EXPECT_THAT(ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, roleId}), testing::EndsWith("8/7"));
        return client;
    }

    testing_support::LogCapture log;
    Options options;
    std::optional<Sandbox> server;

private:
    void pump() {
        server->poll();
        for (Client& client : m_clients) {
            std::array<uint8_t, kMaxFrameSize> bytes;
            const ssize_t length = recv(client.line.socket(), bytes.data(), bytes.size(), MSG_DONTWAIT);
            client.closed |= length == 0 || (length < 0 && errno != EAGAIN);
            if (length <= 0) continue;
            m_read += length;
            client.frames.Feed({bytes.data(), static_cast<size_t>(length)},
                               [&](ByteView body) { client.inbox.emplace_back(body.begin(), body.end()); });
        }
    }

    bool isQuiet() {
        pump();
        const Traffic& traffic = server->traffic();
        const uint64_t closed = std::ranges::count(m_clients, true, &Client::closed);
        return traffic.bytesReceived == m_written && traffic.bytesSent == m_read && traffic.linesClosed == closed;
    }

    std::list<Client> m_clients;
    uint64_t m_written = 0;
    uint64_t m_read = 0;
};

}  // namespace sandbox
