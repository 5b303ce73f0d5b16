// Every screen that a battle can start from comes back after it: each battle is reached by touch from the town, won,
// and left by the win panel; the player must land on the screen it began from, with the screens below it as they
// were, and that screen asks afresh for what the battle may have changed.

#include "Model/Battle/Scene.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/HuSong.h"
#include "Model/Protocol/StageActivity.h"
#include "Model/Team/Team.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Faction/FactionHomePageView.h"
#include "tests/journeys/TownRoutes.h"
#include "tests/support/WireClient.h"

namespace {

using namespace town_routes;

// kLeaveWin belongs to the win panel and kSkillUp to the lose panel.
enum ResultTag { kLeaveWin = 6, kSkillUp = 2677374 };
enum FriendArmyTag { kFightOn = 16275 };
enum MapTag { kElite = 14, kPreviousChapter = 15 };
enum ArenaTag { kFirstChallenge = 344 };
enum MirrorTag { kFirstMirror = 63 };
enum ClimbTag { kFirstClimbStage = 112, kClimbFight = 1413 };
enum FriendCopyStageTag { kFriendFirst = 16087 };
enum MemberTag { kChallenge = 411, kMemberName = 101 };
enum ExploreTag { kCreateExpedition = 322, kHouse2 = 62, kGuardFight = 30 };
enum EscortTag { kFirstConvoy = 2000, kRob = 480 };
enum RoomTag { kLookUp = 2627207, kAttack = 2627325 };

constexpr uint32_t kExplorationKey = 3030001;
constexpr uint32_t kEliteStage = 20103;
constexpr uint32_t kFirstBadge = 101000;

// Declared ahead because the rows' functions take the fixture, while the fixture takes the row as
// its parameter.
class BattleReturn;

// One place that a battle can start from. The functions are plain pointers, so the lambdas in the
// table cannot capture anything and reach the test through the fixture they are given.
struct BattleRow {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The screens on the back stack afterwards, bottom first; the last is on top. Empty: `landing` only.
    std::vector<const char*> stack;
    // The same as the last entry of `stack`, unless that is empty: the campaign map is landed on
    // without being on the back stack.
    const char* landing;
    // Runs before enterWorld(), so the client meets the role as changed here.
    void (*prepare)(BattleReturn&);
    // Runs in the town and ends with the tap that starts the battle; the tests themselves wait for
    // the battle scene.
    void (*toBattle)(BattleReturn&);
    // The requests that the return sends afresh, counted; each must be sent once more after the battle.
    std::vector<size_t> (*asked)(BattleReturn&);
    // What others do while the battle runs, and what the player must see of it afterwards.
    void (*meanwhile)(BattleReturn&) = nullptr;
    // May stay null like `meanwhile`, so most rows end after `asked`, which has no default and is
    // written out even when null.
    void (*afterwards)(BattleReturn&) = nullptr;
};

// The members are public because the lambdas of the table, which stand outside the class, call
// them.
class BattleReturn : public Routes, public testing::WithParamInterface<BattleRow> {
public:
    // Counts since the server began to record, requests on the way to the battle included, so only
    // the difference between two calls tells something.
    template <class T>
    size_t sent() {
        return server().requests<T>().size();
    }

    // A role of the world's with a weak copy of the veteran's defence line-up.
    sandbox::Role& weakCopy(const std::string& account, uint8_t level) {
        // The password is the account's name with a 1 added; the rows that sign in as such a role
        // rely on it, as with "owner" and "owner1".
        sandbox::Role& copy = server().prepareRole(account, account + "1");
        copy.level = level;
        // at() throws if the role has no defence line-up, so that must exist before a copy is
        // made.
        const auto& defence = role().lineUps.at(TEAM_TYPE::Defence);
        for (const uint32_t hero : defence) {
            // A zero marks an empty place in the line-up and stands for no hero.
            if (hero == 0) continue;
            copy.heroes[hero] = role().heroes.at(hero);
            // Only the level drops to 1; the rest of the hero is taken over as it is.
            copy.heroes[hero].level = 1;
        }
        // Copied with its zeros, so that the heroes keep their places.
        copy.lineUps[TEAM_TYPE::Defence] = defence;
        return copy;
    }

