/*
 * Plays campaign battles by touch against a sandbox server and checks what the client shows and
 * what the server keeps after a win or a loss. A test first shapes the server's role, then enters
 * the world, taps from the town to a stage and its line-up, and plays until the wanted panel
 * appears. playUntil() drives the fighting frame by frame, and kill() decides it where the outcome
 * must not hang on the heroes' strength. The role is shaped before enterWorld(); the one later
 * change to it is followed by sync(). After a result panel is left, awaitMap() must pass before
 * the next screen is looked for.
 */
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Stage/Campaign.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/LightObjectView.h"
#include "tests/support/InWorld.h"

namespace {
constexpr const char* kBattle = "FightSceneView";
constexpr const char* kWin = "FightWinView";
constexpr const char* kLose = "FightLoseView";

enum : int { kInfoFight = 14, kTeamFight = 27, kFrontPlace = 26, kGuideArea = 2, kTitleBack = 61 };
// This kGo is the win panel's button; FightTag::kGo is the battle scene's own, so the two must not
// be mixed up.
enum WinTag { kBanner = 3, kGo = 6, kRoleGain = 41, kCoins = 42, kLevel = 46, kDrops = 1023, kGains = 1024 };
enum : int { kWinStatistics = 1001387, kLoseStatistics = 1001391, kCloseStatistics = 1001319, kSkillUp = 2677374 };
enum : int { kLevelUp = 2677375, kBackpackAll = 8, kBackpackConsumables = 12 };
enum HeroId : uint32_t { kFenna = 205000, kBarley = 212000, kOrla = 225000, kJinx = 238000 };

class BattleResult : public testing_support::InWorld {
protected:
    static FightSceneView* battle() { return GuiMgr::Find<FightSceneView>(); }
    // Checks for a missing view first, so it can be polled while the battle scene is not open yet.
    static bool isFighting() { return battle() && battle()->getSceneState() == ECLientSceneState::Fighting; }

    // Replaces the role's whole stage record: stages with a lower id get three stars, while
    // stageId itself is left without a record, so that its first result can be told apart.
    void clearBefore(uint32_t stageId) {
        role().stages.clear();
        for (const auto& stage : role().tables().battle()) {
            if (stage.id < stageId) role().stages[stage.id].stars = 3;
        }
    }

    // Taps mid-screen until the dialogue is gone. It has no limit of its own, so use it only for
    // dialogues that touches can end.
    void hearOut() {
        while (isShowing("DialogView")) tap(568, 320);
    }

    void tapStage(uint32_t stageId) {
        tap("HomePageView", kBuildingBattle);
        wait("BattleManagerView");
        run(1);
        // The table measures mapY from the bottom and tap() from the top of the 640-high screen: a
        // stage at mapY 200 is tapped at y 440.
        tap(FindStage(stageId)->mapX, 640 - FindStage(stageId)->mapY);
    }

    // Expects the stage's info to be on its way, perhaps behind a dialogue; a stage without one
    // passes hearOut() at once.
    void openLineUp() {
        hearOut();
        tap("FightInfoView", kInfoFight);
        wait("TeamInfoView");
        run(0.5F);
    }

    // Hears the dialogues and walks on between the waves; `meanwhile` runs in every frame of fighting.
    void playUntil(const std::function<bool()>& done, const std::function<void()>& meanwhile = {}) {
        // The limit is 12000 rounds, where a tap counts as one just like a frame. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, 300 * 40) << tree();
            if (isShowing("DialogView")) {
                tap(568, 320);
            } else if (isShowing(kBattle) && widget(kBattle, FightTag::kGo).isShowing()) {
                tap(kBattle, FightTag::kGo);
            } else {
                // Runs before the step and in Fighting state only, so units are not touched while
                // a wave is still being set up.
                if (meanwhile && isFighting()) meanwhile();
                step();
            }
        }
    }

    // Spares the first `survivors` units of the list. With five living and survivors = 4 only the
    // fifth falls; called again with four living, the loop does nothing, so it may run in each
    // frame.
    static void kill(eCampType camp, size_t survivors = 0) {
        const UnitList living = Scene::singleton()->GetLivingUnits(camp);
        for (size_t i = survivors; i < living.size(); ++i) living[i]->ChangeHP(eOPERATE::Set, 0);
    }

