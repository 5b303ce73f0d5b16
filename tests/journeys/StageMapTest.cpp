/*
 * Plays the campaign map through real touches and checks what the screens then show: which stage
 * is lit, which stages open, and how fights, sweeps, tickets and chapter turns go. Two sets of
 * state run side by side: role() is the sandbox server's record, Player::singleton() the client's
 * copy. A test usually shapes the role first, then calls openMap, touches stages and buttons, and
 * compares both sides. A change made to the role while the map is open needs a push or some run
 * time before the client is expected to follow.
 */
#include "Data/GetMSG.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/Sweep.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Model/Stage/Campaign.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideStep.h"
#include "View/Home/TownBuildings.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/BattleMapView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {

constexpr const char* kMap = "BattleManagerView";
constexpr const char* kInfo = "FightInfoView";

// A tag means something only together with its view: 14 is the elite button on the map and the
// fight button on the stage's info.
enum MapTag { kElite = 14, kPrevious = 15, kNext = 16, kChapterTitle = 122 };
enum InfoTag { kName = 11, kFight = 14, kFightsLeft = 132, kReset = 1321, kTickets = 1352, kSweep = 1353 };
enum : int { kSweepMany = 1354, kSweepManyCaption = 5452, kTrialHint = 138 };
enum BuyTag { kMore = 22, kCost = 26, kBuy = 31 };
enum : int {
    kCloseResults = 12,
    kResultList = 20,
    kBackButton = 61,
    kLineUpBack = 4,
    kLineUpFight = 27,
    kLeaveWin = 6
};

class StageMap : public testing_support::InWorld {
protected:
    // The normal campaign, with three stars each.
    void clearUpTo(uint32_t lastStage) {
        // The role may already hold wins, so they go first. Ids compare as plain numbers: with
        // 10106 as the last stage, 10107 and the elite 20103 stay unwon.
        role().stages.clear();
        for (const auto& stage : role().tables().battle()) {
            if (stage.id <= lastStage) role().stages[stage.id].stars = 3;
        }
    }

    void openMap() {
        enterWorld();
        tap("HomePageView", kBuildingBattle);
        wait(kMap);
    }

    // A touch where the table puts the stage.
    void tapStage(uint32_t stageId) {
        run(1);
        // The table counts y from the opposite edge to the touch, over a height of 640, so a mapY
        // of 100 is touched at 540.
        tap(FindStage(stageId)->mapX, 640 - FindStage(stageId)->mapY);
    }

    // One button serves every screen here: from a stage's info the first touch returns to the map
    // and the second leaves it. It does not wait, so a caller that needs the screen gone must wait
    // itself.
    void goBack() { tap("PlayerHeadView", kBackButton); }

    void closeSweepResults() {
        waitText("Sweep complete");
        run(1.1F);
        tap("SweepResultView", kCloseResults);
    }

    // What the server sends when a stage has been won.
    void pushWin(uint32_t stageId) {
        // The record goes first because the message is built from it; in the other order the
        // client would be sent the old stars.
        role().stages[stageId].stars = 3;
        role().send(MessageBuilder(MSG_CG_BATTLERECORD_G2C()).Append(role().stageRecord(stageId)).Bytes());
        run(1);
    }

    // Adds up the guide stages of the map pages, so the result is a stage id only while at most
    // one page lights a stage. With nothing lit it is 0.
    static uint32_t litStage() {
        uint32_t lit = 0;
        for (Node* map : drive::findByClass("BattleMapView")) lit += static_cast<BattleMapView*>(map)->getGuideStage();
        return lit;
    }

    // The lit stage's button, picture and number, is drawn over its glow.
    static bool litStageIsReadable() {
        for (Node* glow : drive::findByClass("LightObjectView")) {
            // The glow and the stage's button share a parent, where the button is found by its
            // stage number as the tag. Equal z-orders do not count as readable.
            const Node* button = glow->getParent()->getChildByTag(Campaign::NumberOf(litStage()));
            if (button && button->getZOrder() > glow->getZOrder()) return true;
        }
        return false;
    }
};

