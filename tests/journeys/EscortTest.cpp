// The escort: sending out a convoy, the road of other players' convoys, robbing one, and being robbed.

#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/HuSong.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "View/Escort/EscortBuildView.h"
#include "View/Escort/EscortView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TownBuildings.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

using testing::IsEmpty;

constexpr const char* kRoad = "EscortView";
constexpr const char* kBuild = "EscortBuildView";
constexpr const char* kTeam = "EscortTeamInfoView";
constexpr const char* kEnemies = "EscortEnemyListView";
constexpr const char* kEnemyRow = "EscortEnemyListCellView";

// Tags are looked up inside a named view, so a number needs to be unique only there.
enum RoadTag {
    kEnemyButton = 340,
    kRobsLeft = 353,
    kBuildButton = 358,
    kRuleButton = 364,
    kRefreshButton = 351,
    kKeptShare = 1737,
    kEncounters = 1739,
    kRobbed = 1740,
    kTimeLeft = 1741,
    // These labels and kNoConvoy take turns: the tests expect one to show exactly when the other
    // is hidden.
    kOwnLabels = 1808,
    kNoConvoy = 1811,
    kOwnRunner = 1914,
    // The panel of road slot s has the tag 2000 + s, so slot 3 is 2003.
    kFirstConvoy = 2000,
};
enum BuildTag { kSendOut = 397, kRefreshGrade = 433, kFreeRefreshes = 447, kBuildClose = 449 };
enum TeamTag {
    kRob = 480,
    kCountDownCaption = 484,
    kTeamClose = 485,
    kTeamName = 497,
    kTeamRobbed = 2019,
    kTeamKept = 2020,
    kTeamTime = 2021,
};
enum RuleTag { kRuleClose = 2 };
enum ListTag { kListClose = 2023 };
enum RowTag { kRowName = 1715, kRowState = 1716 };
enum LineUpTag { kFight = 27 };
enum WinTag { kLeaveWin = 6 };
enum HeadTag { kHeadBack = 61 };
enum NodeTag { kRunnerNode = 10009, kOwnerNameNode = -1003 };

// The numbers have a gap at 503, so they are listed instead of counted through.
constexpr int kDefenderPanels[] = {502, 504, 505, 506, 507};
constexpr int64_t kNoon = 1'767'268'800;  // 2026-01-01 12:00 UTC

// The rules that the screens and the server share, with their awkward inputs.
TEST(EscortRules, KeptShareTimeAndRobbersStayInRange) {
    // A robbery costs one tenth, so 3 robberies leave 7 tenths, or 70%. From 10 robberies on the
    // share stays at 0; a plain unsigned 10 - 11 would wrap round to a huge number.
    const struct {
        uint32_t robbed;
        uint32_t tenths;
        const char* shown;
    } shares[] = {{0, 10, "100%"}, {1, 9, "90%"}, {3, 7, "70%"}, {10, 0, "0%"}, {11, 0, "0%"}, {200, 0, "0%"}};
    for (const auto& share : shares) {
        EXPECT_EQ(KeptShareTenths(share.robbed), share.tenths) << share.robbed;
        EXPECT_EQ(FormatKeptShare(share.robbed), share.shown) << share.robbed;
    }

    // A convoy takes 1800 seconds: after 1739 of them 61 are left, shown as " 1:01" with a space
    // in place of the tens digit. At 1800 it still counts as running with nothing left, and at
    // 1801 it does not. A start 600 seconds ahead of the clock gives 2400 left, but the text stops
    // at 30:00.
    const struct {
        int64_t elapsed;
        int64_t left;
        bool running;
        const char* shown;
    } times[] = {{0, 1800, true, "30:00"},  {1739, 61, true, " 1:01"},  {1800, 0, true, " 0:00"},
                 {1801, 0, false, " 0:00"}, {90000, 0, false, " 0:00"}, {-600, 2400, true, "30:00"}};
    for (const auto& time : times) {
        SCOPED_TRACE(time.elapsed);
        const auto start = static_cast<uint32_t>(kNoon);
        EXPECT_EQ(EscortSecondsLeft(start, kNoon + time.elapsed), time.left);
        EXPECT_EQ(IsEscortRunning(start, kNoon + time.elapsed), time.running);
        EXPECT_EQ(FormatEscortTime(time.left), time.shown);
    }

    // Stage k names places k - 1 to 3k - 1, cut at the ninth; stage 0 names none that exist.
    const struct {
        uint8_t stage;
        size_t place;
        bool found;
    } robbers[] = {{0, 0, false}, {1, 0, true}, {1, 2, true},  {1, 3, false},  {2, 0, false},
                   {2, 5, true},  {3, 8, true}, {5, 3, false}, {200, 8, false}};
    // Stage 2 covers places 1 to 5, so place 0 is missed and place 5 found. Stage 5 would cover 4
    // to 14 and is cut at 8, so place 3 is missed. Stage 200 starts beyond the last place.
    for (const auto& robber : robbers) {
        HUSONG_tag convoy{.stage = robber.stage};
        convoy.robberIds.set(robber.place, 77);
        // The plus turns the one-byte stage into an int, which prints as a number and not as a
        // character.
        EXPECT_EQ(HasRobbedEscort(convoy, 77), robber.found) << +robber.stage << " " << robber.place;
    }
}