    // The movement of the win panel's banner, which holds the stars.
    std::string banner() {
        // The effect is the banner's last child. The cast is unchecked and back() needs a child,
        // so call this once the panel has unfolded.
        const auto& shown = static_cast<LightObjectView&>(*widget(kWin, kBanner).getChildren().back());
        return shown.getLightEffect()->getActionName();
    }

    // The loading screen may still stand after the battle view is gone, so both must have left.
    void awaitMap() {
        waitUntil("the way back", [this] { return !isShowing(kBattle) && !isShowing("LoadingView"); });
    }
};

// Barley's level and experience are read while the win panel is open and no exit request has been
// sent, then compared with the server's and the client's values after the return. A gain added at
// both moments would show up as a difference.
TEST_F(BattleResult, TheFirstWinUnfoldsStepByStepAndItsExperienceCountsOnce) {
    sandbox::Role& rookie = newRole();
    for (const uint32_t id : {kFenna, kOrla, kJinx}) rookie.heroes[id] = {};
    rookie.lineUps[TEAM_TYPE::Attack] = {kBarley, kJinx};
    // One point short of level 2, so that even the smallest gain raises the level.
    rookie.heroes[kBarley].exp = rookie.tables().hero_upgrade().FindData(1)->expNeeded - 1;
    rookie.exp = 5;  // of 8; the stage brings 6
    enterWorld();
    tapStage(10101);
    openLineUp();
    // Two taps on the same place, one for each hero of the saved line-up, before the team is
    // chosen anew.
    for (int place = 0; place < 2; ++place) tap("TeamInfoView", kFrontPlace);
    for (size_t head = 1; head < 4; ++head) tapInstance("HeroCellViewInTeamInfo", head);  // all but Jinx
    tap("TeamInfoView", kTeamFight);

    wait("DialogView");
    EXPECT_TRUE(sees("Toadstools"));
    shot("dialogue");
    std::vector<uint32_t> fighters;
    for (const MoveObject* unit : Scene::singleton()->GetLivingUnits(eCampType::Own))
        fighters.push_back(unit->getMoveObjID());
    // ElementsAre also checks the order, and Jinx, who stood in the saved line-up, must be gone.
    EXPECT_THAT(fighters, testing::ElementsAre(kBarley, kFenna, kOrla));

    // playUntil() does not touch the drop box, so it is opened by hand below before the play goes
    // on.
    playUntil([this] { return isShowing("DropBoxView"); });
    run(0.6F);
    shot("drop-box");
    tap("DropBoxView", 1);
    run(0.2F);
    shot("drop-box-open");
    playUntil([this] { return isShowing(kWin); });

    // Adds up four booleans, giving 0 to 4 parts in view. It tells how many have appeared, not
    // which.
    const auto unfolded = [this] {
        return widget(kWin, kGains).isShowing() + isShowing("FightWinHeroView") + widget(kWin, kDrops).isShowing() +
               widget(kWin, kGo).isShowing();
    };
    // Samples fall between the steps: no part at 0.4, one at 0.9, two at 1.4, three at 1.9, and
    // all four at 2.4.
    run(0.4F);
    for (int parts = 0; parts < 4; ++parts) {
        EXPECT_EQ(unfolded(), parts);
        run(0.5F);
    }
    EXPECT_EQ(unfolded(), 4);
    run(0.3F);
    shot("win");
    EXPECT_EQ(banner(), "Animation1_sanxing");
    EXPECT_EQ(text(kWin, kLevel), "LV:2");
    EXPECT_EQ(text(kWin, kRoleGain), "+6");
    // The coins are not in the server's silver yet. The expected sum is fixed now and compared
    // after the panel is left.
    const uint32_t silverAfter = rookie.silver + static_cast<uint32_t>(std::stoi(text(kWin, kCoins)));
    // This pointer is used again after the return to the map, so it also relies on the client
    // keeping the same Hero object.
    const Hero* barley = Player::singleton()->GetHeroInfoFormHeroListByID(kBarley);
    const std::pair shown(barley->GetLevel(), barley->GetExp());
    EXPECT_EQ(shown.first, 2);
    EXPECT_THAT(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>(), testing::IsEmpty());

    tap(kWin, kWinStatistics);
    wait("FightStatisticsView");
    run(1);
    shot("statistics");
    // Index 0 is Fenna's entry, although Barley comes first among the fighters above.
    const HeroFightStatistics* fenna = FightStatisticsManager::singleton()->GetSelfFightStatisticsByIndex(0);
    EXPECT_EQ(text("FightStatisticsView", 102), "Fenna Foxfire");
    EXPECT_EQ(text("FightStatisticsView", 103), std::to_string(fenna->damageDealt));
    EXPECT_FALSE(widget("FightStatisticsView", 130).isShowing());
    tap("FightStatisticsView", kCloseStatistics);

    tap(kWin, kGo);
    awaitMap();
    wait("PlayerUpgrade");
    // Each tag in the forties holds the value before the level-up, and the tag ten higher the
    // value after: 41 shows 1 and 51 shows 2.
    const std::pair<int, std::string> levelUp[] = {{41, "1"},  {51, "2"},  {43, "60"},
                                                   {53, "61"}, {44, "10"}, {54, "10"}};
    for (const auto& [tag, shownValue] : levelUp) EXPECT_EQ(text("PlayerUpgrade", tag), shownValue) << tag;
    EXPECT_TRUE(widget("PlayerUpgrade", 98).isShowing()) << "level 2 opens nothing";
    tapText("OK");
    wait("BattleManagerView");
    EXPECT_EQ(count("BattleRecordView"), 1U);
    EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>().size(), 1U);
    // 5 + 6 = 11 experience; level 1 takes 8 of it, which leaves 3 at level 2. The unary plus
    // makes the level an int, so that it compares and prints as a number.
    EXPECT_EQ(std::pair(+rookie.level, rookie.exp), std::pair(2, 3U));
    EXPECT_EQ(std::pair(+Player::singleton()->GetRoleLevel(), Player::singleton()->GetRoleExp()), std::pair(2, 3U));
    EXPECT_EQ(std::pair(rookie.heroes[kBarley].level, rookie.heroes[kBarley].exp), shown);
    EXPECT_EQ(std::pair(barley->GetLevel(), barley->GetExp()), shown);
    EXPECT_EQ(rookie.silver, silverAfter);
}

