// The arena mirror between two players: the mirrors are other roles' line-ups, and the ranking orders everyone who
// fought them by damage.

#include "Model/Protocol/ArenaMirror.h"
#include "Common/Msg.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/Scene.h"
#include "View/ArenaMirror/ArenaMirrorRankingListView.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/ArenaMirror/GuiMgrArenaMirror.h"
#include "View/BattleResult/FightLoseView.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Home/TownBuildings.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"
#include "tools/drive/Sight.h"

namespace {

constexpr const char* kMirror = "ArenaMirrorView";
constexpr int kArenaMirrorEntrance = 5892;
constexpr const char* kList = "ArenaMirrorRankingListView";
constexpr const char* kRow = "ArenaMirrorRankingCellView";

enum MirrorTag { kDamage = 73, kPlace = 75, kRanking = 76, kRules = 85 };
constexpr int kNames[] = {87, 89, 90};
// Indexed by the card on the mirror screen, 0 to 2.
constexpr int kFights[] = {63, 67, 71};
enum RowTag { kRowBack = 1, kRowName = 14, kRowDamage = 1825 };
enum : int { kLineUpBack = 4, kLineUpFight = 27, kLeaveWin = 6, kLeaveLoss = 3, kBackButton = 61, kRuleClose = 319 };
enum Text : uint32_t {
    kDamageLine = 11063,
    kPlaceLine = 11064,
    kFought = 11076,
    kNotYetOpen = 11078,
    kNotReady = 11112
};

// 2026-03-05 04:58:30 UTC, before the mirrors open.
constexpr int64_t kJustBeforeFive = 1772686710;
constexpr uint32_t kSecondsDamage = 5000000;  // more than any seeded role's

// Holds the steps that both tests share. prepareSecond and secondFights work on the server's side
// and need no screen, while openArena, openMirror and fightMirror touch the client and depend on
// the screen that the step before them left showing.
class Mirror : public testing_support::InWorld {
protected:
    // A second player whose defence is three of the veteran's heroes.
    sandbox::Role& prepareSecond() {
        sandbox::Role& second = server().prepareRole("second", "second1");
        second.level = role().level;
        // The braces zero all the slots, so those after the first three stay empty.
        sandbox::LineUp defence{};
        for (size_t slot = 0; slot < 3; ++slot) {
            defence[slot] = role().lineUps[TEAM_TYPE::Attack][slot];
            // A line-up holds only hero ids, so each hero is copied under the same id; without the
            // copy the defence would name heroes that the second role does not have.
            second.heroes[defence[slot]] = role().heroes.at(defence[slot]);
        }
        second.lineUps[TEAM_TYPE::Defence] = defence;
        return second;
    }

    // The second player fights its first mirror and reports the damage, as a client would.
    static void secondFights(testing_support::WireClient& second) {
        second.ask(MSG_CG_ARENAMIRROR_MIRRORBASEINFO_C2G{});
        // The reply is copied out because its first mirror id goes into two later requests, after
        // other replies have arrived.
        const auto base = *second.last<MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C>();
        second.ask(MSG_CW_ARENAMIRROR_INFO_C2W{});
        second.ask(MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_C2G{.mirrorId = base.mirrorIds[0], .index = 0});
        EXPECT_EQ(second.ask(MSG_CG_SCENE_ENTER_C2G{.sceneType = 18}), "12/3");
        // Leaving the scene is answered by two messages, and the text fixes their order as well as
        // their keys.
        EXPECT_EQ(second.ask(MSG_CG_SCENE_EXIT_C2G{.outcome = {.win = 1}}), "32/11 12/7");
        second.ask(MSG_CG_ARENAMIRROR_CHALLENGE_C2G{.mirrorId = base.mirrorIds[0], .damage = kSecondsDamage});
    }

    void openArena() {
        enterWorld();
        // The town is dragged sideways first, to bring the arena's building to where it can be
        // touched.
        drag(100, 420, 600, 420);
        run(0.2F);
        tap("HomePageView", kBuildingArena);
        wait("ArenaView");
        waitGone("TimeLostView");
    }

