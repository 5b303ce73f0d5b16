// The friend copy, fought beside a friend of the world's population.

#include "sandbox/features/FriendCopy.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/Social.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "sandbox/features/Friends.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

namespace {

// Plays the friend copy from the town's building to the end of a run, by touching the client's
// screens while the server's copy of the role is at hand. Each test makes a lender and a
// friendship before entering the world, then opens the copy and chooses the friend. Opening the
// stage list with a friend chosen starts a run, and a won stage moves it on. The checks compare
// three places that must agree: what the screen says, what the client's singletons hold and what
// the server's role stores.
constexpr const char* kScreen = "FriendCopyView";
constexpr const char* kStages = "FriendCopyGuanKaMgrView";
constexpr const char* kStage = "FriendCopyGuanKaCellView";
constexpr int kBuildingFriendCopy = 13829;
enum ScreenTag {
    kFriendFightValue = 15843,
    kFriendName = 15851,
    kHint = 15957,
    kChallengesLeft = 15924,
    // One button with two jobs: with no challenge left it offers to buy one, with a challenge left
    // it resets the run.
    kResetOrBuy = 16106,
    kPrize = 15919,
    kOpenStages = 15921,
    kRules = 15913,
    kNoFriends = 16177,
};
enum RowTag { kChoose = 4223 };
// Tags are looked up inside a named view, so kSweep may share 15919 with kPrize. The first two are
// sought in the stage list itself, the other three in its rows, where an index picks the row.
enum StageTag { kSweep = 15919, kHighestPassed = 16061, kLocked = 15956, kPassed = 16098, kFriendFirst = 16087 };
enum PrizeTag { kPrizeDiamonds = 16302, kPrizeSilver = 16305, kPrizeHint = 16306 };
constexpr int kLeaveWin = 6;
constexpr int kTitleBack = 61;
constexpr float kWholeBattle = 180;

// Three journeys share this fixture: a whole stage, the buying of challenges, and the turn of the
// day.
class FriendCopy : public testing_support::InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        // The level shows up again in the fight: stage 1 is entered with the id
        // FriendCopyStageId(1) + 25, so changing it here breaks that check.
        role().level = 25;
        // The copy has a line-up of its own; it takes over the attack heroes so that the player
        // has an army to send.
        role().lineUps[TEAM_TYPE::FriendCopy] = role().lineUps[TEAM_TYPE::Attack];
    }

    // A friend whose five heroes are new to the game: they fall to the first stage.
    sandbox::Role& lender() {
        // The stage test later logs in with this same name and password to collect the prize, so
        // both places must change together.
        sandbox::Role& lending = server().prepareRole("lender", "lender1");
        constexpr uint32_t kHeroes[] = {201000, 202000, 203000, 204000, 205000};
        // Emptied first, so that no hero the prepared role already had stays in a slot beside the
        // five.
        lending.lineUps[TEAM_TYPE::Attack] = {};
        for (size_t slot = 0; slot < std::size(kHeroes); ++slot) {
            lending.heroes[kHeroes[slot]] = sandbox::HeroState{};
            lending.lineUps[TEAM_TYPE::Attack][slot] = kHeroes[slot];
        }
        return lending;
    }

    // The base class is named outright because this one-argument version hides its two-argument
    // one.
    void befriend(sandbox::Role& other) { InWorld::befriend(role(), other); }

    void openFriendCopy() {
        // Brings the building between x 130 and 1000 before it is touched, measuring again after
        // each drag. Eight drags at most in either direction keep a town that does not move from
        // looping for ever.
        for (int drags = 0; drags < 8 && drive::centreOf(widget("HomePageView", kBuildingFriendCopy)).x > 1000; ++drags)
            drag(800, 560, 500, 560);
        for (int drags = 0; drags < 8 && drive::centreOf(widget("HomePageView", kBuildingFriendCopy)).x < 130; ++drags)
            drag(400, 560, 700, 560);
        tap("HomePageView", kBuildingFriendCopy);
        wait(kScreen);
        run(0.5F);
    }

    // Reads the server's value, not the client's, so a check with it proves that the server took
    // the step.
    uint8_t other(eOTHERSTATE_TYPE index) { return role().value(index); }
};