TEST_F(BattleResult, AFallenHeroCostsAStarAndOneStageHasALastWord) {
    clearBefore(10109);
    role().heroes[kJinx].exp = UINT16_MAX;
    enterWorld();
    tapStage(10109);
    openLineUp();
    tap("TeamInfoView", kTeamFight);
    // One hero of five falls in the first frame of fighting; the other four have to win by
    // themselves, as no enemy is struck down here.
    playUntil([this] { return isShowing(kWin); }, [] { kill(eCampType::Own, 4); });
    run(3);
    shot("win-five-heroes");
    EXPECT_EQ(banner(), "Animation1_liangxing");
    // Already recorded while the win panel is still open. clearBefore() gave this stage no stars,
    // so the 2 comes from this battle.
    EXPECT_EQ(role().stages[10109].stars, 2);

    tap(kWin, kGo);
    // hearOut() would not fit here, since touches do not close this dialogue; the test waits for
    // the map instead.
    for (int line = 0; line < 3; ++line) tap(568, 320);
    EXPECT_TRUE(isShowing("DialogView")) << "touches do not end it";
    shot("dialogue-epilogue");
    awaitMap();
    EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>().size(), 1U);
}

TEST_F(BattleResult, ALossLeadsToTheHeroList) {
    clearBefore(10102);
    enterWorld();
    tapStage(10102);
    EXPECT_FALSE(isShowing("TitleUILayer")) << "a narration takes the whole screen";
    shot("narration");
    openLineUp();
    tap("TeamInfoView", kTeamFight);
    // The pause button and kill() both need a running wave, so the entry is played through first.
    playUntil(isFighting);
    tap(kBattle, FightTag::kBreak);
    shot("pause");
    tapText("Resume");

    // With no survivors the own side is wiped out at once, which brings up the lose panel.
    kill(eCampType::Own);
    wait(kLose);
    run(1);
    shot("lose");
    tap(kLose, kLoseStatistics);
    tap("FightStatisticsView", kCloseStatistics);
    tap(kLose, kSkillUp);
    awaitMap();
    wait("HeroListView");
    shot("lose-hero-list");
    // Looking at the statistics and going on to the heroes must still add up to a single exit
    // report, and it must say the battle was lost.
    const auto reports = server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(+reports[0].outcome.win, 0);
    tap("PlayerHeadView", kTitleBack);
    wait("BattleManagerView");
}

