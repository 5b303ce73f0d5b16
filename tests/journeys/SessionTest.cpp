// The connection while the player is in the world, and what the server pushes over it.

#include "Controller/MessageBus.h"
#include "Model/Account/Account.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Chat.h"
#include "Model/Protocol/Login.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/SyncReplies.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Model/Team/Team.h"
#include "View/GameView.h"
#include "tests/support/InWorld.h"

namespace {

constexpr int kEnter = 13;
// The game looks for a dead connection at least this often.
constexpr float kProbeSeconds = 31;

class Session : public testing_support::InWorld {
protected:
    static Player& player() { return *Player::singleton(); }

    template <class Request>
    size_t sent() {
        return server().requests<Request>().size();
    }

    template <class Head, class... Records>
    void push(const Head& head, const Records&... records) {
        // The head goes first and the records follow in the order of the arguments. The head's
        // count is not filled in here: a caller whose message has one must set it.
        MessageBuilder message(head);
        (message.Append(records), ...);
        server().push(message.Bytes());
        run(0.1F);
    }

    void pushHero(SyncOperation operation, uint32_t heroId, uint8_t level) {
        MSG_CG_HERO_SYNCH_G2C_CMD head;
        head.operation = operation;
        push(head, sandbox::HeroState{.level = level}.record(heroId));
    }
};

TEST_F(Session, AnUnansweredRequestBlocksTouchesAndIsNotSentAgain) {
    reachLaunchScreen();
    server().withhold(MSG_CL_ACCOUNT_LOGIN_C2L::kKey);
    tap("LaunchView1", kEnter);
    const Vec2 button = widget("LaunchView1", kEnter).getWorldBox().center();
    // Taps the bare point, so the touch meets whatever lies on top of the button. World boxes
    // measure y from the bottom and this tap from the top, hence the subtraction.
    tap(button.x, melquin::kDesignHeight - button.y);
    // Nothing may be said for 14 seconds; the message is then due within the next 1.1.
    run(14);
    EXPECT_EQ(count("FloatMsgView"), 0u);
    waitText("did not answer", 1.1F);
    EXPECT_EQ(count("FloatMsgView"), 1u);
    EXPECT_FALSE(isShowing("TimeLostView"));
    // The second touch was swallowed and the timeout did not repeat the request.
    EXPECT_EQ(sent<MSG_CL_ACCOUNT_LOGIN_C2L>(), 1u);
}

TEST_F(Session, ADroppedConnectionIsRebuiltWithOrWithoutItsPermit) {
    enterWorld();
    // Kept as an address, to show later that the same screen survived and was not built anew.
    const Node* town = &wait("HomePageView");
    const size_t heroes = player().GetHeroListNum();
    // With the permit still known the client returns by the handshake alone; once the server has
    // forgotten it, one account login is needed as well.
    for (const bool forgotten : {false, true}) {
        server().clearRequests();
        if (forgotten) server().forgetPermits();
        server().cutLines();
        waitUntil(
            "a handshake", [&] { return sent<MSG_CG_CONNECT_ENTERSERVER_C2G>() > 0; }, kProbeSeconds);
        run(1);
        EXPECT_EQ(sent<MSG_CL_ACCOUNT_LOGIN_C2L>(), forgotten ? 1u : 0u);
        EXPECT_EQ(Account::singleton()->GetAccountStatus(), eACCOUNT_STATUS_TYPE::InGame);
        EXPECT_FALSE(isShowing("LoadingView"));
        EXPECT_EQ(&wait("HomePageView"), town);
        EXPECT_EQ(player().GetHeroListNum(), heroes);
        // 7531 in the first round and 7532 in the second, so a number left on the screen cannot
        // pass for a new one. Its arrival shows that the new line carries the server's pushes.
        role().silver = 7531 + forgotten;
        waitText(std::to_string(role().silver), 1);
    }
}

TEST_F(Session, AKickOutFollowedByACloseShowsItsMessage) {
    enterWorld();
    server().clearRequests();
    role().kickOut();
    waitText("another device", 1);
    // Waits a full probe period, in which the client would notice the closed line. After a
    // kick-out it must not connect again.
    run(kProbeSeconds);
    EXPECT_EQ(sent<MSG_CG_CONNECT_ENTERSERVER_C2G>(), 0u);
    tapText("OK");
    EXPECT_TRUE(melquin::hasEnded());
}

TEST_F(Session, TheBackgroundIsAnnouncedAndSetsTheStaminaReminder) {
    role().stamina = 10;
    enterWorld();
    melquin::enterBackground();
    run(0.1F);
    EXPECT_EQ(sent<MSG_CG_CONNECT_BACKGROUND_C2G>(), 1u);
    const auto reminder = host().CallsTo("addLocalNotification").back().arguments;
    // Stamina returns at one point in 300 seconds: with a maximum of 60, say, the reminder would
    // be set for (60 - 10) * 300 = 15000 seconds ahead.
    EXPECT_EQ(std::get<int32_t>(reminder.at(2)), (player().GetRoleMaxExecution() - 10) * 300);
    EXPECT_EQ(std::get<int32_t>(reminder.at(3)), 3);
    melquin::enterForeground();
    run(0.1F);
    EXPECT_EQ(sent<MSG_CG_CONNECT_FOREGROUND_C2G>(), 1u);
}

TEST_F(Session, TheMinuteTimerActsOnlyInTheWorld) {
    server().setTime(1425715500);  // 7 March 2015, 08:05
    reachLaunchScreen();
    const uint32_t deviceTime = GameView::singleton()->GetTimeNowYMDHM();
    run(100);
    // Before the world is entered the shown time stands still, even though more than a minute has
    // passed.
    EXPECT_EQ(GameView::singleton()->GetTimeNowYMDHM(), deviceTime);
    enterWorld();
    EXPECT_EQ(sent<MSG_CG_MSG_GETPRIZEFLAG_C2G>(), 0u);
    // Runs until the game clock, which already counts the time at the launch screen, is just past
    // its second full minute.
    run(121 - static_cast<float>(g_dbGameTime));
    EXPECT_EQ(sent<MSG_CG_MSG_GETPRIZEFLAG_C2G>(), 1u);
    // Digits are year, month, day, hour and minute: 15 03 07 08 07, two minutes after the server's
    // 08:05. One minute either way is allowed.
    EXPECT_NEAR(GameView::singleton()->GetTimeNowYMDHM(), 1503070807, 1);
}

TEST_F(Session, AFrameAdvancesTimeThenDeliversTheNetworkThenTheBus) {
    enterWorld();
    constexpr uint32_t kProbe = 77;
    const double before = g_dbGameTime;
    double time = 0;
    uint32_t silver = 0;
    const auto look = [&](uint32_t, Object*) {
        time = g_dbGameTime;
        silver = player().GetSilverCoin();
        return true;
    };
    GNRegisterConsumerForMsg(this, look, kProbe);
    // Posted before the silver changes, yet the consumer must see the new amount: within one frame
    // the network is served before the bus.
    MyPostMessage(kProbe);
    role().silver = 4242;
    step();
    // The consumer refers to local variables of this test, so it must be gone before they are.
    GNRemoveConsumer(this);
    EXPECT_NEAR(time - before, 0.025, 1e-6);
    EXPECT_EQ(silver, 4242u);
}

TEST_F(Session, TheClientsCopyOfTheRoleFollowsTheServers) {
    // 513 needs both bytes of the word; a copy that lost one would read 1 or 512.
    role().value(eUSERWORDVAL_TYPE{35}) = 513;
    enterWorld();
    sandbox::Role& real = role();
    const auto expectSame = [&] {
        run(0.1F);
        EXPECT_EQ(player().GetRoleToken(), real.diamonds);
        EXPECT_EQ(player().GetRoleExecution(), real.stamina);
        EXPECT_EQ(player().GetWORDVAL(eUSERWORDVAL_TYPE{35}), real.wordValues[35]);
        EXPECT_EQ(player().GetDailyState(eDAILYSTATE_TYPE{35}), real.dailyStates[35]);
        EXPECT_EQ(player().GetOtherState(eOTHERSTATE_TYPE{35}), real.otherStates[35]);
        EXPECT_EQ(player().GetDWORDVAL(eUSERDWORDVAL_TYPE{71}), real.dwordValues[71]);
        EXPECT_EQ(player().GetItemManager()->GetAllItemSize(), real.bag.size());
        for (const auto& [id, number] : real.bag) EXPECT_EQ(player().GetItemManager()->GetItemNum(id), number) << id;
        // Leaves the lambda when the numbers differ, before the loop below reads heroes that the
        // client may not have.
        ASSERT_EQ(player().GetHeroListNum(), real.heroes.size());
        for (const auto& [id, hero] : real.heroes) {
            EXPECT_EQ(player().GetHeroInfoFormHeroListByID(id)->GetLevel(), hero.level) << id;
        }
    };
    expectSame();

    // Takes the first item out of the bag but keeps its key, so that the same item can be given
    // back later. The next line then changes the item that has become the first.
    const auto removed = real.bag.extract(real.bag.begin());
    ++real.bag.begin()->second;
    --real.heroes.begin()->second.level;
    real.diamonds -= 7;
    real.stamina = 33;
    real.dailyStates[35] = real.otherStates[35] = 9;
    // Too large for 16 bits, so a shortened copy would differ.
    real.dwordValues[71] = 70000;
    expectSame();
    real.bag[removed.key()] = 2;
    expectSame();
}

TEST_F(Session, ANewHeadIsKeptAndSavedWhateverScreensAreOpen) {
    enterWorld();
    constexpr uint32_t kHead = 205000;
    MSG_CG_CHAR_CHANGE_HEADCODE_G2C reply;
    reply.headCode = kHead;
    push(reply);
    EXPECT_EQ(player().GetRoleHead(), kHead);
    Account& account = *Account::singleton();
    // Clears the value in memory, so the one read back can only come from what was saved.
    account.setLocalHeadFlag(0);
    account.OnLoadRoleBaseConfig();
    EXPECT_EQ(account.getLocalHeadFlag(), kHead);
}

TEST_F(Session, HeroPushesCannotLeaveADanglingOrDoubledHero) {
    enterWorld();
    const size_t heroes = player().GetHeroListNum();
    const uint32_t owned = player().GetHeroTypeCodeFromHeroListByIndex(0);
    constexpr uint32_t kStranger = 301000;
    // A change to a hero the player does not own must not create it, and removing it must do
    // nothing.
    pushHero(SyncOperation::Changed, kStranger, 5);
    pushHero(SyncOperation::Removed, kStranger, 5);
    EXPECT_EQ(player().GetHeroListNum(), heroes);

    // Leaves the pushed hero as the only member, so the team must be empty once that hero is
    // removed.
    Team::singleton()->ClearTeamer(TEAM_TYPE::Attack);
    ASSERT_TRUE(Team::singleton()->AddTeamer(TEAM_TYPE::Attack, owned));
    // Adding an owned hero again must not make a second entry.
    pushHero(SyncOperation::Added, owned, 5);
    EXPECT_EQ(player().GetHeroListNum(), heroes);
    // The removal has to reach the team too, or the team would go on naming a hero that no longer
    // exists.
    pushHero(SyncOperation::Removed, owned, 5);
    EXPECT_EQ(player().GetHeroListNum(), heroes - 1);
    EXPECT_EQ(Team::singleton()->GetTeamerNum(TEAM_TYPE::Attack), 0u);
}

TEST_F(Session, StageRecordsSkipOtherBattlesAndKeepTheHighestStages) {
    newRole();
    enterWorld();
    BattleRecordManager& records = *player().GetBattleRecordManager();
    MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD list;
    list.count = 3;
    // The highest stage comes first and a lower one last, so the maximum cannot simply be the
    // latest record. 30001 belongs to neither of the two series and is skipped.
    push(list, StageRecordPacket{10103, 3}, StageRecordPacket{30001, 1}, StageRecordPacket{10102, 2});
    EXPECT_FALSE(records.FindBattleRecord(30001));
    EXPECT_EQ(records.GetMaxNormalBattleID(), 10103u);
    // No stage of this series is recorded yet; 20100 lies just below 20101, the one pushed further
    // down.
    EXPECT_EQ(records.GetMaxJingYingBattleID(), 20100u);
    list.count = 200;  // more than follow: the list is refused whole
    push(list, StageRecordPacket{10105, 3});
    EXPECT_FALSE(records.FindBattleRecord(10105));
    EXPECT_EQ(records.GetMaxNormalBattleID(), 10103u);

    // This message brings a single record. It raises the stars of 10102 from 2 to 3 while the
    // highest stage stays 10103.
    push(MSG_CG_BATTLERECORD_G2C(), StageRecordPacket{10102, 3});
    push(MSG_CG_BATTLERECORD_G2C(), StageRecordPacket{20101, 1});
    EXPECT_EQ(records.FindBattleRecord(10102)->GetStarLvl(), 3);
    EXPECT_EQ(records.GetMaxNormalBattleID(), 10103u);
    EXPECT_EQ(records.GetMaxJingYingBattleID(), 20101u);
}

}  // namespace
