// The back action, from every full screen of the game: each is opened by touch from the town, the title bar's back
// button is pressed, and the player must land on the screen below, or in the town, and be able to touch it.

#include "Audio/Audio.h"
#include "Model/Battle/Scene.h"
#include "tests/journeys/TownRoutes.h"

#include <set>

namespace {

using namespace town_routes;

// One way into a full screen and what the back action must make of it. The function pointers take
// the fixture, so the rows can be plain data built before any test runs.
struct BackRow {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters and
    // digits.
    const char* name;
    const char* screen;   // opened by the route, then closed by the back action
    const char* landing;  // on top afterwards
    // Runs before the world is entered, to shape the role on the server; route runs afterwards and
    // works by touch.
    void (*prepare)(Routes&);
    void (*route)(Routes&);
    // The kind of battle that the landing screen starts, set again by the back action.
    std::optional<eSceneType> scene = {};
};

// One way to a pop-up. Whether landing is null selects between two different checks: that the back
// button cannot be reached, or that pressing it takes the screen and the pop-up away together.
struct PopUpRow {
    const char* name;
    const char* popUp;
    const char* screen;   // under it
    const char* landing;  // after the back action; null when the player cannot reach it
    void (*prepare)(Routes&);
    void (*route)(Routes&);
};

// The back button plays the close sound first when one of these is on top of the stack. The stage map, the stage's
// information, the line-up, the fete and the chips' icons declare it too, but are never stacked.
const std::set<std::string, std::less<>> kClosedWithASound = {
    "PrayView",     "TowerActivityView", "MallView",     "PeachActivityView", "ZorevEvadidView", "ArenaView",
    "HeroListView", "BackpackView",      "MaterialView", "RankingListView",   "EscortView"};

// Routes supplies the touches and the entry into the world, and the parameter supplies the row.
class BackAction : public Routes, public testing::WithParamInterface<BackRow> {};
class PopUpOverAFullScreen : public Routes, public testing::WithParamInterface<PopUpRow> {};

// clang-format off
const BackRow kFullScreens[] = {
    {"HeroList", "HeroListView", kTown, Nothing,
     [](Routes& j) { j.openFromMenu(TitleUILayer::kHeroList); }},
    {"Materials", "MaterialView", kTown, Nothing,
     [](Routes& j) { j.openFromMenu(TitleUILayer::kMaterials); }},
    {"Backpack", "BackpackView", kTown, Nothing,
     [](Routes& j) { j.openFromMenu(TitleUILayer::kBackpack); }},
    {"Shop", "MallView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingShop1); }},
    {"Pray", "PrayView", kTown, Nothing,
     [](Routes& j) { j.tapBuilding(kBuildingPray); }},
    {"Arena", "ArenaView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingArena); }},
    {"Mirror", "ArenaMirrorView", "ArenaView", Veteran,
     [](Routes& j) {
         // The mirror is reached through the arena, so the arena is left on the stack beneath it
         // and is where the back action lands.
         j.openArena();
         j.tap("ArenaView", kMirrorEntrance);
     }, eSceneType::Arena},
    {"ClimbShop", "MallView", "ZorevEvadidView", Veteran,
     [](Routes& j) {
         j.tapBuilding(kBuildingClimb);
         j.wait("ZorevEvadidView");
         j.run(0.5F);
         // The same MallView serves several shops; the screen it was opened from decides where the
         // back action leads.
         j.tap("ZorevEvadidView", kClimbShop);
     }, eSceneType::ZorevEvadid},
    {"Rankings", "RankingListView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingRankings); }},
    {"Climb", "ZorevEvadidView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingClimb); }},
    {"PeachGarden", "PeachActivityView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingPeach); }},
    {"Tower", "TowerActivityView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingTower); }},
    {"Escort", "EscortView", kTown, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingEscort); }},
    {"FriendCopy", "FriendCopyView", kTown, WithALender,
     [](Routes& j) { j.tapBuilding(kBuildingFriendCopy); }},
    {"FriendCopyStages", "FriendCopyGuanKaMgrView", "FriendCopyView", WithALender,
     [](Routes& j) {
         j.tapBuilding(kBuildingFriendCopy);
         j.wait("FriendCopyView");
         j.run(0.5F);
         // A friend has to be chosen first, as the stages are opened for that friend.
         j.tap("SocialCellInCopyView", kChooseFriend);
         j.run(0.5F);
         j.tap("FriendCopyView", kOpenStages);
     }, eSceneType::FriendCopy},
    {"Activities", "ActivityMainView", kTown, Nothing,
     [](Routes& j) { j.tap(kTown, kActivities); }},
    {"GuildPage", "FactionHomePageView", kTown, InGuild,
     [](Routes& j) { j.openGuildPage(); }},
    {"GuildMembers", "FactionMemberView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openFromGuildPage(kMembers, "FactionMemberView"); }},
    {"GuildSkills", "FactionSkillListView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openFromGuildPage(kSkills, "FactionSkillListView"); }},
    {"GuildShop", "MallView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openFromGuildPage(kGuildShop, "MallView"); }},
    {"GuildTree", "FactionTreeView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openFromGuildPage(kTree, "FactionTreeView"); }},
    {"GuildPrizeDraw", "FactionPrizeView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openFromGuildPage(kPrizeDraw, "FactionPrizeView"); }},
    {"GuildDinner", "FactionDinnerView", "FactionHomePageView", InGuildAtDinner,
     [](Routes& j) { j.openFromGuildPage(kDinner, "FactionDinnerView"); }},
    {"GuildDinnerDesk", "FactionDinnerGameView", "FactionDinnerView", InGuildAtDinner,
     [](Routes& j) {
         j.openFromGuildPage(kDinner, "FactionDinnerView");
         j.run(0.5F);
         j.tap("FactionDinnerView", kDesk1);
     }},
    {"GuildWar", "FactionFightHomePageView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openWar(); }},
    {"GuildWarHall", "FactionFightRoomView", "FactionFightHomePageView", InGuild,
     [](Routes& j) {
         j.openWar();
         j.run(0.5F);
         // The hall is entered only after joining the war, so the order of these two steps
         // matters.
         j.joinWar();
         j.tap("FactionFightHomePageView", kEnterMid);
     }, eSceneType::FactionWar},
    {"Exploration", "FactionExploreView", kTown, InGuildWithMates,
     [](Routes& j) {
         // The building stands at the far end of the town and has to be scrolled into view before
         // it can be touched.
         GuiMgr::Find<HomePageView>()->ScrollToRight();
         j.run(0.5F);
         j.tap(kTown, kBuildingExplore);
     }},
    {"StageMap", "BattleManagerView", kTown, Nothing,
     [](Routes& j) { j.tapBuilding(kBuildingBattle); }},
    // A task leads to the stage map from over another full screen.
    {"StageMapOverArena", "BattleManagerView", "ArenaView", Veteran,
     [](Routes& j) {
         // The arena stays open under the task window, so the stage map comes up over it and has
         // to give way to it again.
         j.openArena();
         j.openFromMenu(TitleUILayer::kDailyTasks);
         j.wait("TaskView");
         j.run(0.5F);
         j.tap("TaskBar", kTaskGoto, j.taskInSight("Three Victories"));
     }, eSceneType::Arena},
    {"ArenaOverStageMap", "ArenaView", "BattleManagerView", Veteran,
     [](Routes& j) {
         j.tapBuilding(kBuildingBattle);
         j.wait("BattleManagerView");
         // The reverse of the row above: here the stage map lies underneath and the task leads to
         // the arena.
         j.openFromMenu(TitleUILayer::kDailyTasks);
         j.wait("TaskView");
         j.run(0.5F);
         j.tap("TaskBar", kTaskGoto, j.taskInSight("Arena Contender"));
     }, eSceneType::Campaign},
    {"StageInfoOverArena", "FightInfoView", "BattleManagerView",
     [](Routes& j) {
         // Two preparations are joined here, because the arena needs the veteran and the task
         // needs a campaign that is still at its beginning.
         Veteran(j);
         EarlyInTheCampaign(j);
     },
     [](Routes& j) {
         j.openArena();
         j.openFromMenu(TitleUILayer::kDailyTasks);
         j.wait("TaskView");
         j.run(0.5F);
         j.tap("TaskBar", kTaskGoto, j.taskInSight("Three Victories"));
         // Three screens deep: the arena, the stage map over it and the stage's information on
         // top. The back action must take away only the last and land on the map, not on the
         // arena.
         j.wait("BattleManagerView");
         j.tapStage(kFirstCampaignStage);
     }, eSceneType::Campaign},
    {"StageInfo", "FightInfoView", "BattleManagerView", EarlyInTheCampaign,
     [](Routes& j) { j.openCampaignStage(); }, eSceneType::Campaign},
    // Over an activity the stage's information gives way to the activity's stage choice.
    {"PeachStageInfo", "FightInfoView", "ActivityCheckPointView", Veteran,
     [](Routes& j) { j.openStageInfo("PeachActivityView", kBuildingPeach, kFirstPanel); }, eSceneType::Peach},
    {"TowerStageInfo", "FightInfoView", "ActivityCheckPointView", Veteran,
     [](Routes& j) { j.openStageInfo("TowerActivityView", kBuildingTower, kSecondPanel); }, eSceneType::Tower},
};
// clang-format on

TEST_P(BackAction, LandsOnTheScreenBelow) {
    const BackRow& row = GetParam();
    // The order is fixed: the role is prepared, the world is entered with it, and only then can
    // the route be touched.
    row.prepare(*this);
    enterWorld();
    row.route(*this);
    wait(row.screen);
    // Leaves the screen time to finish opening, so that the stack is read and the button pressed
    // in a settled state.
    run(0.6F);
    const std::vector<std::string> before = stacked();

    // Opening the screen may have made sounds of its own. Stopping them first means that
    // lastEffect tells only of the back action, and is empty if that was silent.
    engine::Audio::instance().stopAllEffects();
    pressBack();
    // Closing the stage map makes the sound too.
    const bool heard = (!before.empty() && kClosedWithASound.contains(before.back())) ||
                       std::string_view(row.screen) == "BattleManagerView";
    // What was on top of the stack before the press decides on the sound, not the row's screen,
    // since some screens are opened without being stacked.
    EXPECT_EQ(engine::Audio::instance().lastEffect(), heard ? "ui_close.mp3" : "");
    waitGone(row.screen);
    expectLanded(row.landing);
    // Rows without a scene leave this open. Where a screen starts battles, the kind must be set
    // back to its own, or its next fight would be started as the kind of the screen just closed.
    if (row.scene) EXPECT_EQ(Scene::singleton()->getSceneType(), *row.scene);
    // The stack may be empty after landing in the town, so the pointer is tested before its name
    // is read.
    EXPECT_FALSE(GuiMgr::singleton()->GetBackUI() && GuiMgr::singleton()->GetBackUI()->GetClsName() == row.screen);
    // What was below the popped screen is still stacked, in its order.
    std::vector<std::string> after = stacked();
    // Two cases are told apart. If the screen was stacked, exactly that entry goes, so arena and
    // mirror become arena alone; if it was not, the stack must be the same as before.
    if (!before.empty() && before.back() == row.screen) {
        // Taking one off the end is allowed here because the condition above has ruled out an
        // empty stack.
        std::vector<std::string> expected(before.begin(), before.end() - 1);
        EXPECT_EQ(after, expected);
    } else {
        EXPECT_EQ(after, before) << "the back action closed what was not stacked, and kept the stack";
    }
}

// Makes one test of each row and names it after the row, so a failure points at the screen
// concerned.
INSTANTIATE_TEST_SUITE_P(EveryFullScreen, BackAction, testing::ValuesIn(kFullScreens),
                         [](const testing::TestParamInfo<BackRow>& info) { return std::string(info.param.name); });

// A pop-up is not stacked, so the back action never closes it on its own: over the town the title bar shows the
// player's head in place of the back button, and over a full screen the pop-up covers the button or goes with its
// screen.
// clang-format off
const PopUpRow kPopUps[] = {
    {"Mail", "MailView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tapBuilding(kBuildingMail); }},
    {"TasksInTown", "TaskView", kTown, nullptr, Nothing,
     [](Routes& j) { j.openFromMenu(TitleUILayer::kTasks); }},
    {"SignIn", "SignView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap(kTown, kSignIn); }},
    {"Vip", "VipView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap(kTown, kRecharge); }},
    {"Friends", "SocialView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap(kTown, kFriends); }},
    {"Chat", "ChatMsgView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap(kTown, kChat); }},
    {"SevenDays", "Kaifu7DayView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap(kTown, kSevenDays); }},
    {"FirstRecharge", "ActivityMgrView", kTown, nullptr, Newcomer,
     [](Routes& j) { j.tap(kTown, kFirstRecharge); }},
    {"PlayerCard", "PlayerInfoView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap("PlayerHeadView", kHead); }},
    {"Fete", "ItemFeteView", kTown, nullptr, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingFete); }},
    // The line-up takes the whole screen, with the title bar hidden, and the stage map is put aside under it.
    {"LineUp", "TeamInfoView", "TeamInfoView", nullptr, EarlyInTheCampaign,
     [](Routes& j) {
         // The line-up is two steps further than the stage map: a stage's information is opened
         // first, and its fight button leads on to the heroes.
         j.openCampaignStage();
         j.tap("FightInfoView", kInfoFight);
     }},
    {"TasksOverHeroes", "TaskView", "HeroListView", nullptr, Nothing,
     [](Routes& j) {
         // The hero list has to be up before the menu is used again, or the tasks would open over
         // the town and test another case.
         j.openFromMenu(TitleUILayer::kHeroList);
         j.wait("HeroListView");
         j.openFromMenu(TitleUILayer::kTasks);
     }},
    {"ArenaRanking", "AreanRankingListView", "ArenaView", nullptr, Veteran,
     [](Routes& j) { j.openArena(); j.tap("ArenaView", kArenaRanking); }},
    {"ArenaRules", "ArenaInformation", "ArenaView", nullptr, Veteran,
     [](Routes& j) { j.openArena(); j.tap("ArenaView", kArenaRules); }},
    {"MirrorRanking", "ArenaMirrorRankingListView", "ArenaMirrorView", nullptr, Veteran,
     [](Routes& j) { j.openMirror(); j.tap("ArenaMirrorView", kMirrorRanking); }},
    {"MirrorRules", "ArenaMirrorRuleView", "ArenaMirrorView", nullptr, Veteran,
     [](Routes& j) { j.openMirror(); j.tap("ArenaMirrorView", kMirrorRules); }},
    {"ClimbRules", "ZorevEvadidRuleView", "ZorevEvadidView", nullptr, Veteran,
     [](Routes& j) {
         j.tapBuilding(kBuildingClimb);
         j.wait("ZorevEvadidView");
         j.run(0.5F);
         j.tap("ZorevEvadidView", kClimbRules);
     }},
    {"FriendCopyRules", "FriendCopyRuleView", "FriendCopyView", nullptr, WithALender,
     [](Routes& j) {
         j.tapBuilding(kBuildingFriendCopy);
         j.wait("FriendCopyView");
         j.run(0.5F);
         j.tap("FriendCopyView", kFriendCopyRules);
     }},
    {"RankingCard", "RankingInfoView", "RankingListView", nullptr, Veteran,
     [](Routes& j) {
         j.tapBuilding(kBuildingRankings);
         j.wait("RankingListView");
         j.run(1);
         // Touches the first row, so the card is that of whoever leads the ranking.
         j.tapInstance("RankingCellView");
     }},
    {"WarTeams", "FactionFightTeamView", "FactionFightHomePageView", nullptr, InGuild,
     [](Routes& j) { j.openWar(); j.run(0.5F); j.tap("FactionFightHomePageView", kWarTeams); }},
    // These leave the back button free; it closes the screen and the pop-up on it together.
    {"WarRules", "FactionFightRuleView", "FactionFightHomePageView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openWar(); j.run(0.5F); j.tap("FactionFightHomePageView", kWarRules); }},
    {"EscortConvoy", "EscortBuildView", "EscortView", kTown, Veteran,
     [](Routes& j) { j.openEscort(); j.tap("EscortView", kEscortBuild); }},
    {"EscortEnemies", "EscortEnemyListView", "EscortView", kTown, Veteran,
     [](Routes& j) {
         j.openEscort();
         j.tap("EscortView", kEscortEnemies);
     }},
    {"PrayPrices", "PrayPurchaseView", "PrayView", kTown, Nothing,
     [](Routes& j) {
         j.tapBuilding(kBuildingPray);
         j.wait("PrayView");
         j.run(1);
         // The prices are opened from the title part of the screen, which is a view of its own,
         // hence the other class name.
         j.tap("PrayTitleView", kPrayCheck);
     }},
    {"MemberCard", "FactionMemberTeamInfoView", "FactionMemberView", "FactionHomePageView", InGuild,
     [](Routes& j) {
         j.openFromGuildPage(kMembers, "FactionMemberView");
         j.run(0.5F);
         // Instances count from 0, so this opens the card of the second member in the list.
         j.tapInstance("FactionMemberCellView", 1);
     }},
    {"EscortRules", "EscortRuleView", "EscortView", kTown, Veteran,
     [](Routes& j) { j.openEscort(); j.tap("EscortView", kEscortRules); }},
};
// clang-format on

TEST_P(PopUpOverAFullScreen, IsNotClosedByTheBackActionAlone) {
    const PopUpRow& row = GetParam();
    row.prepare(*this);
    enterWorld();
    row.route(*this);
    wait(row.popUp);
    run(0.6F);
    // Taken with the pop-up already open. Pop-ups are not stacked, so the last entry is the full
    // screen under it, if there is one.
    const std::vector<std::string> before = stacked();
    if (!row.landing) {
        // The line-up hides the title bar altogether.
        const bool reachable = isShowing("PlayerHeadView") && widget("PlayerHeadView", kBackButton).isShowing() &&
                               drive::obstacleTo(widget("PlayerHeadView", kBackButton)).empty();
        // Being reachable takes three things at once: the title bar shows, the button on it shows,
        // and nothing lies over the button. One of them failing is enough to keep the player from
        // pressing it.
        EXPECT_FALSE(reachable) << "the back button can be touched";
        if (std::string_view(row.screen) == kTown) {
            // The town is the bottom of everything and is not stacked itself, so under a pop-up
            // over the town the stack is empty and the title bar carries the player's name instead
            // of the button.
            EXPECT_TRUE(before.empty());
            EXPECT_TRUE(widget("PlayerHeadView", kHeadName).isShowing());
        } else if (!before.empty()) {
            // An empty stack is let through here; if there is one, its top must be the screen
            // under the pop-up.
            EXPECT_EQ(before.back(), row.screen);
        }
        EXPECT_TRUE(isShowing(row.popUp));
        // Asks whether the screen is open and not whether it shows, as the pop-up may cover it.
        EXPECT_TRUE(isOpen(row.screen));
        // No press is made in this case, because the button could not be touched; the rest is for
        // rows with a landing.
        return;
    }
    pressBack();
    waitGone(row.screen);
    // The screen going away must take the pop-up with it, or it would be left hanging over the
    // screen below.
    EXPECT_FALSE(isShowing(row.popUp)) << "left over " << row.landing;
    expectLanded(row.landing);
    // One press removes one entry, the full screen, even though two windows vanish. The rows that
    // get here all have a full screen under the pop-up, which the range needs, since it drops the
    // last element.
    EXPECT_EQ(stacked(), std::vector<std::string>(before.begin(), before.end() - 1));
}

// The rows are named as for the full screens, under a prefix of their own.
INSTANTIATE_TEST_SUITE_P(EveryPopUpRoute, PopUpOverAFullScreen, testing::ValuesIn(kPopUps),
                         [](const testing::TestParamInfo<PopUpRow>& info) { return std::string(info.param.name); });

}  // namespace
