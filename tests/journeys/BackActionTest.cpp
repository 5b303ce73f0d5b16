// The back action, from every full screen of the game: each is opened by touch from the town, the title bar's back
// button is pressed, and the player must land on the screen below, or in the town, and be able to touch it.

#include "Model/Stage/Campaign.h"
#include "Scene/Stage.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/Friends.h"
#include "tests/support/InWorld.h"
#include "tools/drive/Sight.h"

namespace {

enum HeadTag { kHeadName = 52, kBackButton = 61, kHead = 222 };
enum HomeTag { kSignIn = 15, kRecharge = 16, kChat = 19, kActivities = 20, kFriends = 13813 };
enum FactionTag {
    kMembers = 90,
    kSkills = 91,
    kGuildShop = 92,
    kDinner = 94,
    kTree = 95,
    kWar = 2626677,
    kEditNotice = 51,
};
enum WarTag { kWarTeams = 300, kAddTeam = 300, kTeamsOk = 2626739, kJoin = 2626720, kEnterMid = 2627078 };
enum DinnerTag { kDesk1 = 2581 };
enum WarHomeTag { kWarRules = 2626718 };
enum ArenaTag { kArenaRules = 22, kArenaRanking = 23, kMirrorEntrance = 5892 };
enum MirrorTag { kMirrorRanking = 76, kMirrorRules = 85 };
enum ClimbTag { kClimbRules = 121 };
enum EscortTag { kEscortBuild = 358, kEscortRules = 364 };
enum FriendCopyTag { kOpenStages = 15921, kChooseFriend = 4223, kFriendCopyRules = 15913 };
// On the journeys' Wednesday the peach garden's first stage and the tower's second are open.
enum ActivityTag { kFirstPanel = 11, kSecondPanel = 12, kFirstStage = 11 };
enum LineUpTag { kLineUpBack = 4, kLineUpConfirm = 28 };
enum InfoTag { kInfoFight = 14 };
enum PopTag { kPopOk = 13 };

constexpr const char* kTown = "HomePageView";
constexpr size_t kTeamSize = 5;
constexpr uint32_t kFirstCampaignStage = 10101;

class Routes;

struct BackRow {
    const char* name;
    const char* screen;   // opened by the route, then closed by the back action
    const char* landing;  // on top afterwards
    void (*prepare)(Routes&);
    void (*route)(Routes&);
};

struct PopUpRow {
    const char* name;
    const char* popUp;
    const char* screen;   // under it
    const char* landing;  // after the back action; null when the player cannot reach it
    void (*prepare)(Routes&);
    void (*route)(Routes&);
};

class Routes : public testing_support::InWorld {
public:
    using InWorld::role;

    GuiMgr& gui() { return *GuiMgr::singleton(); }

    // Drags the town until the building is in sight, then touches it.
    void tapBuilding(int building) {
        for (int drags = 0; drags < 10; ++drags) {
            const float x = drive::centreOf(widget(kTown, building)).x;
            if (x > 950) {
                drag(800, 560, 500, 560);
            } else if (x < 180) {
                drag(500, 560, 800, 560);
            } else {
                break;
            }
            run(0.3F);
        }
        tap(kTown, building);
    }

    void openFromMenu(int entry) {
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
        tap("TitleUILayer", entry);
    }

    // The veteran, strong enough for every building, in the world's first guild.
    void joinGuild() {
        role().level = 60;
        role().diamonds = 5000;
        role().silver = 200000;
        for (auto& [id, hero] : role().heroes) hero.level = 60;
        auto& all = sandbox::factions(server().world()).byId;
        ASSERT_FALSE(all.empty());
        all.begin()->second.members.push_back({.roleId = role().id, .joinedAt = server().world().now() - 86400});
    }

    void openGuildPage() {
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        run(0.3F);
        tapText("Guild Hall");
        wait("FactionHomePageView");
        run(0.6F);
    }

    void openFromGuildPage(int button, const char* screen) {
        openGuildPage();
        tap("FactionHomePageView", button);
        wait(screen);
    }

    void openArena() {
        tapBuilding(kBuildingArena);
        wait("ArenaView");
        waitGone("TimeLostView");
    }

    void openMirror() {
        openArena();
        tap("ArenaView", kMirrorEntrance);
        wait("ArenaMirrorView");
        run(1);
    }

    void openEscort() {
        tapBuilding(kBuildingEscort);
        wait("EscortView");
        run(0.5F);
    }

    void openWar() { openFromGuildPage(kWar, "FactionFightHomePageView"); }

