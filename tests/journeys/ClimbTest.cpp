// The climb: guards that are the world's other roles, boxes after each stage, heroes that carry their wounds on.

#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/StoredValues.h"
#include "Model/Protocol/ZorevEvadid.h"
#include "Model/Team/Team.h"
#include "Scene/Stage.h"
#include "View/Battle/FightSceneView.h"
#include "View/BattleResult/FightLoseView.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideStep.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "View/Task/TaskView.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"
#include "tests/support/InWorld.h"

namespace {

constexpr const char* kMap = "ZorevEvadidView";
constexpr const char* kReward = "ZorevEvadidRewardView";

enum MapTag {
    kMapView = 11,
    kRules = 121,
    kShop = 122,
    kReset = 123,
    kResetsLeft = 125,
    kStagePanel = 14,
    kFirstMask = 146,
    kFight = 1413,
    kClosePanel = 1414,
    kGuardLevel = 1415,
    kGuardName = 1416,
    kStageNumber = 1418,
};
// Indexed by stage minus one. The run jumps from 119 to 1110, so the tag of stage 10 can't be had
// by adding to the first one.
constexpr int kStageTags[] = {112, 113, 114, 115, 116, 117, 118, 119, 1110, 1111, 1112, 1113, 1114, 1115, 1116};
constexpr int kBoxTags[] = {1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130, 1131};
// One mask for each guard in the stage panel. Here too the numbering jumps, from 149 to 1410, so
// the five are listed rather than counted up from kFirstMask.
constexpr int kMaskTags[] = {146, 147, 148, 149, 1410};
enum RewardTag { kCoins = 12, kBonus = 17, kBonusCoins = 18, kStones = 151 };
enum : int { kLineUpFight = 27, kLeaveWin = 6, kLeaveLoss = 3, kBackButton = 61, kPopOk = 13 };

// Drives the climb through the real screens and compares what the client shows with what the
// server's role holds. A test first shapes the role and the guard on the server, then openMap logs
// in and opens the map, tapStage asks for a guard, and fight carries the stage panel through to
// the result and back. Stages and boxes are numbered from 1 throughout. A test that needs two
// sessions puts the first into earlierRun and logs in again afterwards with the same server role.
class Climb : public testing_support::InWorld {
protected:
    // The veteran at the climb's level, its five strongest heroes in the climb's line-up.
    void prepare(uint8_t level = 30) {
        role().level = level;
        role().lineUps[TEAM_TYPE::ZorevEvadid] = role().lineUps[TEAM_TYPE::Attack];
    }

    // The VIP level is not set directly: the role gets exactly the recharge total that the VIP
    // table asks for that level.
    static void setVip(sandbox::Role& role, uint8_t vip) {
        role.value(eUSERDWORDVAL_TYPE::RechargeTotal) = role.tables().vip().FindData(vip)->rechargeNeeded;
    }

    // The guard that the server picks for a climber of that level, as its rule says: the nearest level, the lowest id.
    sandbox::Role& guardFor(uint8_t level, const std::set<std::string>& beaten = {}) {
        sandbox::Role* best = nullptr;
        for (sandbox::Role* other : server().world().population()) {
            if (beaten.contains(other->name)) continue;
            // The strict comparison keeps the first of two equally near roles. For level 30, roles
            // at 28 and 32 are both 2 away and the earlier one stays, so this is the lowest id
            // only while population() lists roles in the order of their ids.
            if (!best || std::abs(other->level - level) < std::abs(best->level - level)) best = other;
        }
        return *best;
    }

    // Heroes of that level in the guard's whole defence line-up.
    static void weaken(sandbox::Role& guard, uint8_t level) {
        for (const uint32_t heroId : guard.lineUps[TEAM_TYPE::Defence]) {
            // An id with no hero behind it, such as the 0 of an empty slot, is passed over.
            if (sandbox::HeroState* hero = guard.findHero(heroId)) hero->level = level;
        }
    }

    // This logs in, so whatever the client must find at login has to be set on role(), the guard
    // or the server's settings before the call.
    void openMap() {
        enterWorld();
        dragIntoView("HomePageView", kBuildingClimb, 560);
        tap("HomePageView", kBuildingClimb);
        wait(kMap);
        run(1);
    }

    // Valid only while the map is open, since the view found is dereferenced at once.
    static ZorevEvadidView& map() { return *GuiMgr::Find<ZorevEvadidView>(); }
    // The stage the map points at, and whether the target is that stage's box: {1, false} is guard
    // 1, {1, true} is box 1 after the win, and {2, false} follows once the box is opened.
    static ClimbNavigator navigator() { return ZorevEvadidView::GetNavigatorPos(); }
    static auto& record() { return *Player::singleton()->GetNoisyWelkenRecord(); }