TEST_F(StageMap, TheFirstStageIsWonByTouchAndCountsOnce) {
    constexpr uint32_t kBarley = 212000;
    // Checked right after the fight and again in the second run, so a win that is lost or counted
    // twice on entering again shows up.
    const auto expectOneWin = [&] {
        const Player& player = *Player::singleton();
        const Hero* barley = player.GetHeroInfoFormHeroListByID(kBarley);
        // The unary plus promotes the level to int, to match the 1 it is compared with.
        EXPECT_EQ(std::pair(+player.GetRoleLevel(), player.GetRoleExp()), std::pair(1, 6U));
        EXPECT_EQ(barley->GetLevel(), role().heroes[kBarley].level);
        EXPECT_EQ(barley->GetExp(), role().heroes[kBarley].exp);
        // A hero at level 1 without experience adds up to exactly 1, so this fails if client and
        // server merely agree that nothing was gained.
        EXPECT_GT(barley->GetLevel() + barley->GetExp(), 1U);
        EXPECT_EQ(litStage(), 10102U);
        EXPECT_EQ(count("BattleRecordView"), 1U);
    };
    earlierRun([&] {
        sandbox::Role& rookie = newRole();
        rookie.lineUps[TEAM_TYPE::Attack] = {kBarley, 205000, 225000};
        for (const uint32_t heroId : rookie.lineUps[TEAM_TYPE::Attack]) {
            // A line-up can name heroes the role does not own, so the missing ones are granted
            // before the world is entered.
            if (!rookie.findHero(heroId)) rookie.grant(heroId);
        }
        openMap();
        tapStage(10101);
        tap(kInfo, kFight);
        // Leaves the line-up once and comes in again, so the fight starts after a trip back.
        tap("TeamInfoView", kLineUpBack);
        tap(kInfo, kFight);
        // Forgets what was sent so far, so that the exit counts below belong to this fight alone.
        server().clearRequests();
        tap("TeamInfoView", kLineUpFight);
        wait("DialogView");
        while (isShowing("DialogView")) tap(568, 320);
        // Runs for waves 1 and 2: the marker is touched twice, and the wave after that ends in the
        // win screen.
        for (int wave = 1; wave < 3; ++wave) {
            waitUntil(
                "the marker", [this] { return widget("FightSceneView", FightTag::kGo).isShowing(); }, 90);
            tap("FightSceneView", FightTag::kGo);
        }
        wait("FightWinView", 90);
        run(2.1F);
        // Leaving takes two messages: the first has gone out once the win screen is up, the second
        // must wait until the player touches the button to leave.
        EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_C2G>().size(), 1U);
        EXPECT_THAT(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>(), testing::IsEmpty());
        tap("FightWinView", kLeaveWin);
        // Both must be gone, or the map would be checked while the loading screen still covers it.
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
        EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>().size(), 1U);
        expectOneWin();
        shot("stage-map-first-win");

        tapStage(10102);
        wait("DialogView");
        shot("stage-map-dialogue");
        while (isShowing("DialogView")) tap(568, 320);
        EXPECT_EQ(text(kInfo, kName), "Turnip Field");
        EXPECT_FALSE(widget(kInfo, kTrialHint).isShowing()) << "only the stages of the day's trials say so";
        shot("stage-info-one-time");
        goBack();
        goBack();
        waitGone(kMap);
    });
    // The second run enters afresh, and what it shows must equal what the first run ended with.
    newRole();
    openMap();
    expectOneWin();
}

TEST_F(StageMap, TheGuideGivesItsTipAndLeadsToTheEliteStages) {
    clearUpTo(10106);
    role().level = 11;
    // Both guides are set back to 0 before the map opens, so that their messages come up one after
    // the other.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_6STATGE_TIPS, 0);
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_JINGYING, 0);
    openMap();
    waitText("Elite stages are open");
    run(1);
    shot("stage-map-guide");
    tap(1052, 597);
    waitText("Stuck on a stage?");
    // An elite id here means the guide has moved the player from the normal campaign to the elite
    // one.
    EXPECT_EQ(litStage(), 20103U);
    tap(568, 200);
    waitGone("NewbieGuideUI");
    EXPECT_TRUE(isShowing(kMap));
}

TEST_F(StageMap, OnlyStagesInReachOpen) {
    clearUpTo(10105);
    role().level = 4;
    // Fewer than three stars still count as won, so the lit stage stays 10106, but they are too
    // few for a sweep.
    role().stages[10103].stars = 2;
    role().stages[10104].stars = 1;
    openMap();
    EXPECT_EQ(litStage(), 10106U);
    run(0.5F);
    shot("stage-map-1");

    // 10102 is already won and does not open again; 10107 and 10108 lie beyond the lit 10106.
    for (const uint32_t closed : {10102, 10107, 10108}) {
        tapStage(closed);
        EXPECT_FALSE(isShowing(kInfo) || isShowing("DialogView")) << closed;
    }
    // The lookup gives a plain node, and only a Widget can say whether it takes touches.
    EXPECT_FALSE(static_cast<Widget&>(widget(kMap, kElite)).isTouchEnabled());

    tapStage(10103);
    EXPECT_EQ(text(kInfo, kName), "Toll Bridge");
    EXPECT_FALSE(widget(kInfo, kSweep).isShowing()) << "two stars are too few to sweep";
    shot("stage-info");
    for (const auto& [icon, nth, tip, name] : {std::tuple("HeroHeadView", 2, "TipsView1", "stage-info-boss-tip"),
                                               std::tuple("ItemView", 1, "TipsView2", "stage-info-drop-tip")}) {
        // The callback runs while the finger is still down, the only time the tip may show; the
        // check after it runs with the finger lifted.
        holdInstance(
            icon,
            [&] {
                run(0.3F);
                EXPECT_TRUE(isShowing(tip)) << name;
                shot(name);
            },
            nth);
        EXPECT_FALSE(isShowing(tip)) << "the tip goes with the finger";
    }
    goBack();

    tapStage(10106);
    wait("DialogView");
    while (isShowing("DialogView")) tap(568, 320);
    // Taken away only now, with the stage's info already open; the short run lets the client learn
    // of it before the touch on the fight button.
    role().stamina = 5;
    run(0.2F);
    tap(kInfo, kFight);
    EXPECT_TRUE(sees("Not enough stamina."));
    EXPECT_FALSE(isShowing("TeamInfoView"));
}