// The friend's weak army goes in first and falls, and the player's own army finishes the same
// enemies. Afterwards the lender collects its prize and then ends the friendship, which must clear
// the choice on the player's side.
TEST_F(FriendCopy, AStageIsWonBesideAFriendWhoseArmyFallsFirst) {
    sandbox::Role& friendB = lender();
    befriend(friendB);
    enterWorld();
    openFriendCopy();
    EXPECT_EQ(text(kScreen, kHint), GetMSG(10908));
    EXPECT_FALSE(widget(kScreen, kNoFriends).isShowing());

    // Without a friend chosen the stages stay shut.
    tap(kScreen, kOpenStages);
    waitText(GetMSG(10848));

    tap("SocialCellInCopyView", kChoose);
    waitUntil("the friend's line-up", [&] { return text(kScreen, kFriendName) == friendB.name; });
    EXPECT_EQ(text(kScreen, kFriendFightValue),
              std::to_string(Scene::singleton()->Choices().helper->GetFriendFightValue()));
    EXPECT_GT(Scene::singleton()->Choices().helper->GetFriendFightValue(), 0u);
    EXPECT_EQ(count("HeroHeadView"), 10u) << "five of the player's own, five of the friend's";
    waitGone("FloatMsgView");
    shot("friendcopy");

    // A touch on the row shows the friend's line-up; any touch closes it.
    tapInstance("SocialCellInCopyView");
    wait("FriendTeamInfoView");
    EXPECT_EQ(text("FriendTeamInfoView", 2), friendB.name);
    // The ten heads of the screen below still count, and the pop-up adds the friend's five.
    EXPECT_EQ(count("HeroHeadView"), 15u);
    run(0.5F);  // the pop-up's opening, to its end
    shot("friendcopy-lineup");
    tap("FriendTeamInfoView", 2);
    waitGone("FriendTeamInfoView");

    tap(kScreen, kRules);
    wait("FriendCopyRuleView");
    EXPECT_TRUE(sees(std::string(ParserManager::singleton()->Get_RES_FRIENDCOPY_RULE_Data(0)->text)));
    shot("friendcopy-rules");
    tap("FriendCopyRuleView", 2);
    waitGone("FriendCopyRuleView");

    tap(kScreen, kOpenStages);
    wait(kStages);
    run(0.5F);
    // No fight has begun yet: opening the list alone sets the run to stage 1 and marks the
    // friend's army as having served.
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyStage), 1);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyAttempts), 2);
    EXPECT_TRUE(role().state<sandbox::Friendships>().armyServed.contains(friendB.id));
    EXPECT_FALSE(widget(kStage, kLocked).isShowing());
    EXPECT_TRUE(widget(kStage, kLocked, 1).isShowing());
    waitGone("FloatMsgView");
    shot("friendcopy-stages");

    const uint32_t stamina = role().stamina;
    tap(kStage, kFriendFirst);
    wait("FightSceneView");
    // Stops the test here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_EQ(server().requests<MSG_CG_SCENE_ENTER_C2G>().size(), 1u);
    // The unary plus turns a small integer type into int, so a failure prints a number and not a
    // character.
    EXPECT_EQ(+server().requests<MSG_CG_SCENE_ENTER_C2G>().back().friendFirst, 1);
    EXPECT_EQ(+server().requests<MSG_CG_SCENE_ENTER_C2G>().back().fightId, FriendCopyStageId(1) + 25);
    EXPECT_EQ(Scene::singleton()->getArmyTypeFirstFireInFriendCopy(), 1);
    wait("FriendArmyFightingLoseView", kWholeBattle);
    // The enemies that beat the friend's army stay for the second.
    std::vector<uint32_t> left;
    for (const MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy))
        left.push_back(enemy->getCurHP());
    // Two empty lists would be equal and the comparison below would prove nothing.
    ASSERT_FALSE(left.empty());
    run(0.5F);
    shot("friendcopy-first-army-fallen");
    tap("FriendArmyFightingLoseView", 16275);
    waitGone("FriendArmyFightingLoseView");
    // Read as soon as the notice is gone, before the second army's blows change the numbers.
    // Count, order and health must all match what the first army left.
    std::vector<uint32_t> facing;
    for (const MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy))
        facing.push_back(enemy->getCurHP());
    EXPECT_EQ(facing, left);
    wait("FightWinView", kWholeBattle);
    tap("FightWinView", kLeaveWin);
    wait(kStages, 30);
    run(1);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyBestStage), 1);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyStage), 2);
    // A won stage leaves the player with five more stamina than before the fight.
    EXPECT_EQ(role().stamina, stamina + 5);
    EXPECT_EQ(Player::singleton()->GetRoleExecution(), role().stamina);
    EXPECT_EQ(text(kStages, kHighestPassed), "1");
    EXPECT_TRUE(widget(kStage, kPassed).isShowing());
    EXPECT_FALSE(widget(kStage, kLocked, 1).isShowing());

    // The friend earned its prize for lending its heroes.
    testing_support::WireClient lending(server());
    lending.enter("lender", "lender1");
    EXPECT_THAT(lending.ask(MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_C2G{}), testing::HasSubstr("14/42"));
    EXPECT_EQ(+lending.last<MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C>()->diamonds, 2u);
    EXPECT_EQ(+lending.last<MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C>()->silver, 2000u);

    // Changing friends during the run is refused.
    tap("TitleUILayer", kTitleBack);
    wait(kScreen);
    tap("SocialCellInCopyView", kChoose);
    waitText(GetMSG(10849));

    // The friend ends the friendship: the copy forgets it.
    EXPECT_THAT(lending.ask(MSG_CG_SOCIAL_DEL_C2G{{}, role().id}), testing::HasSubstr("14/12"));
    // The player touched nothing: the client drops its friend because of what the lender did.
    waitUntil("the friend forgotten", [] { return GetFriend() == nullptr; });
    run(3);
    tap(kScreen, kOpenStages);
    waitText(GetMSG(10848));

    // Back, back reaches the town.
    tap("TitleUILayer", kTitleBack);
    waitGone(kScreen);
    EXPECT_TRUE(isShowing("HomePageView"));
}

