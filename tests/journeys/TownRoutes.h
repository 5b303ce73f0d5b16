#pragma once

// The ways from the town to each screen, by touch, shared by the journeys that go there and back.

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

namespace town_routes {

enum HeadTag { kHeadName = 52, kBackButton = 61, kHead = 222 };
enum HomeTag {
    kSignIn = 15,
    kRecharge = 16,
    kChat = 19,
    kActivities = 20,
    kSevenDays = 21,
    kFriends = 13813,
    kFirstRecharge = 2647691,
};
enum FactionTag {
    kMembers = 90,
    kSkills = 91,
    kGuildShop = 92,
    kPrizeDraw = 93,
    kDinner = 94,
    kTree = 95,
    kWar = 2626677,
};
enum WarTag { kWarTeams = 300, kAddTeam = 300, kTeamsOk = 2626739, kJoin = 2626720, kEnterMid = 2627078 };
enum DinnerTag { kDesk1 = 2581 };
enum WarHomeTag { kWarRules = 2626718 };
enum ArenaTag { kArenaRules = 22, kArenaRanking = 23, kMirrorEntrance = 5892 };
enum MirrorTag { kMirrorRanking = 76, kMirrorRules = 85 };
enum ClimbTag { kClimbRules = 121, kClimbShop = 122 };
enum EscortTag { kEscortEnemies = 340, kEscortBuild = 358, kEscortRules = 364 };
enum PrayTag { kPrayCheck = 15 };
enum FriendCopyTag { kOpenStages = 15921, kChooseFriend = 4223, kFriendCopyRules = 15913 };
// On the journeys' Wednesday the peach garden's first stage and the tower's second are open.
enum ActivityTag { kFirstPanel = 11, kSecondPanel = 12, kFirstStage = 11 };
enum LineUpTag { kLineUpFight = 27, kLineUpConfirm = 28 };
enum InfoTag { kInfoFight = 14 };
enum TaskTag { kTaskGoto = 260 };

constexpr const char* kTown = "HomePageView";
constexpr uint32_t kFirstCampaignStage = 10101;

class Routes : public testing_support::InWorld {
public:
    using InWorld::newRole;
    using InWorld::role;
    using InWorld::taskInSight;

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
        tapStage(kFirstCampaignStage);
    }

    // A touch where the table puts the stage on the open map.
    void tapStage(uint32_t stageId) {
        run(1);
        const _tagRES_BATTLE* stage = FindStage(stageId);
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
        const int size = gui().GetUISize();
        names.reserve(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) names.push_back(gui().GetUI(i)->GetClsName());
        return names;
    }

    void pressBack() {
        ASSERT_TRUE(widget("PlayerHeadView", kBackButton).isShowing());
        tap("PlayerHeadView", kBackButton);
        run(0.6F);
    }

    // The landing screen is on top, at rest and takes touches; the town shows the player's head again.
    void expectLanded(const char* landing) {
        Node& below = wait(landing);
        EXPECT_EQ(drive::obstacleToScreen(below), "");
        // Every landing here shows the title bar's counters, which some screens hide while they are open.
        const TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->getTitlePanel()->isVisible()) << "on " << landing;
        if (std::string_view(landing) == kTown) {
            EXPECT_TRUE(stacked().empty()) << testing::PrintToString(stacked());
            EXPECT_TRUE(widget("PlayerHeadView", kHeadName).isShowing());
            for (const char* over : {"BattleManagerView", "FightInfoView", "TeamInfoView"})
                EXPECT_FALSE(isShowing(over)) << over;
        }
    }
};

// What a row prepares in the sandbox before the game starts.
inline void Nothing(Routes& /*unused*/) {}
inline void Veteran(Routes& journey) {
    journey.role().level = 60;
    journey.role().diamonds = 5000;
}
// Before the first recharge.
inline void Newcomer(Routes& journey) {
    journey.newRole();
}
inline void InGuild(Routes& journey) {
    journey.joinGuild();
}
inline void InGuildAtDinner(Routes& journey) {
    journey.joinGuild();
    journey.role().value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = 1199;
}
inline void InGuildWithMates(Routes& journey) {
    journey.joinGuild();
    journey.role().level = 45;
}
// The map opens on the first chapter.
inline void EarlyInTheCampaign(Routes& journey) {
    journey.role().stages.clear();
    for (uint32_t stage = kFirstCampaignStage; stage < kFirstCampaignStage + 3; ++stage)
        journey.role().stages[stage].stars = 3;
}
inline void WithALender(Routes& journey) {
    journey.befriendALender();
}

}  // namespace town_routes