    void openMirror() {
        openArena();
        tap("ArenaView", kArenaMirrorEntrance);
        wait(kMirror);
        run(1);
    }

    void fightMirror(size_t card) {
        tap(kMirror, kFights[card]);
        wait("TeamInfoView");
        run(1);
        // Touches the first kTeamSize hero cells one after the other, to fill the line-up before
        // the fight button is pressed.
        for (size_t cell = 0; cell < kTeamSize; ++cell) tapInstance("HeroCellViewInTeamInfo", cell);
        tap("TeamInfoView", kLineUpFight);
        // Either outcome will do, since a mirror counts by its damage. The result view that turned
        // up then decides which leave button is pressed, as the two views use different tags.
        waitUntil(
            "the end of the battle", [] { return GuiMgr::Find<FightWinView>() || GuiMgr::Find<FightLoseView>(); }, 120);
        GuiMgr::Find<FightWinView>() ? tap("FightWinView", kLeaveWin) : tap("FightLoseView", kLeaveLoss);
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
        wait(kMirror);
        run(1);
    }

    // The rows of the ranking, by name.
    std::vector<std::string> rankedNames() {
        std::vector<std::string> names;
        const ArenaManager& arena = *ArenaManager::singleton();
        // The index starts at 0 and stays below the size, because the row it returns is used
        // without a check for null.
        for (size_t i = 0; i < arena.GetArenaMirrorContestantInRankingSize(); ++i)
            names.push_back(arena.GetArenaMirrorContestantByIndex(i)->name.str());
        return names;
    }
};

TEST_F(Mirror, TwoPlayersFightMirrorsOnceEachAndAreRankedByDamage) {
    sandbox::Role& secondRole = prepareSecond();
    // The clock is set before anyone enters, so the second player's fight over the wire and the
    // client's first look at the mirrors both start from 04:58:30.
    server().setTime(kJustBeforeFive);
    testing_support::WireClient second(server());
    second.enter("second", "second1");
    secondFights(second);

    openMirror();
    const std::vector<std::string> names{text(kMirror, kNames[0]), text(kMirror, kNames[1]), text(kMirror, kNames[2])};
    EXPECT_THAT(names, testing::Contains(secondRole.name)) << "a player's line-up is a mirror";
    // With five heroes to a team this is 3 + 2 * 5 = 13 heads. The search is limited to the mirror
    // view, so heads on other screens do not count.
    EXPECT_EQ(drive::findByClass("HeroHeadView", GuiMgr::Find<ArenaMirrorView>()).size(), 3U + 2 * kTeamSize)
        << "the second player's three and two of five";
    shot("mirror");

    // The remainder keeps only the hour and minute: a time ending in 0459 gives 459. The
    // comparison is for equality, so the steps before each wait must not run past the minute it
    // names.
    const auto clockReads = [](uint32_t hhmm) { return GameView::singleton()->GetTimeNowYMDHM() % 10000 == hhmm; };
    waitUntil(
        "04:59", [&] { return clockReads(459); }, 130);
    tap(kMirror, kFights[0]);
    EXPECT_TRUE(sees(GetMSG(kNotYetOpen)));
    EXPECT_FALSE(isShowing("TeamInfoView"));
    waitUntil(
        "05:00", [&] { return clockReads(500); }, 130);

    fightMirror(0);
    const uint32_t damage = ArenaManager::singleton()->GetDamageCount();
    EXPECT_GT(damage, 0U);
    EXPECT_EQ(text(kMirror, kDamage), FormatMSG(kDamageLine, damage));
    tap(kMirror, kRanking);
    wait(kList);
    run(1);
    const std::vector<std::string> listed = rankedNames();
    // Places count from 1, so the first row gives 0 + 1. A name that is not listed would give the
    // size plus one, which the two assertions on the iterators below rule out.
    const auto place = std::ranges::find(listed, role().name) - listed.begin() + 1;
    EXPECT_EQ(text(kMirror, kPlace), FormatMSG(kPlaceLine, static_cast<int>(place)));
    const auto ownAt = std::ranges::find(listed, role().name);
    const auto secondAt = std::ranges::find(listed, secondRole.name);
    ASSERT_NE(ownAt, listed.end());
    ASSERT_NE(secondAt, listed.end());
    // The macro splits its arguments at the comma, so this compares "ownAt < secondAt" with
    // "damage > kSecondsDamage": the own row stands above the second player's exactly when the own
    // damage is greater.
    EXPECT_EQ(ownAt<secondAt, damage> kSecondsDamage);
    EXPECT_EQ(secondAt, listed.begin());
    EXPECT_EQ(text(kRow, kRowName), secondRole.name);
    EXPECT_EQ(text(kRow, kRowDamage), FormatMSG(kDamageLine, kSecondsDamage));
    shot("mirror-ranking");

    // Earlier requests are dropped so that the first one found below is the one this touch sends.
    server().clearRequests();
    // The screens behind the pop-up may hold heads of their own, so they are counted before it
    // opens and only the increase of three is attributed to it.
    const size_t headsBehind = count("HeroHeadView");
    tapInstance(kRow);
    wait("ArenaMirrorTeamInfoView");
    // The unary plus hands the macro a plain value instead of a reference to the message's field.
    EXPECT_EQ(+server().requests<MSG_CG_FACTION_MEMBERTEAMINFO_C2G>().at(0).memberId, secondRole.id);
    EXPECT_EQ(text("ArenaMirrorTeamInfoView", 2), secondRole.name);
    EXPECT_EQ(count("HeroHeadView"), headsBehind + 3) << "the second player's defence";
    shot("mirror-ranking-team");
    tap(568, 320);
    waitGone("ArenaMirrorTeamInfoView");
    tap(kList, 13);
    waitGone(kList);

    // Once the list is closed, a late line-up opens nothing.
    server().push(MSG_CG_FACTION_MEMBERTEAMINFO_G2C{.memberId = secondRole.id});
    run(1);
    EXPECT_FALSE(isShowing("ArenaMirrorTeamInfoView"));

    // The first mirror has been fought and is refused with a message, while the second still opens
    // its line-up, so the limit of one fight applies to each mirror and not to the day.
    tap(kMirror, kFights[0]);
    EXPECT_TRUE(sees(GetMSG(kFought)));
    tap(kMirror, kFights[1]);
    wait("TeamInfoView");
    run(1);
    EXPECT_GE(count("HeroCellViewInTeamInfo"), kTeamSize);
    EXPECT_TRUE(sees(GetMSG(11077))) << "the heroes that fought are marked";
    waitGone("FloatMsgView");  // the first mirror's refusal
    shot("mirror-line-up");
    tap("TeamInfoView", kLineUpBack);
    waitGone("TeamInfoView");

    tap(kMirror, kRules);
    wait("ArenaMirrorRuleView");
    waitGone("FloatMsgView");
    shot("mirror-rules");
    tap("ArenaMirrorRuleView", kRuleClose);
    waitGone("ArenaMirrorRuleView");

    tap("PlayerHeadView", kBackButton);
    waitGone(kMirror);
    EXPECT_TRUE(isShowing("ArenaView")) << "back from the mirror";
    tap("PlayerHeadView", kBackButton);
    waitGone("ArenaView");
    EXPECT_TRUE(isShowing("HomePageView")) << "back from the arena";
}

TEST_F(Mirror, WithTooFewLineUpsInTheWorldTheMirrorsStayShut) {
    // Has to happen before the world is entered. Mirrors are made from defence line-ups, so with
    // none left in the population there is nothing to build them from.
    for (sandbox::Role* other : server().world().population()) other->lineUps.erase(TEAM_TYPE::Defence);
    openArena();
    tap("ArenaView", kArenaMirrorEntrance);
    waitText(GetMSG(kNotReady));
    // Gives a mirror screen that opens late the time to appear before its absence is checked.
    run(1);
    EXPECT_FALSE(isShowing(kMirror));
    EXPECT_TRUE(server().requests<MSG_CW_ARENAMIRROR_PLACE_C2W>().empty());
}

}  // namespace