TEST(EscortRules, TheEnemyListShowsEveryEntryThatIsNotEmptyInOrder) {
    // An entry whose roleId is left at its default counts as empty. Entries 1, 4 and 8 therefore
    // close up to rows 0, 1 and 2, and a row past the last gives null.
    MSG_CG_HUSONG_ENMYLIST_G2C list;
    list.escorts[1].roleId = 11;
    list.escorts[4].roleId = 12;
    list.escorts[8].roleId = 13;
    HuSongMgr& escorts = *HuSongMgr::singleton();
    escorts.SerializeInfo(list);
    ASSERT_EQ(escorts.GetEnmyObjNum(), 3U);
    EXPECT_EQ(escorts.GetEnmyObjByRow(0)->roleId, 11U);
    EXPECT_EQ(escorts.GetEnmyObjByRow(1)->roleId, 12U);
    EXPECT_EQ(escorts.GetEnmyObjByRow(2)->roleId, 13U);
    EXPECT_EQ(escorts.GetEnmyObjByRow(3), nullptr);
    // The manager is a singleton that outlives this test, so the list must be dropped before
    // another test uses it.
    escorts.Release();
}

// Plays the veteran on the real screens against the test server. There are two sets of values to
// keep apart: role() and other() read the server's record, which a test may also change directly,
// while Player::singleton() holds the client's copy. The client's copy can lag behind or end a
// convoy first, so the tests often let some time run before they compare.
class Escorting : public testing_support::InWorld {
protected:
    // Works only from the home page. The extra half second gives the road time to fill before the
    // slots are read.
    void openRoad() {
        tap("HomePageView", kBuildingEscort);
        wait(kRoad);
        run(0.5F);
    }

    // Dereferences the view that was found, so the road must be open.
    EscortView& road() { return *GuiMgr::Find<EscortView>(); }

    // The runner and the owner's name in a road slot; empty when the slot has no convoy.
    std::string ownerOnRoad(size_t slot) {
        auto& panel = dynamic_cast<Widget&>(widget(kRoad, kFirstConvoy + static_cast<int>(slot)));
        if (!panel.getNodeByTag(kRunnerNode)) return {};
        // The name label sits one level further down, inside one of the panel's children, so each
        // child is asked for it. A runner without a name gives "(no name)", which keeps that case
        // apart from an empty slot.
        for (const Ref<Node>& child : panel.getChildren()) {
            if (const auto* name = child->getChildByTag<Label>(kOwnerNameNode)) return name->getText();
        }
        return "(no name)";
    }

    // Counts the panel's direct children. A plain convoy has two, the runner and the name, and an
    // enemy's flag makes a third.
    size_t nodesIn(size_t slot) { return widget(kRoad, kFirstConvoy + static_cast<int>(slot)).getChildren().size(); }

    uint8_t other(eOTHERSTATE_TYPE index) { return role().value(index); }