    // Two teams of five through the war's line-up, and the war joined.
    void joinWar() {
        tap("FactionFightHomePageView", kWarTeams);
        wait("FactionFightTeamView");
        for (size_t first : {size_t{0}, kTeamSize}) {
            tap("FactionFightTeamView", kAddTeam);
            wait("TeamInfoView");
            run(1);
            for (size_t i = first; i < first + kTeamSize; ++i) tapInstance("HeroCellViewInTeamInfo", i);
            tap("TeamInfoView", kLineUpConfirm);
            waitGone("TeamInfoView");
            run(0.5F);
        }
        tap("FactionFightTeamView", kTeamsOk);
        waitGone("FactionFightTeamView");
        tap("FactionFightHomePageView", kJoin);
        wait("ComnPopView");
        tapText("OK");
        waitUntil("joining", [this] { return widget("FactionFightHomePageView", kEnterMid).isShowing(); });
    }

    void befriendALender() {
        role().level = 25;
        role().lineUps[TEAM_TYPE::FriendCopy] = role().lineUps[TEAM_TYPE::Attack];
        sandbox::Role& lender = server().prepareRole("lender", "lender1");
        lender.lineUps[TEAM_TYPE::Attack] = role().lineUps[TEAM_TYPE::Attack];
        for (const uint32_t hero : lender.lineUps[TEAM_TYPE::Attack])
            if (hero != 0) lender.heroes[hero] = role().heroes.at(hero);
        role().state<sandbox::Friendships>().friends.insert(lender.id);
        lender.state<sandbox::Friendships>().friends.insert(role().id);
    }

    void openStageInfo(const char* activity, int building, int panel) {
        tapBuilding(building);
        wait(activity);
        waitUntil("the activity's state",
                  [&] { return dynamic_cast<Widget&>(widget(activity, panel)).isTouchEnabled(); });
        tap(activity, panel);
        wait("ActivityCheckPointView");
        run(1.1F);
        tap("ActivityCheckPointView", kFirstStage);
        wait("FightInfoView");
    }

    void openCampaignStage() {
        tapBuilding(kBuildingBattle);
        wait("BattleManagerView");
        run(1);
        const _tagRES_BATTLE* stage = FindStage(kFirstCampaignStage);
        ASSERT_NE(stage, nullptr);
        tap(stage->mapX, 640 - stage->mapY);
        wait("FightInfoView");
    }

    // In the tree, shown or not: a screen may lie hidden under another.
    static bool isOpen(std::string_view className, const Node& below = engine::Stage::instance().root()) {
        for (const Ref<Node>& child : below.getChildren())
            if (drive::isOfClass(*child, className) || isOpen(className, *child)) return true;
        return false;
    }

    // The classes of the screens on the back stack, bottom first.
    std::vector<std::string> stacked() {
        std::vector<std::string> names;
        for (int i = 0; i < gui().GetUISize(); ++i) names.push_back(gui().GetUI(i)->GetClsName());
        return names;
    }

    void pressBack() {
        ASSERT_TRUE(widget("PlayerHeadView", kBackButton).isShowing()) ;
        tap("PlayerHeadView", kBackButton);
        run(0.6F);
    }

    // The landing screen is on top, at rest and takes touches; the town shows the player's head again.
    void expectLanded(const char* landing) {
        Node& below = wait(landing);
        EXPECT_EQ(drive::obstacleToScreen(below), "");
        if (std::string_view(landing) == kTown) {
            EXPECT_TRUE(stacked().empty()) << testing::PrintToString(stacked());
            EXPECT_TRUE(widget("PlayerHeadView", kHeadName).isShowing());
            for (const char* over : {"BattleManagerView", "FightInfoView", "TeamInfoView"})
                EXPECT_FALSE(isShowing(over)) << over;
        }
    }
};

class BackAction : public Routes, public testing::WithParamInterface<BackRow> {};
class PopUpOverAFullScreen : public Routes, public testing::WithParamInterface<PopUpRow> {};

void Nothing(Routes& /*unused*/) {}
void Veteran(Routes& journey) {
    journey.role().level = 60;
    journey.role().diamonds = 5000;
}
void InGuild(Routes& journey) {
    journey.joinGuild();
}
void InGuildAtDinner(Routes& journey) {
    journey.joinGuild();
    journey.role().value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = 1199;
}
void InGuildWithMates(Routes& journey) {
    journey.joinGuild();
    journey.role().level = 45;
}
// The map opens on the first chapter.
void EarlyInTheCampaign(Routes& journey) {
    journey.role().stages.clear();
    for (uint32_t stage = kFirstCampaignStage; stage < kFirstCampaignStage + 3; ++stage)
        journey.role().stages[stage].stars = 3;
}
void WithALender(Routes& journey) {
    journey.befriendALender();
}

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
         j.openArena();
         j.tap("ArenaView", kMirrorEntrance);
     }},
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
         j.tap("SocialCellInCopyView", kChooseFriend);
         j.run(0.5F);
         j.tap("FriendCopyView", kOpenStages);
     }},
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
         j.joinWar();
         j.tap("FactionFightHomePageView", kEnterMid);
     }},
    {"Exploration", "FactionExploreView", kTown, InGuildWithMates,
     [](Routes& j) {
         GuiMgr::Find<HomePageView>()->ScrollToRight();
         j.run(0.5F);
         j.tap(kTown, kBuildingExplore);
     }},
    {"StageMap", "BattleManagerView", kTown, Nothing,
     [](Routes& j) { j.tapBuilding(kBuildingBattle); }},
    {"StageInfo", "FightInfoView", "BattleManagerView", EarlyInTheCampaign,
     [](Routes& j) { j.openCampaignStage(); }},
    // Over an activity the stage's information gives way to the activity's stage choice.
    {"PeachStageInfo", "FightInfoView", "ActivityCheckPointView", Veteran,
     [](Routes& j) { j.openStageInfo("PeachActivityView", kBuildingPeach, kFirstPanel); }},
    {"TowerStageInfo", "FightInfoView", "ActivityCheckPointView", Veteran,
     [](Routes& j) { j.openStageInfo("TowerActivityView", kBuildingTower, kSecondPanel); }},
};
// clang-format on

