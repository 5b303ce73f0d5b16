/*
 * Runs the network manager against a raw server on the loopback address and checks who hears of a
 * connect result, how a second game connection replaces the first, and when a dead one is rebuilt.
 * The fixture feeds the engine a clock of its own, so a probe comes due by adding milliseconds,
 * not by waiting. Login and game connections share one server port. Observers keep results as
 * text, while the server's end of each line shows the bytes that arrived.
 */
#include "tests/support/NetManagerTest.h"

#include "Core/Clock.h"
#include "Model/Account/Account.h"
#include "Model/Requests/PackSend.h"

using namespace testing_support;
using testing::ElementsAre;

namespace {

struct Observer final : NetObserver {
    void OnConnectLoginServer(bool success) override { note(success ? "login up" : "login failed"); }
    void OnConnectGameServer(bool success) override { note(success ? "game up" : "game failed"); }
    void note(const char* result) {
        results.emplace_back(result);
        // Runs after the result is noted, so a test can change the set of observers in the middle
        // of a notification.
        if (then) then();
    }

    std::vector<std::string> results;
    std::function<void()> then;
};

class Network : public NetManagerTest {
protected:
    void SetUp() override {
        engine::WallClock::setSource([this] { return m_nowMs; });
        startNetwork(m_server.port());
        net().SetGameServerInfo("127.0.0.1", m_server.port());
    }
    // The clock source captures the fixture, so it is taken out again before the fixture goes.
    void TearDown() override { engine::WallClock::setSource({}); }

    RawLine connectGame() {
        EXPECT_TRUE(net().Connect2GameServer());
        settle();
        return m_server.accept();
    }
    void passTime(int64_t milliseconds) {
        m_nowMs += milliseconds;
        net().Update();
    }
    static void setStatus(eACCOUNT_STATUS_TYPE status) { Account::singleton()->SetAccountStatus(status); }
    static bool isEnterRequest(const Bytes& body) { return body.size() == 37 && body[0] == 7 && body[1] == 0; }

    RawServer m_server;
    // Close to where the 32-bit count of milliseconds wraps.
    int64_t m_nowMs = 0xffffff00;
};

TEST_F(NetManagerTest, StartsOnlyWithAnAddressAndAPort) {
    writeFile("ServerConfig.plist", engine::printPropertyList({{"HostIP", std::string("127.0.0.1")}}));
    EXPECT_FALSE(net().Init());
    // After a failed Init the other calls must still answer with false.
    EXPECT_FALSE(net().Connect2LoginServer());
    EXPECT_FALSE(net().SendPacket2GameServer(Bytes{1, 2}));
    startNetwork(4321);
    EXPECT_EQ(net().GetLoginServerPort(), 4321);
}

TEST_F(Network, AnyConnectResultUsesUpEveryRegistration) {
    Observer first, withdrawn;
    auto closed = std::make_unique<Observer>();
    // Destroys the second observer while results are being handed out. A manager that went on with
    // the pointer it was given would call a dead object.
    first.then = [&] { closed = nullptr; };
    for (Observer* observer : {&first, closed.get(), &withdrawn}) net().RegisterNetObserver(observer);
    net().UnregisterNetObserver(&withdrawn);
    const RawLine game = connectGame();

    net().Connect2LoginServer();
    settle();
    EXPECT_TRUE(net().IsActiveLoginServer());
    // The login result comes after the game result had used up the registration, so the list still
    // holds one entry.
    EXPECT_THAT(first.results, ElementsAre("game up"));
    EXPECT_TRUE(withdrawn.results.empty());
}

TEST_F(Network, AGameConnectThatFailsOrGetsNoSlotDoesNotBlockTheNext) {
    Observer observer;
    RawServer closed;
    closed.refuse();
    net().SetGameServerInfo("127.0.0.1", closed.port());
    net().RegisterNetObserver(&observer);
    net().Connect2GameServer();
    settle();
    EXPECT_FALSE(net().SendPacket2GameServer(Bytes{1, 2}));

    // No update is run between these calls, so the five ended login links still hold their slots
    // and the game connect finds none.
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_TRUE(net().Connect2LoginServer());
        net().DisconnectLoginServer(false);
    }
    net().RegisterNetObserver(&observer);
    EXPECT_FALSE(net().Connect2GameServer());
    settle();

    net().SetGameServerInfo("127.0.0.1", m_server.port());
    net().RegisterNetObserver(&observer);
    connectGame();
    EXPECT_THAT(observer.results, ElementsAre("game failed", "game failed", "game up"));
}

TEST_F(Network, ANewGameConnectionTakesOverFromTheOldOne) {
    const RawLine old = connectGame();
    net().SendPacket2GameServer(Bytes{1});
    net().Connect2GameServer();
    // Joins the attempt already under way: the server must see one new caller, not two.
    net().Connect2GameServer();
    net().SendPacket2GameServer(Bytes{2});
    ASSERT_TRUE(updateUntil([] { return net().GetLinks().size() == 1; }));
    net().SendPacket2GameServer(Bytes{3});

    // A frame is the body size, low byte first, then two marker bytes and the body. The old line
    // gets 01 alone, since 02 was sent after the takeover began.
    EXPECT_EQ(old.read(100), fromHex("0100 4a47 01"));
    EXPECT_EQ(m_server.accept().read(10), fromHex("0100 4a47 02  0100 4a47 03"));
    EXPECT_FALSE(m_server.hasCaller());
}

TEST_F(Network, ADeadGameConnectionIsRebuiltAtTheNextProbe) {
    RawLine line = connectGame();
    setStatus(eACCOUNT_STATUS_TYPE::InGame);
    passTime(0);
    // The clock starts 256 ms below 2^32, so this step carries it past the wrap.
    passTime(40000);
    EXPECT_EQ(net().GetLinks().size(), 1u) << "a live connection is left alone";

    line.close();
    ASSERT_TRUE(updateUntil([] { return net().GetLinks().empty(); }));
    // Counted from the update at 40000, the probe is due after 20000 ms: 19999 leaves the link
    // down and one more rebuilds it.
    passTime(19999);
    EXPECT_TRUE(net().GetLinks().empty());
    passTime(1);
    settle();
    EXPECT_TRUE(isEnterRequest(m_server.accept().readFrame()));

    // The line accepted above was a temporary, gone after that check, so this connection ends too.
    ASSERT_TRUE(updateUntil([] { return net().GetLinks().empty(); }));
    setStatus(eACCOUNT_STATUS_TYPE::InBackground);
    passTime(35000);
    EXPECT_TRUE(net().GetLinks().empty());
    setStatus(eACCOUNT_STATUS_TYPE::InGame);
    passTime(0);
    EXPECT_EQ(net().GetLinks().size(), 1u) << "the pause counts";
}

TEST_F(Network, ComingToTheForegroundRebuildsTheConnectionFirst) {
    connectGame().close();
    // Waits without updating, so the manager has not yet handled the close when the foreground
    // request is made.
    ASSERT_TRUE(pumpUntil([] {}, [] { return !net().IsActiveGameServer(); }));
    setStatus(eACCOUNT_STATUS_TYPE::InBackground);
    PackSend::singleton()->sendEnterForeground();
    settle();

    const RawLine line = m_server.accept();
    EXPECT_TRUE(isEnterRequest(line.readFrame()));
    // The enter request must come first, as the new connection has to be introduced before
    // anything else is sent on it.
    EXPECT_EQ(line.readFrame(), fromHex("0704"));
    EXPECT_EQ(Account::singleton()->GetAccountStatus(), eACCOUNT_STATUS_TYPE::InGame);
}

}  // namespace
