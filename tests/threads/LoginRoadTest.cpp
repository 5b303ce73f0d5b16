/*
 * Walks the whole login sequence over real sockets against a sandbox in the same process, once for
 * each kind of line. Requests go out through PackSend, and catch-all handlers put each incoming
 * body into one global list. After a request, replies() drives both sides until the answers are in
 * and returns their keys, and reply() then decodes one of them. The steps build on each other,
 * since later requests use the account, permit code and role that earlier answers gave.
 */
#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "sandbox/Sandbox.h"
#include "tests/support/NetManagerTest.h"
#include "tools/drive/LineWatch.h"

#include <numeric>

using namespace testing_support;
using testing::ElementsAre;

namespace {

// Global because the handlers capture nothing and so cannot reach the fixture.
std::vector<Bytes> g_received;

struct LineKind {
    const char* name;
    bool compressed;
    size_t maxBytesPerWrite;
    /// Sent ahead of the way into the world, in bytes.
    size_t ballast;
};

/// The network manager and the request builders against the sandbox, with the test in the handlers' place.
class LoginRoad : public NetManagerTest, public testing::WithParamInterface<LineKind> {
protected:
    using Keys = std::vector<std::string>;

    // The line settings are in place before the network starts, so they hold from the first
    // connection on.
    void SetUp() override {
        m_server.settings().compressEveryFrame = GetParam().compressed;
        m_server.settings().maxBytesPerWrite = GetParam().maxBytesPerWrite;
        // Overwrites the shared dispatcher with a fresh one, so that no handler from an earlier
        // test remains.
        PacketHandler& dispatcher = *PacketHandler::singleton() = PacketHandler();
        // The counter is wider than a key, as a 16-bit one would wrap after 65535 and loop
        // forever.
        for (uint32_t key = 0; key <= UINT16_MAX; ++key) {
            dispatcher._AddHandler_CG(static_cast<MsgKey>(key),
                                      [](ByteView body) { g_received.emplace_back(body.begin(), body.end()); });
        }
        startNetwork(m_server.loginPort());
    }

    /// Lets everything under way arrive; gives the keys of what did.
    Keys replies() {
        // Drops the previous exchange, so that reply() finds answers to the latest request only.
        g_received.clear();
        // A frame for a connect, one for the answer, one for a close.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(m_lines.settle(m_server));
            net().Update();
        }
        Keys keys;
        for (const Bytes& body : g_received) keys.push_back(DescribeMsgKey(KeyOf(body)));
        return keys;
    }

    /// As the client does, on a connection that it ends and opens anew each time.
    PackSend& askLoginServer() {
        net().DisconnectLoginServer(false);
        EXPECT_TRUE(net().Connect2LoginServer());
        return m_sender;
    }

    template <class T>
    static Received<T> reply() {
        // Gives the first match. A missing answer throws, which fails the test at once with the
        // key in the message.
        const auto found = std::ranges::find(g_received, T::kKey, [](const Bytes& body) { return KeyOf(body); });
        if (found == g_received.end()) throw std::runtime_error("no " + DescribeMsgKey(T::kKey));
        return Received<T>(*found);
    }

    // Pushes rounds of 50 frames of 5003 bytes, 250150 in all, until the ballast is reached:
    // 10485760 bytes take 42 rounds. With a ballast of 0 the loop never starts.
    void passBallast() {
        constexpr size_t kFrames = 50;
        Bytes body(5003, 0xee);
        for (size_t sent = 0; sent < GetParam().ballast; sent += kFrames * body.size()) {
            std::vector<Bytes> expected;
            for (size_t i = 0; i < kFrames; ++i) {
                // Each frame counts up from a start one higher than its neighbour's, so a lost,
                // swapped or shifted frame breaks the comparison.
                std::iota(body.begin(), body.end(), static_cast<uint8_t>(sent + i));
                m_server.push(expected.emplace_back(body));
            }
            replies();
            // Compared as a plain truth value, so that a failure does not print the contents of
            // the frames.
            ASSERT_TRUE(g_received == expected);
        }
    }