TEST_P(BackAction, LandsOnTheScreenBelow) {
    const BackRow& row = GetParam();
    row.prepare(*this);
    enterWorld();
    row.route(*this);
    wait(row.screen);
    run(0.6F);
    const std::vector<std::string> before = stacked();

    pressBack();
    waitGone(row.screen);
    expectLanded(row.landing);
    EXPECT_FALSE(GuiMgr::singleton()->GetBackUI() && GuiMgr::singleton()->GetBackUI()->GetClsName() == row.screen);
    // What was below the popped screen is still stacked, in its order.
    std::vector<std::string> after = stacked();
    if (!before.empty() && before.back() == row.screen) {
        std::vector<std::string> expected(before.begin(), before.end() - 1);
        EXPECT_EQ(after, expected);
    } else {
        EXPECT_EQ(after, before) << "the back action closed what was not stacked, and kept the stack";
    }
}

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
    {"PlayerCard", "PlayerInfoView", kTown, nullptr, Nothing,
     [](Routes& j) { j.tap("PlayerHeadView", kHead); }},
    {"Fete", "ItemFeteView", kTown, nullptr, Veteran,
     [](Routes& j) { j.tapBuilding(kBuildingFete); }},
    // The line-up takes the whole screen, with the title bar hidden, and the stage map is put aside under it.
    {"LineUp", "TeamInfoView", "TeamInfoView", nullptr, EarlyInTheCampaign,
     [](Routes& j) {
         j.openCampaignStage();
         j.tap("FightInfoView", kInfoFight);
     }},
    {"TasksOverHeroes", "TaskView", "HeroListView", nullptr, Nothing,
     [](Routes& j) {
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
         j.tapInstance("RankingCellView");
     }},
    {"WarTeams", "FactionFightTeamView", "FactionFightHomePageView", nullptr, InGuild,
     [](Routes& j) { j.openWar(); j.run(0.5F); j.tap("FactionFightHomePageView", kWarTeams); }},
    // These leave the back button free; it closes the screen and the pop-up on it together.
    {"WarRules", "FactionFightRuleView", "FactionFightHomePageView", "FactionHomePageView", InGuild,
     [](Routes& j) { j.openWar(); j.run(0.5F); j.tap("FactionFightHomePageView", kWarRules); }},
    {"EscortConvoy", "EscortBuildView", "EscortView", kTown, Veteran,
     [](Routes& j) { j.openEscort(); j.tap("EscortView", kEscortBuild); }},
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
    const std::vector<std::string> before = stacked();
    if (!row.landing) {
        // The line-up hides the title bar altogether.
        const bool reachable = isShowing("PlayerHeadView") && widget("PlayerHeadView", kBackButton).isShowing() &&
                               drive::obstacleTo(widget("PlayerHeadView", kBackButton)).empty();
        EXPECT_FALSE(reachable) << "the back button can be touched";
        if (std::string_view(row.screen) == kTown) {
            EXPECT_TRUE(before.empty());
            EXPECT_TRUE(widget("PlayerHeadView", kHeadName).isShowing());
        } else if (!before.empty()) {
            EXPECT_EQ(before.back(), row.screen);
        }
        EXPECT_TRUE(isShowing(row.popUp));
        EXPECT_TRUE(isOpen(row.screen));
        return;
    }
    pressBack();
    waitGone(row.screen);
    EXPECT_FALSE(isShowing(row.popUp)) << "left over " << row.landing;
    expectLanded(row.landing);
    EXPECT_EQ(stacked(), std::vector<std::string>(before.begin(), before.end() - 1));
}

INSTANTIATE_TEST_SUITE_P(EveryPopUpRoute, PopUpOverAFullScreen, testing::ValuesIn(kPopUps),
                         [](const testing::TestParamInfo<PopUpRow>& info) { return std::string(info.param.name); });

}  // namespace
