/*
 * Checks the two stage activities, peach and tower: which checkpoint is open on which day, and
 * when an entry counts. A fight is entered by a scene request, left with an outcome, and then
 * reported as won by a message of its own; the entry is counted only by that report. Weekday,
 * allowance and level can each refuse a fight, and a refusal ends in 12/1 where an entry ends in
 * 12/3 12/5.
 */
#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/StageActivity.h"
#include "tests/sandbox/SandboxTest.h"

#include <ctime>

namespace sandbox {
namespace {

constexpr uint32_t kHero = 212000;
constexpr uint32_t kSkyBattle = 30401;        // stage 40001
constexpr uint32_t kGroundBattle = 30501;     // stage 50001, 6 stamina
constexpr uint32_t kMagicLastBattle = 30204;  // stage 20004: three entries where the hall has five

class StageActivities : public SandboxTest {
protected:
    // The role member is initialised before this body runs and after the base has started the
    // server. The same hero stands in both line-ups, so that both kinds of fight can be entered.
    StageActivities() {
        role.level = 50;
        role.stamina = 200;
        role.grant(kHero);
        role.lineUps[TEAM_TYPE::Attack] = {kHero};
        role.lineUps[TEAM_TYPE::TowerMagic] = {kHero};
    }

    // Local noon of a day in June 2025.
    void setDay(int day, int hour = 12) {
        // Months count from 0 and years from 1900, so 5 and 125 mean June 2025; -1 leaves it to
        // mktime to find out whether summer time applies.
        std::tm date{.tm_hour = hour, .tm_mday = day, .tm_mon = 5, .tm_year = 125, .tm_isdst = -1};
        server->setTime(std::mktime(&date));
    }

    static MSG_CG_SCENE_ENTER_C2G fight(eSceneType kind, uint32_t battleId) {
        return {.fightId = battleId, .sceneType = static_cast<uint32_t>(kind)};
    }
    // Only the win flag is set; an exit request left at its defaults stands for a defeat.
    static MSG_CG_SCENE_EXIT_C2G win() { return {.outcome = {.win = 1}}; }

    uint32_t openPeach(Client& client) {
        ask(client, MSG_CG_PEACH_ACTIVITY_C2G());
        return client.last<MSG_CG_PEACH_ACTIVITY_G2C>()->checkpoint;
    }
    uint32_t openTower(Client& client) {
        ask(client, MSG_CG_TOWER_ACTIVITY_C2G());
        return client.last<MSG_CG_TOWER_ACTIVITY_G2C>()->checkpoint;
    }

    Role& role = prepare();
};

TEST_F(StageActivities, EachWeekdayOpensItsOwnCheckpoints) {
    const struct {
        int day;
        int hour;
        uint32_t peach;
        uint32_t tower;
    } days[] = {
        {8, 12, 2, 6},  // Sunday: all
        {9, 12, 3, 7},  // Monday: sky, blows
        {10, 12, 4, 9}, {11, 12, 3, 8}, {12, 12, 4, 7},
        {13, 12, 3, 9}, {14, 12, 4, 8}, {11, 4, 4, 9},  // before five on Wednesday it is still Tuesday
    };
    Client& client = enter();
    // The same client asks throughout, and the last row sets the clock back from the 14th to the
    // 11th at four. It must give 4 and 9, the same as the row for the 10th.
    for (const auto& day : days) {
        setDay(day.day, day.hour);
        EXPECT_EQ(openPeach(client), day.peach) << day.day << " " << day.hour;
        EXPECT_EQ(openTower(client), day.tower) << day.day << " " << day.hour;
        EXPECT_EQ(+client.last<MSG_CG_TOWER_ACTIVITY_G2C>()->result, 0U);
    }
}

TEST_F(StageActivities, OnlyTheReportOfTheWonCheckpointCountsAnEntryOnce) {
    setDay(10);  // Tuesday: the roots and far battle
    Client& client = enter();
    EXPECT_THAT(ask(client, fight(eSceneType::Peach, kSkyBattle)), testing::EndsWith("12/1")) << "the sky is closed";
    ask(client, MSG_CG_PEACH_WIN_C2G{.checkpoint = 4});
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::PeachGroundEntries), 0U) << "nothing was won";

    for (uint32_t entry = 1; entry <= 2; ++entry) {
        // Read again for each entry, since each win takes 6 more.
        const uint32_t stamina = role.stamina;
        EXPECT_THAT(ask(client, fight(eSceneType::Peach, kGroundBattle)), testing::EndsWith("12/3 12/5"));
        ask(client, win());
        EXPECT_EQ(role.stamina, stamina - 6);
        // Checkpoint 3 isn't the one that was won, so the report is ignored, but it doesn't use up
        // the win: the report for 4 that follows still counts.
        ask(client, MSG_CG_PEACH_WIN_C2G{.checkpoint = 3});
        EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::PeachGroundEntries), entry - 1) << "another checkpoint";
        ask(client, MSG_CG_PEACH_WIN_C2G{.checkpoint = 4});
        // The same report again finds no win left to count.
        ask(client, MSG_CG_PEACH_WIN_C2G{.checkpoint = 4});
        EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::PeachGroundEntries), entry);
    }
    EXPECT_THAT(ask(client, fight(eSceneType::Peach, kGroundBattle)), testing::EndsWith("12/1")) << "two a day";

    // The new day clears the count, so the refusal below can only come from the weekday.
    server->advanceTime(24 * 3600);
    hear(client);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::PeachGroundEntries), 0U);
    EXPECT_THAT(ask(client, fight(eSceneType::Peach, kGroundBattle)), testing::EndsWith("12/1"))
        << "Wednesday is the sky's";
}

TEST_F(StageActivities, AStageRefusesAtItsOwnAllowanceAndADefeatCostsNothing) {
    setDay(11);  // Wednesday: magic
    Client& client = enter();
    // Two of three entries are used, so one more fight may start.
    role.value(eUSERDWORDVAL_TYPE::TowerMagicEntries) = 2;
    EXPECT_THAT(ask(client, fight(eSceneType::Tower, kMagicLastBattle)), testing::EndsWith("12/3 12/5"));
    const uint32_t stamina = role.stamina;
    // Leaves as a defeat: the stamina stays, and the win reported next has nothing behind it.
    ask(client, MSG_CG_SCENE_EXIT_C2G());
    ask(client, MSG_CG_TOWER_WIN_C2G{.checkpoint = 8});
    EXPECT_EQ(role.stamina, stamina);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::TowerMagicEntries), 2U);

    // Both battles share this count. At 3 the last one is full, while the one before it still
    // opens.
    role.value(eUSERDWORDVAL_TYPE::TowerMagicEntries) = 3;
    EXPECT_THAT(ask(client, fight(eSceneType::Tower, kMagicLastBattle)), testing::EndsWith("12/1"));
    EXPECT_THAT(ask(client, fight(eSceneType::Tower, kMagicLastBattle - 1)), testing::EndsWith("12/3 12/5"))
        << "its neighbour has five";
    role.level = 44;
    ask(client, MSG_CG_SCENE_EXIT_C2G());
    EXPECT_THAT(ask(client, fight(eSceneType::Tower, kMagicLastBattle)), testing::EndsWith("12/1"))
        << "below its level";
}

}  // namespace
}  // namespace sandbox