    // Destroyed before the base class releases the network manager, so the server's end goes
    // first.
    sandbox::Sandbox m_server{{.tableDirectory = contentDirectory(), .underTest = true}};
    drive::LineWatch m_lines;
    PackSend& m_sender = *PackSend::singleton();
};

TEST_P(LoginRoad, LeadsFromTheServerListIntoTheWorld) {
    askLoginServer().SendRequestServerList();
    EXPECT_THAT(replies(), ElementsAre("3/12", "3/13"));
    const auto servers = reply<MSG_CL_EXPLORE_SERVERLIST_L2C>().Records<ServerListEntry>();
    ASSERT_FALSE(servers.empty());
    GameController::singleton()->OnSaveServer(servers[0].serial);

    askLoginServer().sendVersionExplore(1, "1.0.0.0", "1.0.0.0");
    EXPECT_THAT(replies(), ElementsAre("3/9", "3/10", "3/5", "3/1"));
    askLoginServer().sendServerStatusExplore("1.0.0.0");
    EXPECT_THAT(replies(), ElementsAre("3/4"));

    // The check and login requests below take no arguments, so name and password have to be in the
    // account first.
    Account& account = *Account::singleton();
    account.SetAccount("walker1");
    account.SetPassword("secret1");
    askLoginServer().SendAccounRegister("walker1", "secret1", "test");
    EXPECT_THAT(replies(), ElementsAre("1/7"));
    askLoginServer().SendCheckAccount();
    EXPECT_THAT(replies(), ElementsAre("1/2"));
    // This message also reports success, so the result tells the outcome and not the key.
    EXPECT_TRUE(reply<MSG_CL_ACCOUNT_LOGIN_ERO>()->result == LoginResult::Accepted);
    askLoginServer().SendAccountLogin();
    ASSERT_THAT(replies(), ElementsAre("1/1"));

    const auto login = reply<MSG_CL_ACCOUNT_LOGIN_L2C>();
    // The request to enter the game server takes no arguments either; id and permit code must be
    // stored before it.
    account.SetAccountID(login->accountId);
    account.SetPermitCode(login->permitCode.str());
    net().SetGameServerInfo(login->gameServerAddress.str(), login->gameServerPort);
    net().Connect2GameServer();
    // From here on the sender is used directly, because askLoginServer() would end and reopen the
    // login connection.
    m_sender.sendEnterGameToGame();
    ASSERT_THAT(replies(), ElementsAre("7/1"));
    // The account is new and has no role yet, which is why one is created next.
    EXPECT_EQ(reply<MSG_CG_CONNECT_ENTERSERVER_G2C>()->count, 0);

    m_sender.sendCreateRoleToGame("Walker");
    ASSERT_THAT(replies(), ElementsAre("8/1"));
    const auto* role = reply<MSG_CG_CHAR_CREATE_G2C>().Record<_tagCLIENT_CHARACTER_PART_PACKET>();
    ASSERT_TRUE(role);
    // Copied out now, as passBallast() goes through replies(), which clears the received bodies.
    const uint32_t roleId = role->roleId;

    passBallast();
    m_sender.sendRoleIDStartGameToGame(roleId);
    const Keys world = replies();
    // Only the presence of these keys is checked, not their order; 8/7 alone has a fixed place, at
    // the end.
    EXPECT_THAT(world,
                testing::IsSupersetOf({"9/0", "9/1", "9/2", "9/6", "9/8", "25/0", "25/2", "25/4", "25/6", "6/1"}));
    EXPECT_EQ(world.back(), "8/7");
    EXPECT_EQ(+reply<MSG_CG_CHARINFO_PROPERTY_G2C_CMD>()->roleId, roleId);
}

// SIZE_MAX leaves the writes unlimited, while 1 splits every frame into single bytes, so the
// reader must join headers and bodies from pieces. The last kind sends 10 MiB ahead on the game
// connection.
INSTANTIATE_TEST_SUITE_P(Lines, LoginRoad,
                         testing::Values(LineKind{"Plain", false, SIZE_MAX, 0},
                                         LineKind{"Compressed", true, SIZE_MAX, 0}, LineKind{"ByteByByte", false, 1, 0},
                                         LineKind{"AfterManyWraps", false, SIZE_MAX, 20 * 512 * 1024}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