TEST_F(StageMap, ClearingAChapterTurnsThePageAndTheLastStageLocksNothing) {
    clearUpTo(10111);
    role().level = 5;
    openMap();
    EXPECT_FALSE(widget(kMap, kNext).isVisible());
    // 10112 is the chapter's last stage, so this one win must turn the page and light 10201.
    pushWin(10112);
    EXPECT_EQ(text(kMap, kChapterTitle), "Chapter II: Mistfen Marsh");
    EXPECT_EQ(litStage(), 10201U);
    EXPECT_TRUE(litStageIsReadable());
    shot("stage-map-2");

    // Every stage of the second chapter is won, yet level 5 still keeps the third one shut: the
    // wins alone are not enough.
    for (uint32_t stage = 10201; stage <= 10212; ++stage) pushWin(stage);
    tap(kMap, kNext);
    EXPECT_TRUE(sees("This chapter opens at level 10."));
    role().level = 20;
    // Gives the new level time to reach the client before the button is tried again.
    run(3);
    tap(kMap, kNext);
    waitText("Chapter III: The Sky Stair");

    for (uint32_t stage = 10301; stage <= 10312; ++stage) {
        pushWin(stage);
        if (stage == 10307) shot("stage-map-3");
    }
    // With the last stage won nothing is left to light, but won stages such as 10309 must still
    // open.
    EXPECT_EQ(litStage(), 0U);
    tapStage(10309);
    EXPECT_EQ(text(kInfo, kName), "Moon Garden");
    goBack();

    drag(480, 120, 900, 120);
    waitText("Chapter II:");
    goBack();
    tap("HomePageView", kBuildingBattle);
    EXPECT_EQ(text(kMap, kChapterTitle), "Chapter II: Mistfen Marsh") << "the page is remembered";
}

TEST_F(StageMap, TheEliteCampaignKeepsBehindTheNormalOne) {
    enterWorld();
    // An elite stage follows once the normal stage with the same last four digits is won. After
    // 20103, a normal 10106 gives 20106, while 10105 keeps 20103. The first row offers 20103 with
    // nothing won, and the last has no stage left and gives 0.
    const struct {
        uint32_t normal, elite, next;
    } cases[] = {{10100, 20100, 20103}, {10106, 20103, 20106}, {10105, 20103, 20103}, {10111, 20109, 20109},
                 {10202, 20112, 20112}, {10203, 20112, 20203}, {10312, 20312, 0}};
    for (const auto& [normal, elite, next] : cases) {
        // Written straight into the client's records, so these cases need neither a map nor a word
        // from the server.
        Player::singleton()->GetBattleRecordManager()->SetMaxNormalBattleID(normal);
        Player::singleton()->GetBattleRecordManager()->SetMaxJingYingBattleID(elite);
        EXPECT_EQ(Campaign(BATTLE_FILTER_TYPE::Elite).GetTheNextBattleID(), next) << normal << " " << elite;
    }
}