    // The veteran as the master of a guild of its own, with three weak mates.
    void foundGuildWithMates() {
        // Everything is written straight into the server's state, so this belongs in `prepare`,
        // before the client enters.
        role().level = 45;
        auto& all = sandbox::factions(server().world());
        // The new id is one above the last: with lastId at 2 the guild becomes number 3, and
        // lastId moves along for the next one.
        sandbox::FactionState& guild = all.byId[++all.lastId];
        guild.id = all.lastId;
        guild.name = "Emberwatch";
        guild.headCode = kFirstBadge;
        // The master is named twice, here and by the post in the member list, and the two must
        // agree.
        guild.masterId = role().id;
        guild.members.push_back({.roleId = role().id, .post = FACTION_MEMBER_POWER_LEVEL::Master});
        for (const char* account : {"mate", "guard1", "guard2"})
            guild.members.push_back({.roleId = weakCopy(account, 45).id});
    }

    // Fights with the line-up as the view brings it; rows that have to choose heroes tap the heads
    // themselves instead.
    void fightFromLineUp() {
        wait("TeamInfoView");
        run(1);
        tap("TeamInfoView", kLineUpFight);
    }

    // Between waves the player walks on; in a wave the foes fall at once, or the player's own heroes.
    void endBattle(bool win) {
        // Plays to the result panel and leaves it open, since the two tests leave it by different
        // buttons.
        const char* result = win ? "FightWinView" : "FightLoseView";
        waitUntil("the battle", [this] { return isShowing("FightSceneView"); });
        for (int frame = 0; !isShowing(result); ++frame) {
            // As an ASSERT it ends only this helper, after 12000 rounds, and prints the tree of
            // views to show where the battle got stuck.
            ASSERT_LT(frame, 300 * 40) << tree();
            const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
            // Asked first, because this panel interrupts the battle and must be answered before
            // anything else can go on.
            if (isShowing("FriendArmyFightingLoseView")) {
                tap("FriendArmyFightingLoseView", kFightOn);
            } else if (battle && widget("FightSceneView", FightTag::kGo).isShowing()) {
                tap("FightSceneView", FightTag::kGo);
            } else {
                // Struck down only while a wave is fought. A later wave is dealt with in the same
                // way when its own fighting begins.
                if (battle && battle->getSceneState() == ECLientSceneState::Fighting) {
                    for (MoveObject* unit : Scene::singleton()->GetLivingUnits(win ? eCampType::Enemy : eCampType::Own))
                        unit->ChangeHP(eOPERATE::Set, 0);
                }
                step();
            }
        }
        // The panel unfolds in steps, and its buttons have to be there before the caller taps one.
        run(5);
    }

    void winBattle() {
        endBattle(true);
        tap("FightWinView", kLeaveWin);
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    }

