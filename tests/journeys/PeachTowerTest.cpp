/*
 * Plays the peach garden and the tower from the town map to the won battle and back, and compares
 * what the screens show with the sandbox role and the requests the server received. The fixture
 * holds the shared path: scroll to a building, wait for the activity's state, open the stage
 * choice, pass the information and team screens, then win by felling the foes directly. Tests
 * prepare the role's level, stamina and used entries before entering the world, because the limits
 * under test depend on them. Others change the loaded tables or hold back a reply to reach the
 * rarer states.
 */
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/StageActivity.h"
#include "Model/Team/Team.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "View/StageActivity/ActivityOpenTips.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Task/TaskView.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {
constexpr const char* kPeach = "PeachActivityView";
constexpr const char* kTower = "TowerActivityView";
constexpr const char* kChoice = "ActivityCheckPointView";
constexpr const char* kClosed = "ActivityOpenTips";
constexpr const char* kBattle = "FightSceneView";
constexpr const char* kWin = "FightWinView";

enum PanelTag { kFirstPanel = 11, kSecondPanel = 12, kThirdPanel = 13, kArmature = 10009 };
enum ChoiceTag { kFirstStage = 11, kSecondStage = 21, kEntriesLeft = 50, kNoEntriesLeft = 53 };
enum StageInfoTag { kTrialHint = 138 };
enum TipsTag { kTipsClose = 1, kTimeInfo = 12 };
enum : int {
    kInfoFight = 14,
    kTeamFight = 27,
    kTeamBack = 4,
    kLeaveWin = 6,
    kPopOk = 13,
    kTaskGoto = 260,
    kTaskName = 3
};
enum HeadTag { kBackButton = 61 };
enum GuideTag { kGuideArea = 2 };
enum Task : uint16_t { kPeachTask = 12001, kTowerTask = 12002 };

constexpr uint32_t kFirstActivityWave = 301011;
constexpr uint32_t kSkyLastStage = 40004;
constexpr uint32_t kRootGroup = 5;
constexpr uint32_t kOutOfEveryGroup = 50000;

class PeachTower : public testing_support::InWorld {
protected:
    // Every wave of the activities drops all it can.
    void dropEverything() {
        // The tables are changed in place through the const_cast, so this takes effect for the
        // fights that follow. Waves below the first activity wave keep their chances, and a drop
        // slot without an item gets 0 so that it cannot yield item 0.
        for (const auto& wave : role().tables().fights()) {
            if (wave.id < kFirstActivityWave) continue;
            for (auto& drop : const_cast<_tagRES_FIGHT&>(wave).drops) drop.chance = drop.itemId ? 10000 : 0;
        }
    }

    // A closed panel is told by its figure standing still. If the figure is missing, the
    // expectation fails here, so a caller that expects false still fails although false is
    // returned.
    bool isGrey(const char* screen, int panel) {
        const auto* figure = dynamic_cast<SkeletonView*>(widget(screen, panel).getChildByTag(kArmature));
        EXPECT_TRUE(figure) << panel;
        return figure && figure->getStopAni();
    }

    // Scrolls the town until the building is in sight.
    void tapBuilding(int building) {
        // Each drag moves the finger 300 across, to the left for a building beyond 950 and to the
        // right for one before 180. The position is read again after each drag, and after eight
        // the building is tapped wherever it is.
        for (int drags = 0; drags < 8; ++drags) {
            const float x = drive::centreOf(widget("HomePageView", building)).x;
            if (x > 950) {
                drag(800, 560, 500, 560);
            } else if (x < 180) {
                drag(500, 560, 800, 560);
            } else {
                break;
            }
        }
        tap("HomePageView", building);
    }

    void goBack() { tap("PlayerHeadView", kBackButton); }

    void awaitState(const char* screen) {
        wait(screen);
        // The panels take no touch until the activity's reply has come, so a tap before that would
        // be lost. The first panel serves as the sign even when it is a closed one, as in the
        // tower.
        waitUntil("the activity's state",
                  [&] { return static_cast<Widget&>(widget(screen, kFirstPanel)).isTouchEnabled(); });
    }

    void openStageChoice(const char* screen, int panel) {
        tap(screen, panel);
        wait(kChoice);
        run(1.1F);  // the entries show a second later
    }

    static void kill(eCampType camp) {
        for (MoveObject* unit : Scene::singleton()->GetLivingUnits(camp)) unit->ChangeHP(eOPERATE::Set, 0);
    }

