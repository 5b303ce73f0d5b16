// The friend copy, fought beside a friend of the world's population.

#include "Common/Msg.h"
#include "Data/GetMSG.h"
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
#include "tools/drive/Sight.h"

namespace {

constexpr const char* kScreen = "FriendCopyView";
constexpr const char* kStages = "FriendCopyGuanKaMgrView";
constexpr const char* kStage = "FriendCopyGuanKaCellView";
constexpr int kBuildingFriendCopy = 13829;
enum ScreenTag {
    kFriendFightValue = 15843,
    kFriendName = 15851,
    kHint = 15957,
    kChallengesLeft = 15924,
    kResetOrBuy = 16106,
    kPrize = 15919,
    kOpenStages = 15921,
    kNoFriends = 16177,
};
enum RowTag { kChoose = 4223 };
enum StageTag { kSweep = 15919, kHighestPassed = 16061, kLocked = 15956, kPassed = 16098, kFriendFirst = 16087 };
enum PrizeTag { kPrizeDiamonds = 16302, kPrizeSilver = 16305, kPrizeHint = 16306 };
constexpr int kLeaveWin = 6;
constexpr int kTitleBack = 61;
constexpr float kWholeBattle = 180;

class FriendCopy : public testing_support::InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        role().level = 25;
        role().lineUps[TEAM_TYPE::FriendCopy] = role().lineUps[TEAM_TYPE::Attack];
    }

    // A friend whose five heroes are new to the game: they fall to the first stage.
    sandbox::Role& lender() {
        sandbox::Role& lending = server().prepareRole("lender", "lender1");
        constexpr uint32_t kHeroes[] = {201000, 202000, 203000, 204000, 205000};
        lending.lineUps[TEAM_TYPE::Attack] = {};
        for (size_t slot = 0; slot < std::size(kHeroes); ++slot) {
            lending.heroes[kHeroes[slot]] = sandbox::HeroState{};
            lending.lineUps[TEAM_TYPE::Attack][slot] = kHeroes[slot];
        }
        return lending;
    }

    void befriend(sandbox::Role& other) {
        role().state<sandbox::Friendships>().friends.insert(other.id);
        other.state<sandbox::Friendships>().friends.insert(role().id);
    }

    void openFriendCopy() {
        for (int drags = 0; drags < 8 && drive::centreOf(widget("HomePageView", kBuildingFriendCopy)).x > 1000; ++drags)
            drag(800, 560, 500, 560);
        for (int drags = 0; drags < 8 && drive::centreOf(widget("HomePageView", kBuildingFriendCopy)).x < 130; ++drags)
            drag(400, 560, 700, 560);
        tap("HomePageView", kBuildingFriendCopy);
        wait(kScreen);
        run(0.5F);
    }

    uint8_t other(eOTHERSTATE_TYPE index) { return role().value(index); }
};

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
    shot("friendcopy");

    tap(kScreen, kOpenStages);
    wait(kStages);
    run(0.5F);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyStage), 1);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::FriendCopyAttempts), 2);
    EXPECT_TRUE(role().state<sandbox::Friendships>().armyServed.contains(friendB.id));
    EXPECT_FALSE(widget(kStage, kLocked).isShowing());
    EXPECT_TRUE(widget(kStage, kLocked, 1).isShowing());
    shot("friendcopy-stages");

    const uint32_t stamina = role().stamina;
    tap(kStage, kFriendFirst);
    wait("FightSceneView");
    ASSERT_EQ(server().requests<MSG_CG_SCENE_ENTER_C2G>().size(), 1u);
    EXPECT_EQ(+server().requests<MSG_CG_SCENE_ENTER_C2G>().back().friendFirst, 1);
    EXPECT_EQ(+server().requests<MSG_CG_SCENE_ENTER_C2G>().back().fightId, FriendCopyStageId(1) + 25);
    EXPECT_EQ(Scene::singleton()->getArmyTypeFirstFireInFriendCopy(), 1);
    wait("FriendArmyFightingLoseView", kWholeBattle);
    // The enemies that beat the friend's army stay for the second.
    std::vector<uint32_t> left;
    for (const MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy)) left.push_back(enemy->getCurHP());
    ASSERT_FALSE(left.empty());
    shot("friendcopy-first-army-fallen");
    tap("FriendArmyFightingLoseView", 16275);
    waitGone("FriendArmyFightingLoseView");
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
    EXPECT_EQ(role().stamina, stamina + 5);
    EXPECT_EQ(Player::singleton()->GetRoleExecution(), role().stamina);
    EXPECT_EQ(text(kStages, kHighestPassed), "1");
    EXPECT_TRUE(widget(kStage, kPassed).isShowing());
    EXPECT_FALSE(widget(kStage, kLocked, 1).isShowing());

    // Changing friends during the run is refused; back, back reaches the town.
    tap("TitleUILayer", kTitleBack);
    wait(kScreen);
    tap("SocialCellInCopyView", kChoose);
    waitText(GetMSG(10849));
    tap("TitleUILayer", kTitleBack);
    waitGone(kScreen);
    EXPECT_TRUE(isShowing("HomePageView"));
}

}  // namespace