    template <class T>
    size_t sent() {
        return server().requests<T>().size();
    }

    // Wins the battle on screen and goes back to where it was started from.
    void winBattle() {
        waitUntil("the battle", [this] { return isShowing("FightSceneView"); });
        // The enemies must be on the field before the loop, which fells only the units living at
        // that moment.
        run(2);
        for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy))
            enemy->ChangeHP(eOPERATE::Set, 0);
        wait("FightWinView", 60);
        tap("FightWinView", kLeaveWin);
        // Both views have to be gone, or the next tap could land on the loading screen between
        // battle and road.
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    }

    // A second player with a weak copy of the veteran's defence line-up.
    sandbox::Role& prepareOwner(const std::string& account) {
        sandbox::Role& veteran = role();
        // The password is the account name with a 1 added, so "owner" enters with "owner1". The
        // returned reference points at the server's own record and shows later changes, such as
        // robberies.
        sandbox::Role& owner = server().prepareRole(account, account + "1");
        owner.level = 40;
        const auto& defence = veteran.lineUps.at(TEAM_TYPE::Defence);
        for (const uint32_t heroId : defence) {
            // Id 0 marks an empty place in the line-up. Every other id must be among the veteran's
            // heroes, because at() throws for one that is missing.
            if (heroId == 0) continue;
            owner.heroes[heroId] = veteran.heroes.at(heroId);
            owner.heroes[heroId].level = 1;
        }
        owner.lineUps[TEAM_TYPE::Defence] = defence;
        return owner;
    }
};

TEST_F(Escorting, AConvoyOfARefreshedGradeRunsItsHalfHourOnScreenAndPaysOnArrival) {
    // Two of the day's three convoys are already spent, so this test sends out the last one and
    // can then check the refusal of a fourth.
    role().value(eOTHERSTATE_TYPE::EscortsToday) = 2;
    role().value(eOTHERSTATE_TYPE::EscortRefreshes) = 0;
    role().value(eOTHERSTATE_TYPE::EscortKind) = 0;
    role().diamonds = 100;
    enterWorld();
    openRoad();
    for (size_t slot = 0; slot < kRoadEscorts; ++slot) EXPECT_THAT(ownerOnRoad(slot), testing::Not(IsEmpty())) << slot;
    EXPECT_TRUE(widget(kRoad, kNoConvoy).isShowing());
    EXPECT_TRUE(dynamic_cast<Widget&>(widget(kRoad, kBuildButton)).isBright()) << "the third of the day is on offer";
    EXPECT_EQ(text(kRoad, kRobsLeft), "Robberies left today: 10");
    shot("escort-road");

    tap(kRoad, kBuildButton);
    wait(kBuild);
    const auto refreshes = [&] { return sent<MSG_CG_HUSONG_REFRESHTULVID_C2G>(); };
    // Counts down the three free refreshes. The fourth, after the loop, costs 10 diamonds and
    // takes the 100 down to 90.
    for (uint32_t left = kFreeGradeRefreshes; left > 0; --left) {
        EXPECT_EQ(text(kBuild, kFreeRefreshes), "Free refreshes left today: " + std::to_string(left));
        tap(kBuild, kRefreshGrade);
        run(0.5F);
    }
    EXPECT_EQ(text(kBuild, kFreeRefreshes), "Refresh for 10 diamonds");
    EXPECT_EQ(role().diamonds, 100U) << "the first three are free";
    tap(kBuild, kRefreshGrade);
    run(0.5F);
    EXPECT_EQ(refreshes(), 4U);
    EXPECT_EQ(role().diamonds, 90U);
    shot("escort-build");

    // The grade depends on the refreshes, so it is read from the dialog and its rewards are looked
    // up. This has to happen before the convoy is sent out, because that closes the dialog.
    const uint8_t grade = GuiMgr::Find<EscortBuildView>()->getCurTuLvID();
    const auto* row = ParserManager::singleton()->Get_RES_HUSONGTULV_DATA_Data(grade);
    ASSERT_TRUE(row);
    tap(kBuild, kSendOut);
    waitGone(kBuild);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::EscortKind), grade);
    EXPECT_EQ(text(kRoad, kTimeLeft), "30:00");
    EXPECT_TRUE(widget(kRoad, kOwnLabels).isShowing());
    EXPECT_FALSE(widget(kRoad, kNoConvoy).isShowing());
    EXPECT_TRUE(dynamic_cast<Widget&>(widget(kRoad, kOwnRunner)).getNodeByTag(kRunnerNode));
    EXPECT_FALSE(dynamic_cast<Widget&>(widget(kRoad, kBuildButton)).isBright()) << "one convoy at a time";
    shot("escort-own-convoy");

    // The fourth of the day is refused before anything is sent.
    tap(kRoad, kBuildButton);
    EXPECT_TRUE(sees("You can send out only 3 convoys a day."));
    EXPECT_FALSE(isShowing(kBuild));

    const uint32_t silver = role().silver;
    // Of 1800 seconds, 1799 pass and leave one on the clock. The next second and a half carries
    // the convoy past its end.
    run(1799);
    EXPECT_EQ(text(kRoad, kTimeLeft), " 0:01");
    run(1.5F);
    EXPECT_FALSE(widget(kRoad, kOwnLabels).isShowing());
    EXPECT_TRUE(widget(kRoad, kNoConvoy).isShowing());
    EXPECT_FALSE(dynamic_cast<Widget&>(widget(kRoad, kBuildButton)).isBright()) << "the road is free, the day spent";
    // The client has ended the convoy by its own clock. The server's record is read only after one
    // more second.
    EXPECT_EQ(Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::EscortKind), 0);
    run(1);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::EscortKind), 0);
    // One of the world robbed it on the way.
    EXPECT_EQ(other(eOTHERSTATE_TYPE::EscortTimesRobbed), 1);
    // One robbery leaves nine tenths. The multiplication comes first, so only the last step rounds
    // down: a reward of 1005 would pay 904.
    EXPECT_EQ(role().silver, silver + row->rewards[0].count * 9 / 10);
    EXPECT_EQ(Player::singleton()->GetSilverCoin(), role().silver);
    // Still one, so the refused fourth convoy sent nothing.
    EXPECT_EQ(sent<MSG_CG_HUSONG_CREATE_C2G>(), 1U);
}