    // Walks on between waves; `meanwhile` runs in every frame of fighting until it says the foes may fall.
    void winBattle(const std::function<bool()>& meanwhile = [] { return true; }) {
        // Runs until the win screen shows, with at most 300 * 40 = 12000 rounds. The assertion on
        // that limit leaves this helper alone; the calling test goes on and fails at its next
        // steps.
        for (int frame = 0; !isShowing(kWin); ++frame) {
            ASSERT_LT(frame, 300 * 40) << tree();
            const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
            // The battle may not be up yet, as when a caller taps the fight button and comes
            // straight here. So the screen is checked before its go sign is looked up, and the
            // pointer before its state is read.
            if (isShowing(kBattle) && widget(kBattle, FightTag::kGo).isShowing()) {
                tap(kBattle, FightTag::kGo);
            } else {
                // `meanwhile` stands last in the condition, so it is not called between waves or
                // while the scene is loading. As long as it returns false the foes stay alive and
                // the fight goes on frame by frame.
                if (battle && battle->getSceneState() == ECLientSceneState::Fighting && meanwhile()) {
                    kill(eCampType::Enemy);
                }
                step();
            }
        }
        run(5);
    }

    void leaveWin(const char* screen) {
        tap(kWin, kLeaveWin);
        // The activity screen is awaited only after the battle and the loading view have gone. The
        // way back asks the server for the state again, so the panels must become touchable anew.
        waitUntil("the way back", [this] { return !isShowing(kBattle) && !isShowing("LoadingView"); });
        awaitState(screen);
    }

    // Stops at the team screen without starting the battle, so that a caller can change the
    // line-up, read it, or go back from there.
    void fight() {
        tap("FightInfoView", kInfoFight);
        wait("TeamInfoView");
        run(0.5F);
    }

    void openDailyTasks() {
        // The right bar may still be open from an earlier visit; the menu button is tapped only
        // when it is hidden.
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
        tap("TitleUILayer", TitleUILayer::kDailyTasks);
        wait("TaskView");
        run(0.5F);
    }

    static eMISSION_STATUS_TYPE taskStatus(uint16_t id) {
        const Mission* task = Player::singleton()->GetMisssionManager()->FindMission(id);
        // A task the player does not have gives the enum's zero value instead of a null access.
        return task ? task->GetMissionStatus() : eMISSION_STATUS_TYPE{};
    }

    // Counts the entries used, while the stage choice shows those left: 3 used of the tower's 5
    // reads "2 of 5 left today".
    uint32_t entries(eUSERDWORDVAL_TYPE value) { return role().value(value); }
};

