#pragma once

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
#include "tests/support/WireClient.h"

namespace sandbox {

// A sandbox on the packed content, with a clock that stands still, and bare clients on real sockets.
class SandboxTest : public testing::Test {
protected:
    static constexpr const char* kPassword = "secret99";

    using Client = testing_support::WireClient;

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
        server.emplace(options);
    }

    Client& connect(uint16_t port) {
        Client& client = m_clients.emplace_back(*server);
        client.connect(port == server->loginPort() ? Service::Login : Service::Game);
        return client;
    }

    // Lets the sandbox work, and gives the kinds of the messages that the client got meanwhile: "18/19 36/1".
    std::string hear(Client& client) {
        client.inbox.clear();
        EXPECT_TRUE(testing_support::pumpUntil([this] { pump(); }, [this] { return isQuiet(); }));
        return client.kinds();
    }

    std::string write(Client& client, ByteView bytes) {
        client.send(bytes);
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
        for (Client& client : m_clients) client.pump();
    }

    // Every byte and every close has reached the other side, on every line.
    bool isQuiet() {
        pump();
        const Traffic& traffic = server->traffic();
        uint64_t written = 0;
        uint64_t read = 0;
        for (const Client& client : m_clients) {
            written += client.bytesWritten();
            read += client.bytesRead();
        }
        const uint64_t closed = std::ranges::count(m_clients, true, &Client::closed);
        return traffic.bytesReceived == written && traffic.bytesSent == read && traffic.linesClosed == closed;
    }

    std::list<Client> m_clients;
};

}  // namespace sandbox