    // Only the low byte of the climb position is the stage. It is 0 for a climber who has won
    // nothing yet and 2 after the first win.
    uint8_t stageByte() { return role().value(eUSERWORDVAL_TYPE::ClimbPosition) & 0xFF; }

    void bringIntoView(int tag) { dragIntoView(kMap, tag, 170); }
    void tapStage(int stage) {
        bringIntoView(kStageTags[stage - 1]);
        tap(kMap, kStageTags[stage - 1]);
    }
    void tapBox(int stage) {
        bringIntoView(kBoxTags[stage - 1]);
        tap(kMap, kBoxTags[stage - 1]);
    }

    // From the stage panel through the line-up into the battle, and back to the map after it.
    void fight(bool expectWin) {
        tap(kMap, kFight);
        wait("TeamInfoView");
        run(1);
        // A line-up that already has heroes is used as it stands; only an empty one is filled,
        // from the first cells of the hero list.
        if (Team::singleton()->GetTeamerNum(TEAM_TYPE::ZorevEvadid) == 0) {
            for (size_t cell = 0; cell < kTeamSize; ++cell) tapInstance("HeroCellViewInTeamInfo", cell);
        }
        tap("TeamInfoView", kLineUpFight);
        // Either result ends the wait, so an unexpected outcome fails at the check below instead
        // of running into the time limit.
        waitUntil(
            "the end of the battle", [] { return GuiMgr::Find<FightWinView>() || GuiMgr::Find<FightLoseView>(); }, 120);
        EXPECT_EQ(GuiMgr::Find<FightWinView>() != nullptr, expectWin);
        // Leaves by the window that is really open, not the expected one, so the test gets back to
        // the map even after a wrong result.
        GuiMgr::Find<FightWinView>() ? tap("FightWinView", kLeaveWin) : tap("FightLoseView", kLeaveLoss);
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
        wait(kMap);
        run(1);
    }

    void expectAgreement() {
        const Player& player = *Player::singleton();
        EXPECT_EQ(player.GetSilverCoin(), role().silver);
        // The server's 0 and the client's 1 both mean the first stage, hence the lower bound of 1
        // on the server's number.
        EXPECT_EQ(player.GetZorevEvadidCurrentStage(), std::max<int>(stageByte(), 1));
        EXPECT_EQ(player.GetLatestOpenStageIdx(), role().value(eOTHERSTATE_TYPE::ClimbBoxesOpened));
    }
};

TEST_F(Climb, TheFirstGuardIsAnotherRoleAndItsBoxOpensTheNextStage) {
    prepare();
    sandbox::Role& guard = guardFor(30);
    // Level 1 heroes make the win expected below a sure thing. It has to happen before the stage
    // is tapped, because that is when the server sends the guard's team.
    weaken(guard, 1);
    openMap();
    shot("climb-map");
    EXPECT_EQ(navigator(), (ClimbNavigator{1, false}));

    tapStage(1);
    waitUntil("the guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
    EXPECT_EQ(text(kMap, kGuardName), guard.name);
    EXPECT_EQ(text(kMap, kGuardLevel), std::to_string(guard.level));
    EXPECT_EQ(text(kMap, kStageNumber), "1");
    EXPECT_EQ(server().requests<MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W>().size(), 1U);
    ASSERT_NE(record().GetStageRecord(1), nullptr);
    EXPECT_EQ(record().GetStageRecord(1)->roleName, guard.name);
    // One head for each filled slot of the defence line-up; a 0 marks an empty slot and gets none.
    EXPECT_EQ(count("HeroHeadView"),
              std::ranges::count_if(guard.lineUps[TEAM_TYPE::Defence], [](uint32_t id) { return id != 0; }));
    shot("climb-guard");

    fight(true);
    EXPECT_EQ(stageByte(), 2);
    EXPECT_EQ(navigator(), (ClimbNavigator{1, true})) << "the target moves to box 1";
    EXPECT_TRUE(record().GetStageRecord(1)->passed);

    server().clearRequests();
    tapStage(2);
    run(1);
    EXPECT_FALSE(widget(kMap, kStagePanel).isShowing()) << "stage 2 waits for box 1";
    EXPECT_TRUE(server().requests<MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W>().empty());

    // Box 3 can't be opened yet, so touching it shows what it would give.
    tapBox(3);
    wait(kReward);
    EXPECT_EQ(text(kReward, kCoins), "1000") << "level 30 of 30 and no VIP bonus";
    EXPECT_EQ(text(kReward, kStones), "20");
    shot("climb-box-preview");
    tap(568, 600);
    waitGone(kReward);
    EXPECT_TRUE(server().requests<MSG_CG_ZOREVEVADID_OPENBOX_C2G>().empty()) << "a preview asks nothing";

    // Read just before the opening, so that the checks below measure what this one box adds: the
    // silver on the server, the climb's currency on the client.
    const uint32_t silver = role().silver;
    const uint32_t stones = Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::ClimbCurrency);
    tapBox(1);
    wait(kReward, 10);
    EXPECT_EQ(role().silver, silver + 500);
    EXPECT_EQ(text(kReward, kCoins), "500");
    EXPECT_EQ(text(kReward, kStones), "10");
    EXPECT_EQ(Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::ClimbCurrency), stones + 10);
    shot("climb-box-opened");
    tap(568, 600);
    waitGone(kReward);
    EXPECT_EQ(navigator(), (ClimbNavigator{2, false}));