// The journeys' day is a Wednesday: the peach garden's sky and the tower's magic are open.
TEST_F(PeachTower, TheSkyOrchardIsFoughtTwiceAndTheRootsShowWhatTheyWouldDrop) {
    sandbox::Role& player = role();
    // Level 12 serves two checks: it is below the 20 that the second stage asks for, and not past
    // the level 16 up to which a fight has no auto button.
    player.level = 12;
    // One short of the 6 that a won fight takes, so the first tap on the stage must lead to the
    // offer of stamina.
    player.stamina = 5;
    dropEverything();
    enterWorld();

    tapBuilding(kBuildingPeach);
    awaitState(kPeach);
    ASSERT_EQ(server().requests<MSG_CG_PEACH_ACTIVITY_C2G>().size(), 1U);
    EXPECT_EQ(+server().requests<MSG_CG_PEACH_ACTIVITY_C2G>()[0].checkpoint, 0U);
    EXPECT_FALSE(isGrey(kPeach, kFirstPanel));
    EXPECT_TRUE(isGrey(kPeach, kSecondPanel));
    shot("peach-garden");

    tap(kPeach, kSecondPanel);
    wait(kClosed);
    EXPECT_EQ(text(kClosed, kTimeInfo), "Open on Tuesdays, Thursdays, Saturdays and Sundays.");
    // The first stage's last wave holds five different drops already.
    EXPECT_THAT(GuiMgr::Find<PeachActivityView>()->getActivityOpenTips()->GetDrops(),
                testing::ElementsAre(3000001, 1000008, 1000004, 1000006, 3010001));
    // The item's tip lives only while the finger is down, so it is checked inside the hold and
    // must be gone shortly after.
    holdInstance("ItemView", [&] { EXPECT_TRUE(isShowing("TipsView2")); });
    run(0.2F);
    EXPECT_FALSE(isShowing("TipsView2"));
    shot("peach-closed-checkpoint");
    tap(kClosed, kTipsClose);
    waitGone(kClosed);

    openStageChoice(kPeach, kFirstPanel);
    EXPECT_EQ(text(kChoice, kEntriesLeft), "2 of 2 left today");
    EXPECT_FALSE(widget(kChoice, kNoEntriesLeft).isVisible());
    shot("peach-stage-choice");
    tap(kChoice, kSecondStage);
    EXPECT_TRUE(sees("Reach level 20 to enter stage 2."));

    tap(kChoice, kFirstStage);
    EXPECT_TRUE(sees(GetMSG(10154)));
    wait("ComnPopView");
    tap("ComnPopView", kPopOk);
    waitUntil("the stamina bought", [] { return Player::singleton()->GetRoleExecution() > 5; });
    // Read after the purchase, so the cost of the fight is measured from the refilled amount and
    // not from the 5 at the start.
    const uint32_t stamina = player.stamina;

    tap(kChoice, kFirstStage);
    wait("FightInfoView");
    EXPECT_FALSE(isShowing(kChoice));
    fight();
    tap("TeamInfoView", kTeamFight);
    wait(kBattle);
    EXPECT_FALSE(widget(kBattle, FightTag::kAuto).isVisible()) << "fought by hand up to level 16";
    winBattle();
    ASSERT_EQ(server().requests<MSG_CG_PEACH_WIN_C2G>().size(), 1U);
    EXPECT_EQ(+server().requests<MSG_CG_PEACH_WIN_C2G>()[0].checkpoint, 3U);
    EXPECT_EQ(player.stamina, stamina - 6);
    // Each of these can come from the waves only by chance; dropEverything() makes them certain
    // enough to be counted on here.
    for (const uint32_t drop : {3000001U, 1000011U, 3010001U, 1000012U, 1000008U}) {
        EXPECT_GE(player.bag[drop], 1U) << drop;
    }
    EXPECT_EQ(entries(eUSERDWORDVAL_TYPE::PeachSkyEntries), 1U);
    EXPECT_EQ(taskStatus(kPeachTask), eMISSION_STATUS_TYPE::Done);

    leaveWin(kPeach);
    // One request came from opening the garden and the second from coming back out of the battle.
    EXPECT_EQ(server().requests<MSG_CG_PEACH_ACTIVITY_C2G>().size(), 2U);
    openStageChoice(kPeach, kFirstPanel);
    EXPECT_EQ(text(kChoice, kEntriesLeft), "1 of 2 left today");

    tap(kChoice, kFirstStage);
    wait("FightInfoView");
    fight();
    tap("TeamInfoView", kTeamFight);
    winBattle();
    leaveWin(kPeach);
    openStageChoice(kPeach, kFirstPanel);
    EXPECT_TRUE(widget(kChoice, kNoEntriesLeft).isShowing());
    EXPECT_FALSE(widget(kChoice, kEntriesLeft).isVisible());
    EXPECT_EQ(entries(eUSERDWORDVAL_TYPE::PeachSkyEntries), 2U);
    shot("peach-no-entries");
    tap(kChoice, kFirstStage);
    EXPECT_TRUE(sees(GetMSG(10124)));
    // The refused tap must cost nothing on either side, so the client's stamina still equals the
    // server's.
    EXPECT_EQ(Player::singleton()->GetRoleExecution(), player.stamina);
}