TEST_F(StageMap, BuysTicketsAndSweepsARowASecond) {
    clearUpTo(10103);
    role().level = 3;  // 13 experience to the next level, and a sweep brings 6
    role().exp = 0;
    // Without tickets the sweep button opens the shop instead of sweeping.
    role().value(eUSERWORDVAL_TYPE::Sweeps) = 0;
    const uint32_t diamonds = role().diamonds;
    openMap();
    tapStage(10101);
    tap(kInfo, kSweep);
    // The shop starts at one ticket; two touches make three, at one diamond each.
    for (int more = 0; more < 2; ++more) tap("SweepBuyView", kMore);
    EXPECT_EQ(text("SweepBuyView", kCost), "3");
    shot("sweep-buy");
    tap("SweepBuyView", kBuy);
    waitGone("SweepBuyView");
    EXPECT_EQ(Player::singleton()->GetRoleToken(), diamonds - 3);
    EXPECT_EQ(text(kInfo, kSweepManyCaption), "Sweep x3");

    tap(kInfo, kSweepMany);
    run(0.4F);
    // Three sweeps make four rows. Each pass waits 0.85 seconds on top of what the touch takes, so
    // the next count meets one more row.
    for (size_t rows = 1; rows <= 4; ++rows) {
        EXPECT_EQ(static_cast<ListView&>(widget("SweepResultView", kResultList)).getChildWidgets().size(), rows);
        tap(60, 60);  // the back button lies there, under the list
        EXPECT_TRUE(isShowing("SweepResultView") && isShowing(kInfo));
        run(0.85F);
    }
    // The level-up is held back until the results are closed, so it does not cover the list.
    EXPECT_FALSE(isShowing("PlayerUpgrade"));
    closeSweepResults();
    wait("PlayerUpgrade");
    // Three sweeps bring 18 experience and the level needs 13, so the role rises exactly one
    // level.
    EXPECT_EQ(Player::singleton()->GetRoleLevel(), 4);
    EXPECT_EQ(text(kInfo, kTickets), "0");
}

TEST_F(StageMap, AnEliteStageStopsAtItsLimitUntilReset) {
    openMap();
    tap(kMap, kElite);
    tap(kMap, kPrevious);
    waitText("Chapter I:");
    shot("stage-map-elite");
    tapStage(20103);
    EXPECT_EQ(text(kInfo, kFightsLeft), "3/3");
    tap(kInfo, kSweepMany);
    waitText("Sweep complete");
    run(1);
    shot("sweep-results");
    closeSweepResults();
    EXPECT_EQ(text(kInfo, kFightsLeft), "0/3");
    shot("stage-info-elite");

    // The sweep above sent a request of its own, which would spoil the check for none below.
    server().clearRequests();
    // The tags come from different enums, and the plus turns them into ints so that the list has
    // one type.
    for (const int tag : {+kFight, +kSweep, +kSweepMany}) {
        tap(kInfo, tag);
        EXPECT_TRUE(sees("No attempts left")) << tag;
        // Otherwise the message left by one button could pass for the answer to the next.
        waitGone("FloatMsgView");
    }
    EXPECT_THAT(server().requests<MSG_CG_SCENE_SWEEP_C2G>(), testing::IsEmpty());

    const uint32_t diamonds = role().diamonds;
    tap(kInfo, kReset);
    tapText("OK");
    waitText("3/3");
    // Only the fact that a reset costs diamonds is checked, not its price.
    EXPECT_LT(Player::singleton()->GetRoleToken(), diamonds);
    tap(kInfo, kSweep);
    waitText("2/3");
}

TEST_F(StageMap, ARefusedSweepEndsItsWaitAtOnce) {
    openMap();
    tap(kMap, kElite);
    tap(kMap, kPrevious);
    waitText("Chapter I:");
    tapStage(20103);
    // Changed on the server alone: the client still believes in three stars and sends the sweep,
    // which the server must refuse.
    role().stages[20103].stars = 2;  // the server knows better
    tap(kInfo, kSweepMany);
    run(1);
    EXPECT_EQ(server().requests<MSG_CG_SCENE_SWEEP_C2G>().size(), 1U);
    // The refusal itself has to end the waiting, within the one second run above, and no attempt
    // may be spent.
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_FALSE(sees(GetMSG(90003)));
    EXPECT_EQ(text(kInfo, kFightsLeft), "3/3");
}

TEST_F(StageMap, ASweepReplyIsBoundedByItsLength) {
    openMap();
    OpenBattleMgrView(10104, true);
    EXPECT_EQ(litStage(), 10104U);
    tapStage(10104);
    // A reply whose count promises more entries than it holds is refused whole; the stage's own screen stays.
    MessageBuilder promising(MSG_CG_SCENE_SWEEP_G2C{.count = 60000});
    // One entry against the 60000 promised.
    promising.Append(SweepEntry{1000001, 2});
    server().push(promising.Bytes());
    run(1);
    EXPECT_FALSE(isShowing("SweepResultView"));
    MessageBuilder reply(MSG_CG_SCENE_SWEEP_G2C{.count = 9});
    // Seven items and the two experience entries below make up the nine that the count promises.
    for (uint32_t itemId = 1000001; itemId <= 1000007; ++itemId) reply.Append(SweepEntry{itemId, 2});
    reply.Append(SweepEntry{ItemId::kRoleExp, 0, 6}).Append(SweepEntry{ItemId::kRoleExp, 0, 6});
    server().push(reply.Bytes());
    waitText("Sweep complete");
    // Two experience entries give three cells, one more than the sweeps, as with the four rows for
    // three sweeps.
    EXPECT_EQ(count("SweepResultCellView"), 3U);
    EXPECT_TRUE(sees("Nothing dropped"));
    shot("sweep-results-two-lines");
}

}  // namespace