    // The other side of the fights between players, and a guild mate.
    std::optional<testing_support::WireClient> other;
    // Like `other`, empty until a row fills it. Both live in the fixture so that the connection
    // outlasts the lambda that opened it.
    std::optional<testing_support::WireClient> mate;
};

// clang-format off
const BattleRow kOrigins[] = {
    {"CampaignStage", {}, "BattleManagerView",
     [](BattleReturn& j) { EarlyInTheCampaign(j); },
     [](BattleReturn& j) {
         j.openCampaignStage();
         j.tap("FightInfoView", kInfoFight);
         j.fightFromLineUp();
     },
     nullptr},
    {"EliteStage", {}, "BattleManagerView", [](BattleReturn& /*unused*/) {},
     [](BattleReturn& j) {
         j.tapBuilding(kBuildingBattle);
         j.wait("BattleManagerView");
         j.tap("BattleManagerView", kElite);
         // kEliteStage lies in the chapter before the one the map opens on, and its map position
         // means something only once that chapter is shown.
         j.tap("BattleManagerView", kPreviousChapter);
         j.waitText("Chapter I:");
         j.run(1);
         // mapY counts from the bottom and tap() from the top, hence the subtraction.
         j.tap(FindStage(kEliteStage)->mapX, 640 - FindStage(kEliteStage)->mapY);
         j.wait("FightInfoView");
         j.tap("FightInfoView", kInfoFight);
         j.fightFromLineUp();
     },
     nullptr},
    {"Arena", {"ArenaView"}, "ArenaView", [](BattleReturn& j) { Veteran(j); },
     [](BattleReturn& j) {
         j.openArena();
         // The list of challengers was asked for when the arena opened, and the return must ask
         // for it once more.
         j.tap("ArenaView", kFirstChallenge);
         j.fightFromLineUp();
     },
     [](BattleReturn& j) { return std::vector{j.sent<MSG_CW_ARENA_CHALLENGELIST_C2W>()}; }},
    {"Mirror", {"ArenaView", "ArenaMirrorView"}, "ArenaMirrorView", [](BattleReturn& j) { Veteran(j); },
     [](BattleReturn& j) {
         j.openMirror();
         j.tap("ArenaMirrorView", kFirstMirror);
         j.wait("TeamInfoView");
         j.run(1);
         // The team is filled head by head here, so fightFromLineUp(), which takes the line-up as
         // it is, would not do.
         for (size_t cell = 0; cell < kTeamSize; ++cell) j.tapInstance("HeroCellViewInTeamInfo", cell);
         j.tap("TeamInfoView", kLineUpFight);
     },
     nullptr},
    {"Climb", {"ZorevEvadidView"}, "ZorevEvadidView",
     [](BattleReturn& j) {
         j.role().level = 30;
         // The climb has a line-up of its own, which starts here as a copy of the attack team.
         j.role().lineUps[TEAM_TYPE::ZorevEvadid] = j.role().lineUps[TEAM_TYPE::Attack];
     },
     [](BattleReturn& j) {
         j.tapBuilding(kBuildingClimb);
         j.wait("ZorevEvadidView");
         j.run(1);
         j.tap("ZorevEvadidView", kFirstClimbStage);
         j.tap("ZorevEvadidView", kClimbFight);
         j.wait("TeamInfoView");
         j.run(1);
         // The heads are tapped only if the team came up empty; otherwise the line-up prepared
         // above stays untouched.
         if (Team::singleton()->GetTeamerNum(TEAM_TYPE::ZorevEvadid) == 0) {
             for (size_t cell = 0; cell < kTeamSize; ++cell) j.tapInstance("HeroCellViewInTeamInfo", cell);
         }
         j.tap("TeamInfoView", kLineUpFight);
     },
     nullptr},
    {"PeachGarden", {"PeachActivityView"}, "PeachActivityView",
     [](BattleReturn& j) {
         Veteran(j);
         // Set by hand, so that the entry does not hang on the stamina the role came with.
         j.role().stamina = 100;
     },
     [](BattleReturn& j) {
         j.openStageInfo("PeachActivityView", kBuildingPeach, kFirstPanel);
         j.tap("FightInfoView", kInfoFight);
         j.fightFromLineUp();
     },
     [](BattleReturn& j) { return std::vector{j.sent<MSG_CG_PEACH_ACTIVITY_C2G>()}; }},
    {"Tower", {"TowerActivityView"}, "TowerActivityView",
     [](BattleReturn& j) {
         Veteran(j);
         j.role().stamina = 100;
     },
     [](BattleReturn& j) {
         j.openStageInfo("TowerActivityView", kBuildingTower, kSecondPanel);
         j.tap("FightInfoView", kInfoFight);
         j.wait("TeamInfoView");
         j.run(1);
         // Four heads are enough here, whereas the other rows that choose heroes go up to
         // kTeamSize.
         for (size_t cell = 0; cell < 4; ++cell) j.tapInstance("HeroCellViewInTeamInfo", cell);
         j.tap("TeamInfoView", kLineUpFight);
     },
     [](BattleReturn& j) { return std::vector{j.sent<MSG_CG_TOWER_ACTIVITY_C2G>()}; }},
    {"FriendCopy", {"FriendCopyView", "FriendCopyGuanKaMgrView"}, "FriendCopyGuanKaMgrView",
     [](BattleReturn& j) { WithALender(j); },
     [](BattleReturn& j) {
         j.tapBuilding(kBuildingFriendCopy);
         j.wait("FriendCopyView");
         j.run(0.5F);
         // The friend has to be chosen before the stages are opened, since the stages belong to
         // that friend's copy.
         j.tap("SocialCellInCopyView", kChooseFriend);
         j.run(0.5F);
         j.tap("FriendCopyView", kOpenStages);
         j.wait("FriendCopyGuanKaMgrView");
         j.run(0.5F);
         // This tap starts the battle by itself; no line-up is shown in between.
         j.tap("FriendCopyGuanKaCellView", kFriendFirst);
     },
     nullptr},
    // The practice fight closed the guild's screens; they are asked for again.
    {"GuildMemberFight", {"FactionHomePageView", "FactionMemberView"}, "FactionMemberView",
     [](BattleReturn& j) { j.foundGuildWithMates(); },
     [](BattleReturn& j) {
         j.openFromGuildPage(kMembers, "FactionMemberView");
         j.run(0.6F);
         // The mate is found by name, so the order of the member list does not matter, and the
         // same row number then picks the button beside that name.
         for (size_t row = 0; row < j.count("FactionMemberCellView"); ++row) {
             if (j.text("FactionMemberCellView", kMemberName, row) != "mate") continue;
             j.tap("FactionMemberCellView", kChallenge, row);
             // The tap leads away from the list, so its rows must not be read any further.
             break;
         }
         j.fightFromLineUp();
     },
     [](BattleReturn& j) {
         // Two counts in a fixed order, the guild and its members; they are compared place by
         // place.
         return std::vector{j.sent<MSG_CW_FACTION_FIND_FACTION_C2W>(), j.sent<MSG_CW_FACTION_FIND_ALL_MEMBER_C2W>()};
     }},
    {"Exploration", {"FactionExploreView"}, "FactionExploreView",
     [](BattleReturn& j) {
         j.foundGuildWithMates();
         // One key, for the one expedition created below.
         j.role().bag[kExplorationKey] = 1;
     },
     [](BattleReturn& j) {
         // The building for the exploration stands at the far end of the town, so the page is
         // scrolled before the tap.
         GuiMgr::Find<HomePageView>()->ScrollToRight();
         j.run(0.5F);
         j.tap(kTown, kBuildingExplore);
         j.wait("FactionExploreView");
         j.run(1.5F);
         j.tap("FactionExploreView", kCreateExpedition);
         // The houses can be visited only once the expedition exists, so its message is awaited
         // first.
         j.waitText("Your expedition has begun.");
         j.run(1);
         j.tap("FactionExploreView", kHouse2);
         j.wait("FactionExploreEnemyInfoView");
         j.tap("FactionExploreEnemyInfoView", kGuardFight);
         j.fightFromLineUp();
     },
     nullptr},
    // The road is closed for the robbery and opened again after it.
    {"EscortRobbery", {"EscortView"}, "EscortView",
     [](BattleReturn& j) { j.weakCopy("owner", 40); },
     [](BattleReturn& j) {
         // A second player signs in and sends a convoy off before the escort screen is opened, so
         // that there is one on the road to rob.
         j.other.emplace(j.server());
         j.other->enter("owner", "owner1");
         j.other->ask(MSG_CG_HUSONG_CREATE_C2G{.grade = 1});
         j.openEscort();
         j.tap("EscortView", kFirstConvoy);
         j.wait("EscortTeamInfoView");
         j.tap("EscortTeamInfoView", kRob);
         j.fightFromLineUp();
     },
     nullptr},
    // The war's hall is asked for again; the war's page and the guild's page come back as they were.
    {"GuildWar", {"FactionHomePageView", "FactionFightHomePageView", "FactionFightRoomView"}, "FactionFightRoomView",
     [](BattleReturn& j) { InGuild(j); },
     [](BattleReturn& j) {
         j.openWar();
         j.run(0.5F);
         j.joinWar();
         // A rival of the second guild holds the first stronghold.
         sandbox::Role& rival = j.weakCopy("rival", 40);
         // Steps to the second guild in the server's map, so at least two must exist. The rival
         // counts as having joined 86400 seconds, one day, ago.
         auto guild = sandbox::factions(j.server().world()).byId.begin();
         (++guild)->second.members.push_back({.roleId = rival.id, .joinedAt = j.server().world().now() - 86400});
         j.other.emplace(j.server());
         j.other->enter("rival", "rival1");
         MSG_CG_FACTION_CREATE_TEAM_C2G create;
         create.roleId = rival.id;
         // Moves on only for real heroes, so the empty places close up: a line-up of 7, 0, 9 fills
         // slots 0 and 1.
         size_t slot = 0;
         for (const uint32_t hero : rival.lineUps[TEAM_TYPE::Defence])
             if (hero != 0) create.heroIds.set(slot++, hero);
         j.other->ask(create);
         // The server gives the team its id, so the answer must be read before the team can be
         // named as the attacking one. The first record is the team just made.
         const auto made = j.other->last<MSG_CG_FACTION_CREATE_TEAM_G2C>();
         MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G attack;
         attack.roleId = rival.id;
         attack.teamId = made.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(made->count)[0].teamId;
         j.other->ask(attack);
         MSG_CG_FACTION_JOIN_FIGHT_C2G joinWar;
         joinWar.roleId = rival.id;
         j.other->ask(joinWar);
         // The last of four steps that build on each other: make a team, choose it for the attack,
         // join the war, take the stronghold.
         MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G take;
         take.roleId = rival.id;
         take.room = 1;
         take.stronghold = 1;
         j.other->ask(take);

         j.tap("FactionFightHomePageView", kEnterMid);
         j.wait("FactionFightRoomView");
         j.run(0.5F);
         // Looks up the rival who holds the stronghold; the attack from there starts the battle
         // without a line-up.
         j.tap("FactionFightRoomRoleInfoView", kLookUp);
         j.wait("FactionFightEnemyInfoView");
         j.tap("FactionFightEnemyInfoView", kAttack);
     },
     [](BattleReturn& j) { return std::vector{j.sent<MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_C2G>()}; },
     // A mate's donation during the battle reaches the guild's page, which was only put aside.
     [](BattleReturn& j) {
         sandbox::Role& mate = j.server().prepareRole("mate", "mate1");
         mate.silver = 100000;
         // begin() is the player's own guild, unlike the rival's, which comes second. The mate is
         // entered as a member before signing in.
         sandbox::factions(j.server().world()).byId.begin()->second.members.push_back({.roleId = mate.id});
         j.mate.emplace(j.server());
         j.mate->enter("mate", "mate1");
         MSG_CG_FACTION_BUILD_FACTION_C2G donation;
         donation.roleId = mate.id;
         j.mate->ask(donation);
     },
     [](BattleReturn& /*unused*/) {
         const FactionHomePageView* page = GuiMgr::Find<FactionHomePageView>();
         // The page must still exist and have news before front() may be read; the donation is
         // expected as the first entry.
         ASSERT_NE(page, nullptr);
         ASSERT_FALSE(page->GetDynamics().empty());
         EXPECT_THAT(page->GetDynamics().front().text, testing::StartsWith("mate donated"));
     }},
};
// clang-format on

TEST_P(BattleReturn, LandsWhereItBegan) {
    // Follows one row from preparation to battle and back, then walks down the back stack to the
    // town.
    const BattleRow& row = GetParam();
    row.prepare(*this);
    enterWorld();
    row.toBattle(*this);
    waitUntil("the battle", [this] { return isShowing("FightSceneView"); });
    // Counted once the battle is on and before the others act, so that requests made on the way in
    // do not pass for the return's.
    const std::vector<size_t> askedBefore = row.asked ? row.asked(*this) : std::vector<size_t>{};
    if (row.meanwhile) row.meanwhile(*this);

    winBattle();
    wait(row.landing);
    run(1);
    expectLanded(row.landing);
    std::vector<std::string> expected(row.stack.begin(), row.stack.end());
    EXPECT_EQ(stacked(), expected);
    // The views that led into the battle must not come back with the screen it began from.
    for (const char* closed : {"FightInfoView", "TeamInfoView", "FightSceneView"}) EXPECT_FALSE(isShowing(closed));
    if (row.asked) {
        std::vector<size_t> askedAgain = askedBefore;
        // Each kind must have been sent exactly once more: {1, 1} has to become {2, 2}, and a
        // second repeat would fail as well.
        for (size_t& count : askedAgain) ++count;
        EXPECT_EQ(row.asked(*this), askedAgain);
    }
    if (row.afterwards) row.afterwards(*this);

    // The screens brought back are stacked as before: the back action leads down through them to the town.
    for (size_t left = expected.size(); left > 0; --left) {
        pressBack();
        waitGone(expected[left - 1]);
        expectLanded(left > 1 ? expected[left - 2].c_str() : kTown);
        EXPECT_EQ(stacked(), std::vector(expected.begin(), expected.begin() + static_cast<ptrdiff_t>(left - 1)));
    }
}

// The lost battle's way to the heroes lays the hero list over the screen the battle began from.
TEST_P(BattleReturn, ALossLeadsToTheHeroesAndBack) {
    // The requests sent afresh are not compared here, and neither `meanwhile` nor `afterwards` is
    // run; only the stack and the landing count.
    const BattleRow& row = GetParam();
    row.prepare(*this);
    enterWorld();
    row.toBattle(*this);
    endBattle(false);
    tap("FightLoseView", kSkillUp);
    waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    run(1);
    wait("HeroListView");
    std::vector<std::string> expected(row.stack.begin(), row.stack.end());
    std::vector<std::string> withHeroes = expected;
    // The hero list comes on top of the restored screens; for a row with an empty stack it is the
    // only entry.
    withHeroes.emplace_back("HeroListView");
    EXPECT_EQ(stacked(), withHeroes);

    // One step back must take away the hero list alone and leave the stack as the row describes
    // it.
    pressBack();
    waitGone("HeroListView");
    expectLanded(row.landing);
    EXPECT_EQ(stacked(), expected);
}

// Runs both tests above for each row and names them after it, as in
// EveryBattleOrigin/BattleReturn.LandsWhereItBegan/Arena.
INSTANTIATE_TEST_SUITE_P(EveryBattleOrigin, BattleReturn, testing::ValuesIn(kOrigins),
                         [](const testing::TestParamInfo<BattleRow>& info) { return std::string(info.param.name); });

}  // namespace