TEST_F(PeachTower, TheMagicHallKeepsItsLineUpAndLeadsBackThroughTheStageChoice) {
    // What this run leaves in the role is what the second one checks: the line-up chosen for the
    // tower, and one entry used, which turns "5 of 5" into "4 of 5".
    earlierRun([&] {
        role().level = 15;
        role().stamina = 100;
        enterWorld();
        tapBuilding(kBuildingTower);
        awaitState(kTower);
        EXPECT_TRUE(isGrey(kTower, kFirstPanel));
        EXPECT_FALSE(isGrey(kTower, kSecondPanel));
        EXPECT_TRUE(isGrey(kTower, kThirdPanel));
        shot("tower");
        openStageChoice(kTower, kSecondPanel);
        EXPECT_EQ(text(kChoice, kEntriesLeft), "5 of 5 left today");
        tap(kChoice, kFirstStage);
        wait("FightInfoView");
        EXPECT_FALSE(GuiMgr::Find<TowerActivityView>()->getViewEnable()) << "untouchable under the information";
        EXPECT_TRUE(widget("FightInfoView", kTrialHint).isShowing())
            << "what a fight of the day costs, in place of stars";
        shot("tower-stage-information");
        goBack();
        wait(kChoice);
        EXPECT_FALSE(isShowing("FightInfoView"));
        EXPECT_TRUE(isShowing(kTower));

        tap(kChoice, kFirstStage);
        wait("FightInfoView");
        fight();
        // Tapping the cells changes the line-up from what the screen first offered, and the fight
        // then stores it with the role.
        for (size_t head = 0; head < 4; ++head) tapInstance("HeroCellViewInTeamInfo", head);
        tap("TeamInfoView", kTeamFight);
        wait(kBattle);
        // Holds the foes alive until the immunity text has been seen. The flag outlives each call,
        // so the picture is taken once and later frames let the foes fall. Should the text never
        // appear, winBattle() runs into its limit and fails.
        bool warded = false;
        winBattle([&] {
            if (!warded && sees("Immune to blows")) {
                warded = true;
                shot("tower-battle");
            }
            return warded;
        });
        EXPECT_TRUE(warded);
        ASSERT_EQ(server().requests<MSG_CG_TOWER_WIN_C2G>().size(), 1U);
        EXPECT_EQ(+server().requests<MSG_CG_TOWER_WIN_C2G>()[0].checkpoint, 8U);
        leaveWin(kTower);
        EXPECT_EQ(entries(eUSERDWORDVAL_TYPE::TowerMagicEntries), 1U);
        EXPECT_EQ(taskStatus(kTowerTask), eMISSION_STATUS_TYPE::Done);
        goBack();
        waitGone(kTower);
        EXPECT_TRUE(isShowing("HomePageView"));
    });
    std::vector<uint32_t> lineUp;
    // Empty positions hold 0 and are left out here, just as they are when the client's team is
    // read below. The comparison then ignores the order of positions.
    std::ranges::remove_copy(role().lineUps[TEAM_TYPE::TowerMagic], std::back_inserter(lineUp), 0U);
    // Two empty line-ups would match each other and prove nothing.
    ASSERT_FALSE(lineUp.empty());
    enterWorld();
    tapBuilding(kBuildingTower);
    awaitState(kTower);
    openStageChoice(kTower, kSecondPanel);
    EXPECT_EQ(text(kChoice, kEntriesLeft), "4 of 5 left today");
    tap(kChoice, kFirstStage);
    wait("FightInfoView");
    fight();
    std::vector<uint32_t> shown;
    for (size_t position = 0; position < kTeamSize; ++position) {
        if (const uint32_t id = Team::singleton()->GetHeroIDByIndex(TEAM_TYPE::TowerMagic, position))
            shown.push_back(id);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(lineUp));
    tap("TeamInfoView", kTeamBack);
    wait("FightInfoView");
    goBack();
    wait(kChoice);
    run(1);
    // Leaving from the stage choice closes the tower with it, whereas leaving from the stage
    // information led back to the choice.
    goBack();
    waitGone(kTower);

    // A refusal leaves the wait to run out, and the way back stays open.
    server().withhold(MSG_CG_TOWER_ACTIVITY_C2G::kKey);
    tapBuilding(kBuildingTower);
    // awaitState() cannot be used here: with the reply withheld the panels stay untouchable and it
    // would not return.
    run(0.5F);
    ASSERT_TRUE(GuiMgr::Find<TowerActivityView>());
    server().push(MSG_CG_TOWER_ACTIVITY_G2C{.checkpoint = 8, .result = 1});
    // About 13 seconds after the tap the wait must still be open, and the timeout text must follow
    // within the next 3. The panels stay locked after that too, since no state has arrived.
    run(12.5F);
    EXPECT_TRUE(TimeLostView::IsWaiting()) << "a refusal leaves the wait open";
    EXPECT_FALSE(static_cast<Widget&>(widget(kTower, kSecondPanel)).isTouchEnabled());
    waitText(GetMSG(90003), 3);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_FALSE(static_cast<Widget&>(widget(kTower, kSecondPanel)).isTouchEnabled());
    goBack();
    waitGone(kTower);
    server().release();
}