// The backpack opens on the consumables, but the categories' buttons chose none: the bag's next change shows them all.
TEST_F(BattleResult, ALossLeadsToTheConsumablesUntilTheBagChanges) {
    constexpr uint32_t kCudgel = 1000001;
    constexpr uint32_t kHoneyDrop = 3000001;
    constexpr uint32_t kAxe = 1000101;
    clearBefore(10102);
    role().bag = {{kCudgel, 1}, {kHoneyDrop, 2}};
    enterWorld();
    tapStage(10102);
    openLineUp();
    tap("TeamInfoView", kTeamFight);
    playUntil(isFighting);
    kill(eCampType::Own);
    wait(kLose);
    run(1);
    tap(kLose, kLevelUp);
    awaitMap();
    wait("BackpackView");
    EXPECT_TRUE(widget("BackpackView", kBackpackConsumables).isShowing());
    // Of the two kinds in the bag only the honey drops are consumables, and the two pieces share
    // one cell.
    EXPECT_EQ(count("ItemView"), 1U);
    // Opens the details, whose own ItemView is part of the count at the end.
    tapInstance("ItemView");
    EXPECT_TRUE(sees("Honey Drop"));

    role().grant(kAxe);
    // The client learns of the granted axe here, and its view of the bag is rebuilt.
    role().sync();
    run(0.2F);
    shot("backpack-after-a-loss-and-a-sync");
    EXPECT_TRUE(widget("BackpackView", kBackpackAll).isShowing());
    EXPECT_FALSE(widget("BackpackView", kBackpackConsumables).isShowing());
    EXPECT_EQ(count("ItemView"), 4U) << "three in the grid, one in the details";
}

TEST_F(BattleResult, TheGuidePicksThreeHeroesAndLeavesTheWinPanel) {
    sandbox::Role& rookie = newRole();
    for (const uint32_t id : {kFenna, kOrla}) rookie.heroes[id] = {};
    rookie.lineUps[TEAM_TYPE::Attack] = {kBarley};
    // Set before entering, so that the guide is already at this step when the client starts.
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, GSN_EARLY_FIGHT_BEGIN);
    enterWorld();

    // Waits until the guide stands at the given step, lets it settle and taps the area it points
    // to. A skipped step would therefore end in a timeout.
    const auto follow = [this](GuideStep step) {
        waitUntil(
            "guide step " + std::to_string(step), [step] { return NewbieGuide::singleton()->IsGuiding(step); }, 120);
        run(0.5F);
        if (step == GSN_EARLY_FIGHT_SELECT_HERO_2 || step == GSN_EARLY_FIGHT_CLOSE_WININFO)
            shot("guide-" + std::to_string(step));
        tap("NewbieGuideUI", kGuideArea);
    };
    // Counts through the enumerators, so the steps from the first to the start of the fight must
    // have consecutive values.
    for (int step = GSN_EARLY_FIGHT_BEGIN; step <= GSN_EARLY_FIGHT_FIGHT_FIRST_STAGE; ++step)
        follow(static_cast<GuideStep>(step));
    wait("DialogView");
    hearOut();
    // Barley from the saved line-up, plus Fenna and Orla whom the guide had the player pick.
    EXPECT_EQ(Scene::singleton()->GetFightingHeroNum(eCampType::Own), 3);

    waitUntil("the fight", isFighting);
    kill(eCampType::Enemy);
    // This must come before playUntil(), which would tap the way to the next wave itself and leave
    // the guide's step untested.
    follow(GSN_EARLY_FIGHT_START_NEXT_WAVE);
    playUntil([this] { return isShowing(kWin); }, [] { kill(eCampType::Enemy); });
    // The win panel is left through the guide's area, not through its own button.
    follow(GSN_EARLY_FIGHT_CLOSE_WININFO);
    awaitMap();
}

}  // namespace