// Climbs from VIP 1 to 2 to 4 with no challenges left, so each step shows what the level allows:
// no purchase, one, then a second.
TEST_F(FriendCopy, ChallengesAreBoughtWithinTheVipAllowanceAndAResetEndsTheRun) {
    befriend(lender());
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 0;
    role().raiseVipTo(1);
    role().value(eOTHERSTATE_TYPE::FriendCopyAttempts) = 0;
    // Dates the zero to today, so that it stands for challenges already spent and not for an
    // earlier day's count.
    role().state<sandbox::FriendCopyState>().day = server().world().today();
    const uint32_t diamonds = role().diamonds;
    enterWorld();
    openFriendCopy();
    EXPECT_EQ(text(kScreen, kChallengesLeft), "0");
    tap("SocialCellInCopyView", kChoose);
    waitUntil("the chosen friend", [] { return GetFriend() != nullptr; });

    // VIP 1 may not buy, though the stage list is refused for want of challenges.
    tap(kScreen, kOpenStages);
    waitText(GetMSG(10144));
    // The same touch does bring up the question at VIP 2, so its absence here is the VIP rule at
    // work.
    EXPECT_FALSE(isShowing("ComnPopView"));
    run(3);
    tap(kScreen, kResetOrBuy);
    waitText(GetMSG(11130));

    // At VIP 2 one challenge a day may be bought, for 50 diamonds.
    role().raiseVipTo(2);
    run(3);
    tap(kScreen, kOpenStages);
    waitText(GetMSG(10144));
    wait("ComnPopView");
    EXPECT_TRUE(sees(FormatMSG(10841, 50, 0)));
    waitGone("FloatMsgView");  // the spent challenges' tip, over the question
    shot("friendcopy-buy");
    tapText(GetMSG(10021));
    waitUntil("the challenge bought", [&] { return text(kScreen, kChallengesLeft) == "1"; });
    EXPECT_EQ(role().diamonds, diamonds - 50);
    EXPECT_EQ(Player::singleton()->GetRoleToken(), role().diamonds);

    // It starts a run; a sweep needs VIP 8.
    tap(kScreen, kOpenStages);
    wait(kStages);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyStage), 1);
    tap(kStages, kSweep);
    waitText(GetMSG(10863));
    tap("TitleUILayer", kTitleBack);
    wait(kScreen);
    run(3);
    // Starting the run used up the bought challenge, so the button buys again, and the day's one
    // purchase is already made.
    tap(kScreen, kResetOrBuy);
    waitText(FormatMSG(10843, 1, 1));

    // Nobody has fought beside this player's heroes: the prize is only its hint.
    tap(kScreen, kPrize);
    wait("FriendArmyPrizeView");
    EXPECT_TRUE(widget("FriendArmyPrizeView", kPrizeHint).isShowing());
    EXPECT_FALSE(widget("FriendArmyPrizeView", kPrizeDiamonds).isShowing());
    waitGone("FloatMsgView");  // the refused purchase's tip
    shot("friendcopy-prize");
    tap("FriendArmyPrizeView", 16275);
    waitGone("FriendArmyPrizeView");

    // At VIP 4 a second one costs the next price; with a challenge left the button resets the run.
    role().raiseVipTo(4);
    tap(kScreen, kPrize);
    wait("FriendArmyPrizeView");
    tap("FriendArmyPrizeView", 16275);
    waitGone("FriendArmyPrizeView");
    tap(kScreen, kResetOrBuy);
    wait("ComnPopView");
    tapText(GetMSG(10021));
    waitUntil("the second challenge", [&] { return text(kScreen, kChallengesLeft) == "1"; });
    // Both purchases together: 50 for the first and 100 for the second.
    EXPECT_EQ(role().diamonds, diamonds - 150);
    tap(kScreen, kResetOrBuy);
    waitText(GetMSG(10844));
    tapText(GetMSG(10021));
    waitUntil("the run ended", [] { return GetFriend() == nullptr; });
    // A reset clears the stage as well as the friend, and the screen returns to its opening hint.
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyStage), 0);
    EXPECT_EQ(text(kScreen, kHint), GetMSG(10908));
}

TEST_F(FriendCopy, AFriendWhoServedYesterdayMayBeChosenAgainOnceTheDayHasTurned) {
    sandbox::Role& friendB = lender();
    befriend(friendB);
    // Written straight into the server's state, in place of playing a run with this friend first.
    role().state<sandbox::Friendships>().armyServed.insert(friendB.id);
    enterWorld();
    openFriendCopy();
    tap("SocialCellInCopyView", kChoose);
    waitText(GetMSG(10851));
    EXPECT_EQ(GetFriend(), nullptr);

    constexpr int64_t kDay = 24 * 3600;
    // Time since the last turn of the day. If that was three hours ago, it is 10800, and the skip
    // is 86400 - 10800 + 60 = 75660: one minute past the next turn.
    const int64_t sinceFive = (server().world().now() - sandbox::World::kDayStartsAtHour * 3600) % kDay;
    skipTime(kDay - sinceFive + 60);
    run(2);
    tap("SocialCellInCopyView", kChoose);
    // The choice is empty until the server has answered, so it is tested for null before its id is
    // read.
    waitUntil("the friend's line-up", [&] { return GetFriend() && GetFriend()->GetRoleID() == friendB.id; });
}

}  // namespace