TEST_F(Escorting, ARobberyInBattleBringsTheRobRewardsAndMakesTheRobberAnEnemy) {
    sandbox::Role& owner = prepareOwner("owner");
    enterWorld();
    // Talks to the same server without any screens, which lets a second player act while the
    // veteran's client is running.
    testing_support::WireClient ownersClient(server());
    ownersClient.enter("owner", "owner1");
    ownersClient.ask(MSG_CG_HUSONG_CREATE_C2G{.grade = 1});
    const EscortBuildResult built = ownersClient.last<MSG_CG_HUSONG_CREATE_G2C>()->result;
    ASSERT_EQ(built, EscortBuildResult::Built);

    openRoad();
    EXPECT_EQ(ownerOnRoad(0), owner.name) << "a player's convoy comes first";
    tap(kRoad, kFirstConvoy);
    wait(kTeam);
    EXPECT_EQ(text(kTeam, kTeamName), owner.name);
    EXPECT_EQ(text(kTeam, kTeamKept), "100%");
    size_t defenders = 0;
    for (const int tag : kDefenderPanels) {
        // A panel counts only if a hero has been placed in it. All five must be filled, from the
        // line-up copied by prepareOwner.
        if (const auto* panel = dynamic_cast<Widget*>(&widget(kTeam, tag)); panel && GameUILayer::PlacedIn(*panel))
            ++defenders;
    }
    EXPECT_EQ(defenders, 5U);
    shot("escort-rob");

    const uint32_t silver = role().silver;
    tap(kTeam, kRob);
    wait("TeamInfoView");
    tap("TeamInfoView", kFight);
    winBattle();
    wait(kRoad);
    EXPECT_EQ(sent<MSG_CG_HUSONG_ROB_C2G>(), 1U);
    const auto* row = ParserManager::singleton()->Get_RES_HUSONGTULV_DATA_Data(1);
    // The owner's convoy was sent out with grade 1, so row 1 holds the reward for robbing it. The
    // silver was noted before the battle.
    EXPECT_EQ(role().silver, silver + row->robRewards[0].count);
    EXPECT_EQ(other(eOTHERSTATE_TYPE::RobberiesToday), 1);
    EXPECT_EQ(owner.value(eOTHERSTATE_TYPE::EscortTimesRobbed), 1);
    EXPECT_EQ(owner.value(eOTHERSTATE_TYPE::EscortEncounters), 1);
    EXPECT_EQ(owner.value(eUSERDWORDVAL_TYPE::FirstEscortRobber), role().id);
    // The client's own list must know of the robbery too, besides the server's record checked
    // above.
    EXPECT_EQ(+HuSongMgr::singleton()->GetHuSongObjByID(owner.id)->timesRobbed, 1);
    shot("escort-after-robbery");

    // The owner is told, and lists the robber as an enemy.
    ownersClient.hear();
    // The answer may list several messages, so the enemy list is searched for by its number and
    // the whole text is not compared.
    EXPECT_NE(ownersClient.ask(MSG_CG_HUSONG_ENMYLIST_C2G{}).find("46/12"), std::string::npos);
    EXPECT_EQ(+ownersClient.last<MSG_CG_HUSONG_ENMYLIST_G2C>()->escorts[0].roleId, role().id);

    // Robbing it again is refused on the pop-up.
    tap(kRoad, kFirstConvoy);
    wait(kTeam);
    EXPECT_EQ(text(kTeam, kTeamRobbed), "1");
    EXPECT_EQ(text(kTeam, kTeamKept), "90%");
    tap(kTeam, kRob);
    EXPECT_TRUE(sees("You have already robbed this convoy."));
    EXPECT_FALSE(isShowing("TeamInfoView"));
    // Still the one request from the first robbery: the second attempt was stopped before the
    // line-up screen.
    EXPECT_EQ(sent<MSG_CG_HUSONG_ROB_C2G>(), 1U);

    tap(kTeam, kTeamClose);
    waitGone(kTeam);
    tap("PlayerHeadView", kHeadBack);
    waitGone(kRoad);
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST_F(Escorting, TheRobbedOwnerSeesTheShareLostAndTheRobberAmongItsEnemies) {
    role().value(eOTHERSTATE_TYPE::EscortsToday) = 0;
    role().value(eOTHERSTATE_TYPE::EscortKind) = 0;
    // The helper's role plays the robber this time, and the veteran owns the convoy.
    prepareOwner("robber");
    enterWorld();
    openRoad();
    tap(kRoad, kBuildButton);
    wait(kBuild);
    tap(kBuild, kSendOut);
    waitGone(kBuild);

    testing_support::WireClient robbersClient(server());
    const sandbox::Role& robber = robbersClient.enter("robber", "robber1");
    const uint32_t ownId = role().id;
    // The request names only the kind of battle, not the convoy. The server has to know the convoy
    // from an earlier robbery request, so the same message is refused now and accepted inside the
    // loop.
    const MSG_CG_SCENE_ENTER_C2G robBattle{.sceneType = static_cast<uint32_t>(eSceneType::Escort)};
    EXPECT_EQ(robbersClient.ask(robBattle), "12/1") << "no battle without a robbery asked for";
    EXPECT_EQ(robbersClient.ask(MSG_CG_HUSONG_CHECK_C2G{.ownerId = ownId}), "6/1 46/7");
    EXPECT_EQ(robbersClient.ask(MSG_CG_HUSONG_CHECKSTATE_C2G{.ownerId = ownId}), "46/14");
    // A robbery lost, then one won: both are encounters, only the second a robbery.
    for (const uint8_t won : {0, 1}) {
        robbersClient.ask(MSG_CG_HUSONG_ROB_C2G{.ownerId = ownId, .stage = 1});
        const EscortRobResult started = robbersClient.last<MSG_CG_HUSONG_ROB_G2C>()->result;
        ASSERT_EQ(started, EscortRobResult::Started);
        EXPECT_EQ(robbersClient.ask(robBattle), "12/3");
        MSG_CG_SCENE_EXIT_C2G exit;
        // The result has to name the scene that the server opened for this battle, so the id is
        // taken from the latest enter reply.
        exit.outcome.sceneId = robbersClient.last<MSG_CG_SCENE_ENTER_G2C>()->sceneId;
        exit.outcome.win = won;
        EXPECT_NE(robbersClient.ask(exit).find("46/10"), std::string::npos);
        const auto end = robbersClient.last<MSG_CG_HUSONG_ROBEND_G2C>();
        EXPECT_EQ(+end->timesRobbed, won);
        EXPECT_EQ(+end->timesEncountered, won + 1);
    }
    // The lost attempt does not use up one of the day's robberies.
    EXPECT_EQ(+robber.value(eOTHERSTATE_TYPE::RobberiesToday), 1);

    run(0.5F);
    // The changes were made through the other client, so the road is asked for again before its
    // labels are read.
    tap(kRoad, kRefreshButton);
    run(0.5F);
    EXPECT_EQ(text(kRoad, kRobbed), "1");
    EXPECT_EQ(text(kRoad, kKeptShare), "90%");
    EXPECT_EQ(text(kRoad, kEncounters), "2");
    tap(kRoad, kEnemyButton);
    wait(kEnemies);
    run(0.5F);
    EXPECT_EQ(count(kEnemyRow), 1U);
    EXPECT_EQ(text(kEnemyRow, kRowName), robber.name);
    EXPECT_EQ(text(kEnemyRow, kRowState), "Not on the road") << "the robber has no convoy out";
    shot("escort-enemies");
    tapInstance(kEnemyRow);
    EXPECT_TRUE(sees("This enemy has no convoy on the road."));
    tap(kEnemies, kListClose);
    waitGone(kEnemies);

    // Once the robber sends out a convoy of its own, the road marks it, and the list offers it for robbing back.
    robbersClient.ask(MSG_CG_HUSONG_CREATE_C2G{.grade = 1});
    tap(kRoad, kRefreshButton);
    run(0.5F);
    EXPECT_EQ(ownerOnRoad(0), robber.name);
    // Slot 0 holds the robber's convoy, since players come first, and it carries the extra flag.
    // Slot 1 serves as the plain case for comparison.
    EXPECT_EQ(nodesIn(0), 3U) << "the runner, the name and the enemy's flag";
    EXPECT_EQ(nodesIn(1), 2U);
    shot("escort-enemy-on-road");
    tap(kRoad, kEnemyButton);
    wait(kEnemies);
    run(0.5F);
    EXPECT_EQ(text(kEnemyRow, kRowState), "On the road");
    tapInstance(kEnemyRow);
    wait(kTeam);
    EXPECT_EQ(text(kTeam, kTeamName), robber.name);
    // The road keeps the convoy that was picked, and after a tap in the enemy list this must be
    // the enemy's.
    EXPECT_EQ(+road().getHuSongObj()->roleId, robber.id);
}

// Refusals that the client makes by itself, before anything is sent.
TEST_F(Escorting, RobberiesUsedUpAnArrivedConvoyAndAnEmptyDefenceAreRefusedOnScreen) {
    role().value(eOTHERSTATE_TYPE::RobberiesToday) = kRobberiesPerDay;
    role().value(eOTHERSTATE_TYPE::EscortKind) = 0;
    role().value(eOTHERSTATE_TYPE::EscortsToday) = 0;
    role().lineUps[TEAM_TYPE::Defence] = {};
    sandbox::Role* carrier = nullptr;
    // Inside this loop other is a role and hides the fixture's method of the same name. The first
    // role with a convoy out is taken.
    for (sandbox::Role* other : server().world().population()) {
        if (!carrier && other->value(eOTHERSTATE_TYPE::EscortKind) != 0) carrier = other;
    }
    ASSERT_TRUE(carrier);
    // Starting the convoy now gives it the full half hour, so it cannot arrive during the first
    // checks. Naming its owner as first robber puts that owner on the player's enemy list.
    carrier->value(eUSERDWORDVAL_TYPE::EscortStartTime) = static_cast<uint32_t>(server().world().now());
    role().value(eUSERDWORDVAL_TYPE::FirstEscortRobber) = carrier->id;
    enterWorld();
    openRoad();

    tap(kRoad, kFirstConvoy);
    EXPECT_TRUE(sees("You have used all ten robberies for today."));
    tap(kRoad, kEnemyButton);
    wait(kEnemies);
    run(0.5F);
    EXPECT_EQ(text(kEnemyRow, kRowState), "On the road");
    tapInstance(kEnemyRow);
    EXPECT_TRUE(sees("You have used all ten robberies for today."));
    tap(kEnemies, kListClose);
    waitGone(kEnemies);

    // A pop-up opened with one robbery left refuses once the last has gone.
    role().value(eOTHERSTATE_TYPE::RobberiesToday) = kRobberiesPerDay - 1;
    run(0.5F);
    tap(kRoad, kFirstConvoy);
    wait(kTeam);
    role().value(eOTHERSTATE_TYPE::RobberiesToday) = kRobberiesPerDay;
    run(0.5F);
    tap(kTeam, kRob);
    EXPECT_TRUE(sees("You have no robberies left today."));
    tap(kTeam, kTeamClose);
    waitGone(kTeam);

    // A convoy whose road ends while its pop-up is open.
    role().value(eOTHERSTATE_TYPE::RobberiesToday) = 0;
    // 1800 - 1795 leaves five seconds: enough to refresh and open the pop-up while the time still
    // shows, and over within the six seconds run below. All roles are set, so it does not matter
    // whose convoy is in the first slot.
    for (sandbox::Role* other : server().world().population())
        other->value(eUSERDWORDVAL_TYPE::EscortStartTime) = static_cast<uint32_t>(server().world().now() - 1795);
    tap(kRoad, kRefreshButton);
    run(0.5F);
    tap(kRoad, kFirstConvoy);
    wait(kTeam);
    EXPECT_TRUE(widget(kTeam, kTeamTime).isShowing());
    run(6);
    EXPECT_EQ(text(kTeam, kCountDownCaption), "Arrived");
    EXPECT_FALSE(widget(kTeam, kTeamTime).isShowing());
    EXPECT_FALSE(dynamic_cast<Widget&>(widget(kTeam, kRob)).isBright()) << "out of reach";
    shot("escort-arrived");
    tap(kTeam, kRob);
    EXPECT_TRUE(sees("This convoy has already arrived."));
    EXPECT_FALSE(isShowing("TeamInfoView"));
    tap(kTeam, kTeamClose);
    waitGone(kTeam);

    tap(kRoad, kBuildButton);
    wait(kBuild);
    tap(kBuild, kSendOut);
    EXPECT_TRUE(sees("Put heroes in your defence line-up to guard the convoy."));
    // All the refusals above were made on screen, so neither kind of request has reached the
    // server.
    EXPECT_EQ(sent<MSG_CG_HUSONG_ROB_C2G>(), 0U);
    EXPECT_EQ(sent<MSG_CG_HUSONG_CREATE_C2G>(), 0U);
    tap(kBuild, kBuildClose);
    waitGone(kBuild);

    tap(kRoad, kRuleButton);
    wait("EscortRuleView");
    // The tip from the refused convoy has to fade first, or it would be in the picture.
    waitGone("FloatMsgView");
    shot("escort-rules");
    tap("EscortRuleView", kRuleClose);
    waitGone("EscortRuleView");
}

// What a server may send that no convoy could have: short bodies, counts past any limit, stage 0.
TEST_F(Escorting, CraftedRepliesNeitherCrashNorShowNonsense) {
    role().value(eOTHERSTATE_TYPE::EscortKind) = 0;
    role().value(eOTHERSTATE_TYPE::RobberiesToday) = 0;
    enterWorld();
    // As a client holds it that missed the arrival.
    Player::singleton()->SetOtherState(eOTHERSTATE_TYPE::EscortKind, 1);
    Player::singleton()->SetDWORDVAL(eUSERDWORDVAL_TYPE::EscortStartTime,
                                     static_cast<uint32_t>(server().world().now() - 4000));
    openRoad();
    // A convoy that arrived while the screen was closed ends as the screen opens.
    EXPECT_TRUE(widget(kRoad, kNoConvoy).isShowing());
    EXPECT_FALSE(widget(kRoad, kOwnLabels).isShowing());
    EXPECT_EQ(Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::EscortKind), 0);

    for (const MsgKey key :
         {MSG_CG_HUSONG_HUSONGLIST_G2C::kKey, MSG_CG_HUSONG_CREATE_G2C::kKey, MSG_CG_HUSONG_REFRESHTULVID_G2C::kKey,
          MSG_CG_HUSONG_CHECK_G2C::kKey, MSG_CG_HUSONG_ROB_G2C::kKey, MSG_CG_HUSONG_ROBEND_G2C::kKey,
          MSG_CG_HUSONG_ENMYLIST_G2C::kKey, MSG_CG_HUSONG_CHECKSTATE_G2C::kKey}) {
        // A message begins with its two-byte key, low byte first. One more byte follows, so the
        // key finds its handler but the body is cut short.
        const uint8_t shortBody[] = {static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8), 1};
        server().push(ByteView(shortBody, sizeof shortBody));
    }
    // A grade for a dialog that is not open, and unknown results.
    server().push(MSG_CG_HUSONG_REFRESHTULVID_G2C{.grade = 5});
    // 77 stands for no named result in either enum. The screen must stay open whatever it makes of
    // them.
    server().push(MSG_CG_HUSONG_CREATE_G2C{.result = EscortBuildResult{77}});
    server().push(MSG_CG_HUSONG_ROB_G2C{.result = EscortRobResult{77}});
    run(0.5F);
    EXPECT_TRUE(isShowing(kRoad));

    // Robbed 200 times, and robbed by the player at a place that stage 0 does not name.
    const uint32_t ownId = role().id;
    MSG_CG_HUSONG_HUSONGLIST_G2C list;
    list.escorts[0] = {.roleId = 4242,
                       .name = "Crafted",
                       .level = 9,
                       .kind = 1,
                       .stage = 0,
                       .timesRobbed = 2,
                       .startTime = static_cast<uint32_t>(server().world().now())};
    // The player's id is in the first place, but stage 0 names none, so HasRobbedEscort must not
    // find it and the player may still rob.
    list.escorts[0].robberIds.set(0, ownId);
    server().push(list);
    run(0.5F);
    EXPECT_EQ(ownerOnRoad(0), "Crafted");
    MSG_CG_HUSONG_CHECK_G2C defenders;
    defenders.roleId = 4242;
    // Nobody asked for this reply, and it has to open the pop-up all the same. The two robberies
    // from the list above give 80%.
    server().push(defenders);
    run(0.5F);
    wait(kTeam);
    EXPECT_EQ(text(kTeam, kTeamKept), "80%");
    // 200 robberies must show as 0% and not wrap round, and they are also past the limit of three,
    // which refuses the robbery.
    server().push(MSG_CG_HUSONG_CHECKSTATE_G2C{.roleId = 4242, .timesRobbed = 200, .timesEncountered = 255});
    run(0.5F);
    EXPECT_EQ(text(kTeam, kTeamKept), "0%");
    EXPECT_EQ(text(kTeam, kTeamRobbed), "200");
    tap(kTeam, kRob);
    EXPECT_TRUE(sees("This convoy has already been robbed 3 times."));
    // Two is below the limit again, so the same button now leads on to the line-up.
    server().push(MSG_CG_HUSONG_CHECKSTATE_G2C{.roleId = 4242, .timesRobbed = 2});
    run(0.5F);
    tap(kTeam, kRob);
    wait("TeamInfoView");  // stage 0 names no place where the player could stand
    // Opening the line-up sends no robbery request yet, and the refused tap sent none either.
    EXPECT_EQ(sent<MSG_CG_HUSONG_ROB_C2G>(), 0U);
}

}  // namespace