TEST_F(PeachTower, TheDailyTasksLeadToBothActivities) {
    role().level = 20;
    enterWorld();
    const struct {
        const char* task;
        const char* screen;
    } gotos[] = {{"Peach Picker", kPeach}, {"Tower Trial", kTower}};
    for (const auto& each : gotos) {
        openDailyTasks();
        // taskInSight() supplies which of the task bars to tap, so the row does not depend on the
        // order of the list.
        tap("TaskBar", kTaskGoto, taskInSight(each.task));
        awaitState(each.screen);
        EXPECT_FALSE(isShowing("TaskView")) << each.screen;
        goBack();
        waitGone(each.screen);
    }
}

// A group with fewer than four stages shows those it has; a group without any has nothing to tell.
TEST_F(PeachTower, AGroupWithoutFourStagesShowsOnlyThoseItHas) {
    role().level = 50;
    enterWorld();
    // Moving a row's id takes it out of its group without deleting it: 40004 becomes 90004. This
    // must come before the garden opens, since its screens are to be built from the changed rows.
    for (const _tagRES_ACTIVITY_BASE& row : ParserManager::singleton()->ta_base()) {
        if (row.id == kSkyLastStage || row.id / kActivityStagesPerGroup == kRootGroup) {
            const_cast<_tagRES_ACTIVITY_BASE&>(row).id += kOutOfEveryGroup;
        }
    }
    tapBuilding(kBuildingPeach);
    awaitState(kPeach);
    openStageChoice(kPeach, kFirstPanel);
    // The stages' widgets are ten tags apart, so 41 is the fourth, the one whose row was moved
    // away.
    for (const int stage : {11, 21, 31}) EXPECT_TRUE(widget(kChoice, stage).isShowing()) << stage;
    EXPECT_FALSE(widget(kChoice, 41).isVisible());
    EXPECT_FALSE(static_cast<Widget&>(widget(kChoice, 41)).isTouchEnabled());
    EXPECT_FALSE(widget(kChoice, 104).isVisible());
    tap(kChoice, 1);
    waitGone(kChoice);

    tap(kPeach, kSecondPanel);
    wait(kClosed);
    EXPECT_EQ(text(kClosed, kTimeInfo), "");
    EXPECT_THAT(GuiMgr::Find<PeachActivityView>()->getActivityOpenTips()->GetDrops(), testing::IsEmpty());
    EXPECT_EQ(count("ItemView"), 0U);
}

// A stage's own allowance can be smaller than the hall's: it refuses while the hall still has entries left.
TEST_F(PeachTower, AStageRefusesAtItsOwnAllowanceWhileTheHallHasEntriesLeft) {
    role().level = 50;
    role().stamina = 100;
    // With 3 entries used, the stage at 41 has reached its own allowance while the one at 31 still
    // opens. Level and stamina are set high so that neither can be the cause of the refusal.
    role().value(eUSERDWORDVAL_TYPE::TowerMagicEntries) = 3;
    enterWorld();
    tapBuilding(kBuildingTower);
    awaitState(kTower);
    openStageChoice(kTower, kSecondPanel);
    EXPECT_EQ(text(kChoice, kEntriesLeft), "2 of 5 left today");
    tap(kChoice, 41);
    EXPECT_TRUE(sees(GetMSG(10124)));
    EXPECT_FALSE(isShowing("FightInfoView"));
    tap(kChoice, 31);
    wait("FightInfoView");
}

TEST_F(PeachTower, TheNewBuildingGuideLeadsIntoTheGardenAndThenTheTower) {
    sandbox::Role& rookie = newRole();
    rookie.level = 15;
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 2);  // past the first shop and the arena
    enterWorld();
    // The progress the server must hold after each visit: from 2 at the start, the garden raises
    // it to 3 and the tower to 4.
    const std::pair<const char*, uint8_t> steps[] = {{kPeach, 3}, {kTower, 4}};
    for (const auto& [screen, progress] : steps) {
        wait("NewbieGuideUI");
        tap("NewbieGuideUI", kGuideArea);
        wait(screen);
        // The progress is read only once the wait for the server is over; before that the visit
        // may not be recorded yet.
        waitGone("TimeLostView");
        EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN), progress) << screen;
        goBack();
        waitGone(screen);
    }
    EXPECT_TRUE(isShowing("HomePageView"));
}

}  // namespace