    // Emptied so that the first request found below is the one for stage 2.
    server().clearRequests();
    tapStage(2);
    waitUntil("the second guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
    EXPECT_EQ(+server().requests<MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W>().at(0).floor, 2);
    EXPECT_NE(text(kMap, kGuardName), guard.name) << "a beaten guard does not come again";
    tap(kMap, kClosePanel);
    expectAgreement();

    tap("PlayerHeadView", kBackButton);
    waitGone(kMap);
    EXPECT_TRUE(isShowing("HomePageView")) << "one back after a battle leaves the map";
}

TEST_F(Climb, ABoxPreviewScalesWithLevelAndVipUnlessNoOpeningLevelIsSet) {
    earlierRun([&] {
        prepare(60);
        setVip(role(), 13);
        openMap();
        tapBox(3);
        wait(kReward);
        // With a VIP bonus the window uses another set of widgets: the plain amount is hidden and
        // the raised one stands beside the percentage.
        EXPECT_FALSE(widget(kReward, kCoins).isShowing());
        EXPECT_EQ(text(kReward, kBonusCoins), "3000") << "1000 and half again, times 60 / 30";
        EXPECT_EQ(text(kReward, kBonus), FormatMSG(10491, "50%"));
        shot("climb-box-preview-vip");
    });
    // The same role at level 60 with VIP 13 logs in again. With the constant at 0 the factor 60 /
    // 30 drops out and only the bonus is left: 1000 and half of it make 1500.
    server().settings().constants[kConstZorevEvadidLevel] = 0;
    openMap();
    tapBox(3);
    wait(kReward);
    EXPECT_EQ(text(kReward, kBonusCoins), "1500") << "no opening level, no scaling by level";
}

TEST_F(Climb, TheEnemyTeamIsKeptForTheStageAskedAndAStaleRecordGoesAfterARelogin) {
    earlierRun([&] {
        prepare();
        openMap();
        // Holding back the answer leaves the request for stage 1 pending while stage 3 is touched,
        // so the answer arrives after a second touch that must not claim it.
        server().withhold(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W::kKey);
        tapStage(1);
        run(0.5F);
        tapStage(3);
        server().release();
        waitUntil("the guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
        EXPECT_EQ(text(kMap, kStageNumber), "1") << "a locked stage changes no selection";
        EXPECT_EQ(map().GetSelectedBattleID(), 30001U);
        EXPECT_NE(record().GetStageRecord(1), nullptr);
        EXPECT_EQ(record().GetStageRecord(3), nullptr);
    });
    // Two stages won on another device: the first stage's unfinished record no longer fits.
    role().value(eUSERWORDVAL_TYPE::ClimbPosition) = 3;
    // Position 3 with two boxes opened is a consistent state: stages 1 and 2 are done and stage 3
    // is next. The record of stage 1 still says not passed, which contradicts it.
    role().value(eOTHERSTATE_TYPE::ClimbBoxesOpened) = 2;
    openMap();
    EXPECT_EQ(record().GetStageRecord(1), nullptr) << "each loaded record is checked";
}

TEST_F(Climb, TheFallenStayFallenAfterARestartUntilAReset) {
    earlierRun([&] {
        prepare();
        // Two weak guards and three of the veteran's best as they are now, against the veteran's heroes at level 20.
        sandbox::Role& guard = guardFor(30);
        sandbox::LineUp& guards = guard.lineUps[TEAM_TYPE::Defence];
        // Weakening comes before the swap below; the other way round, the three strong heroes
        // would drop to level 1 as well.
        weaken(guard, 1);
        for (size_t slot = 2; slot < kTeamSize; ++slot) {
            // Slots 2, 3 and 4 take the veteran's attack slots 0, 1 and 2, so the two weak guards
            // stay in slots 0 and 1.
            guards[slot] = role().lineUps[TEAM_TYPE::Attack][slot - 2];
            guard.heroes[guards[slot]] = role().heroes.at(guards[slot]);
        }
        // Done after the guard has received its copies, so those keep their full level and only
        // the veteran's own heroes fall to 20.
        for (auto& [heroId, hero] : role().heroes) hero.level = 20;
        setVip(role(), 9);
        openMap();
        tapStage(1);
        waitUntil("the guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
        fight(false);
        EXPECT_EQ(stageByte(), 0) << "a loss moves nothing on";
    });

    openMap();
    const auto* kept = record().GetStageRecord(1);
    ASSERT_NE(kept, nullptr);
    const size_t felled = std::ranges::count_if(kept->enemies, [](const auto& enemy) { return enemy.dead; });
    // Some guards fell but not all. The exact number is left open, since it depends on how the
    // battle went.
    EXPECT_GT(felled, 0U);
    EXPECT_LT(felled, kTeamSize);
    ASSERT_EQ(record().heroes.size(), kTeamSize);
    for (const auto& hero : record().heroes) {
        EXPECT_TRUE(hero.dead);
        EXPECT_EQ(role().findHero(hero.heroId)->climbHp, 0) << "the server keeps the fallen too";
    }
    server().clearRequests();
    tapStage(1);
    waitUntil("the guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
    EXPECT_TRUE(server().requests<MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W>().empty()) << "the guards are kept";
    // The masks are counted, not matched to their slots: as many must show as the record has dead
    // guards.
    const size_t masked = std::ranges::count_if(kMaskTags, [this](int tag) { return widget(kMap, tag).isShowing(); });
    EXPECT_EQ(masked, felled);
    shot("climb-fallen-guards");
    tap(kMap, kFight);
    wait("TeamInfoView");
    run(1);
    EXPECT_GE(count("ZorevEvadidDeadMaskView"), 5U) << "the team that lost lies fallen";
    shot("climb-fallen-heroes");
    tap("TeamInfoView", 4);
    waitGone("TeamInfoView");

    EXPECT_EQ(text(kMap, kResetsLeft), "1");
    // Cleared before the first reset, so the count of one at the end covers both attempts.
    server().clearRequests();
    tap(kMap, kReset);
    tap("ComnPopView", kPopOk);
    waitUntil("the reset", [this] { return text(kMap, kResetsLeft) == "0"; });
    EXPECT_TRUE(record().stages.empty());
    EXPECT_TRUE(record().heroes.empty());
    EXPECT_EQ(navigator(), (ClimbNavigator{1, false}));
    run(1);
    EXPECT_EQ(static_cast<engine::ScrollView&>(widget(kMap, kMapView)).getOffset().x, 0);
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::ClimbResets), 1);
    // A reset takes the kept wounds away altogether. The marker for no kept value differs from 0,
    // which means fallen.
    for (const auto& [heroId, hero] : role().heroes) EXPECT_EQ(hero.climbHp, sandbox::HeroState::kNoClimbHp);

    // With no resets left the question still comes up, but confirming it brings only a tip.
    tap(kMap, kReset);
    tap("ComnPopView", kPopOk);
    EXPECT_TRUE(sees(GetMSG(10198)));
    run(1);
    EXPECT_EQ(server().requests<MSG_CG_ZOREVEVADID_RESET_C2G>().size(), 1U) << "the second reset asks nothing";
    expectAgreement();
}

TEST_F(Climb, ABattleThatANewLoginEndsLeavesTheRecordAndTheLineUpAsTheyWere) {
    prepare();
    openMap();
    tapStage(1);
    waitUntil("the guard", [this] { return widget(kMap, kStagePanel).isShowing(); });
    // Flattens the record of heroes and guards into one list of numbers, so that two moments can
    // be compared with a single equality.
    const auto kept = [] {
        std::vector<int64_t> values;
        for (const auto& hero : record().heroes)
            values.insert(values.end(), {hero.heroId, hero.life, hero.anger, hero.dead});
        for (const auto& [stage, guards] : record().stages) {
            values.insert(values.end(), {stage, guards.passed});
            for (const auto& enemy : guards.enemies)
                values.insert(values.end(), {enemy.unitId, enemy.dead, enemy.hero.nwkHP, enemy.hero.nwkAnger});
        }
        return values;
    };
    const auto lineUp = [] {
        std::vector<uint32_t> heroes;
        for (size_t slot = 0; slot < kTeamSize; ++slot)
            heroes.push_back(Team::singleton()->GetHeroIDByIndex(TEAM_TYPE::ZorevEvadid, slot));
        return heroes;
    };
    tap(kMap, kFight);
    wait("TeamInfoView");
    run(1);
    for (size_t cell = 0; cell < kTeamSize; ++cell) tapInstance("HeroCellViewInTeamInfo", cell);
    // Kept on the device, as an earlier climb battle leaves it, since a new login reads it again.
    Team::singleton()->SaveTeamData(TEAM_TYPE::ZorevEvadid);
    const std::vector<int64_t> before = kept();
    const std::vector<uint32_t> team = lineUp();
    // A full team is required, so that the comparison at the end covers a real hero in every slot.
    ASSERT_EQ(std::ranges::count(team, 0U), 0);
    tap("TeamInfoView", kLineUpFight);
    // Waits for the fighting state itself, since the next step needs living units on the field.
    waitUntil("the fight", [] {
        const auto* battle = GuiMgr::Find<FightSceneView>();
        return battle && battle->getSceneState() == ECLientSceneState::Fighting;
    });
    // A hero falls; the others and the guards are kept alive until the game has logged in again behind the battle.
    (*Scene::singleton()->GetLivingUnits(eCampType::Own).begin())->ChangeHP(eOPERATE::Set, 0);
    // The permits go before the lines are cut, so that the game has to log in anew when it comes
    // back.
    server().forgetPermits();
    server().cutLines();
    waitUntil(
        "the new login",
        [] {
            // Runs at each check of the wait: whoever still lives is put back to full health, so
            // neither side can win before the login ends the battle. The felled hero is not among
            // the living and stays down, which would show in the record if this battle were saved.
            for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
                for (MoveObject* unit : Scene::singleton()->GetLivingUnits(camp))
                    unit->ChangeHP(eOPERATE::Set, unit->GetMaxHP());
            }
            return GuiMgr::Find<FightLoseView>() != nullptr;
        },
        40);
    EXPECT_EQ(kept(), before) << "nobody won, so the climb goes on from where it was";
    EXPECT_EQ(lineUp(), team);
}

TEST_F(Climb, TheGuideAtLevelThirtyAndATaskLeadIntoTheMap) {
    prepare();
    // Set before the login, so that the guide for the climb is still to be done when the player
    // enters the world.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_NOISY_WELKIN_OPEN, 0);
    enterWorld();
    wait("NewbieGuideUI");
    tap("NewbieGuideUI", 2);
    wait(kMap);
    shot("climb-guided");
    tap(kMap, kRules);
    wait("ZorevEvadidRuleView");
    EXPECT_TRUE(sees(std::string(ParserManager::singleton()->noisy_welkin_rule().FindData(2)->text)));
    shot("climb-rules");
    tap("ZorevEvadidRuleView", 2);
    waitGone("ZorevEvadidRuleView");
    tap(kMap, kShop);
    wait("MallView");
    tap("PlayerHeadView", kBackButton);
    waitGone("MallView");
    // The shop was opened on top of the map, so a second step back is needed to reach the town.
    tap("PlayerHeadView", kBackButton);
    waitGone(kMap);

    // The menu button is touched only when the bar with the daily tasks is hidden.
    if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
    tap("TitleUILayer", TitleUILayer::kDailyTasks);
    wait("TaskView");
    run(0.5F);
    // Searched for anew at each call, so no pointer to a bar is held across the drags; null when
    // no bar for the mission exists.
    const auto climbTask = [] {
        for (Node* bar : drive::findByClass("TaskBar")) {
            if (static_cast<TaskBar*>(bar)->GetMissionID() == 30002) return static_cast<TaskBar*>(bar);
        }
        return static_cast<TaskBar*>(nullptr);
    };
    // Needs an existing task bar. The button's centre is turned from world into surface
    // coordinates, which the touches use.
    const auto gotoPoint = [&] {
        return engine::Stage::instance().worldToSurface(drive::centreOf(climbTask()->Get(260)));
    };
    // Each drag pulls the list up by 200 until the button lies no lower than 520, eight times at
    // most. The test for a missing bar comes first, because gotoPoint would dereference it.
    for (int drags = 0; drags < 8 && (!climbTask() || gotoPoint().y > 520); ++drags) {
        drag(568, 450, 568, 250);
        run(1);
    }
    // The loop also ends after eight drags without a bar, so this has to hold before gotoPoint is
    // used again.
    ASSERT_NE(climbTask(), nullptr);
    tap(gotoPoint().x, gotoPoint().y);
    wait(kMap);
    EXPECT_FALSE(isShowing("TaskView"));
}

}  // namespace
