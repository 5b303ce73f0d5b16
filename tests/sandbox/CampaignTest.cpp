/*
 * Plays campaign fights and sweeps against the sandbox server. A test sends client messages
 * through ask, which returns the keys of the replies in order, and then looks at the role the
 * server works on. A fight runs through three messages: enter, exit with the outcome, and the sync
 * that closes the result panel. The conversion of hero experience into items is checked without a
 * server.
 */
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "Model/Protocol/Sweep.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::HasSubstr;

constexpr uint32_t kHero = 212000;

class Campaign : public SandboxTest {
protected:
    Campaign() {
        role.grant(kHero);
        role.lineUps[TEAM_TYPE::Attack] = {kHero};
    }

    static MSG_CG_SCENE_ENTER_C2G fight(uint32_t stageId) { return {.fightId = stageId}; }
    static MSG_CG_SCENE_EXIT_C2G win(uint32_t dead) { return {.outcome = {.win = 1, .deadCount = dead}}; }

    // A reference to the live role, so the tests see the server's changes directly. It is set
    // before the constructor's body grants the hero.
    Role& role = prepare();
};

TEST_F(Campaign, AWinPaysOnceAndItsExperienceOnlyAfterThePanel) {
    Client& client = enter();
    // A copy, since the role itself changes with the messages that follow.
    const RoleState before = role;
    EXPECT_EQ(ask(client, win(0)), "12/7") << "no battle was under way: only the acknowledgement";
    EXPECT_EQ(ask(client, fight(10102)), "12/1") << "10101 comes first";

    ASSERT_EQ(ask(client, fight(10101)), "12/3 12/5");
    const _tagDropInfo drop = client.last<MSG_CG_SCENE_ENTER_DROP_G2C>()->drops[0];
    EXPECT_EQ(std::tuple(+drop.itemId, +drop.key, +drop.holder), std::tuple(1000001u, 101013u, 4u));
    EXPECT_EQ(ask(client, win(1)), "25/0 23/0 52/0 52/0 52/0 13/2 16/0 16/0 16/0 16/0 12/7")
        << "with the progress of the three campaign activities and the daily task";
    EXPECT_EQ(ask(client, win(0)), "12/7") << "the same result again counts for nothing";
    // One dead hero costs a star, so the grade is 2.
    EXPECT_EQ(role.stages[10101].stars, 2);
    EXPECT_EQ(role.stamina, before.stamina - 6);
    EXPECT_EQ(role.exp, 0u);

    EXPECT_EQ(ask(client, MSG_CG_SCENE_EXIT_SYNCH_C2G()), "11/20 18/19 8/9");
    // The experience was paid by the first sync, so a second one has nothing to answer.
    EXPECT_EQ(ask(client, MSG_CG_SCENE_EXIT_SYNCH_C2G()), "");
    EXPECT_EQ(role.exp, 6u);
    EXPECT_EQ(role.silver, before.silver + 600);

    ask(client, fight(10101));
    ask(client, win(4));
    EXPECT_EQ(role.stages[10101].stars, 2) << "the best grade stays";
    // The second win was never followed by a sync. Entering again must still leave its 600 silver,
    // 1200 with the first.
    enter();
    EXPECT_EQ(role.silver, before.silver + 1200) << "a win outlasts quitting on its panel";
}

TEST_F(Campaign, ADefeatCostsAndPaysNothing) {
    Client& client = enter();
    const RoleState before = role;
    ask(client, fight(10101));
    ask(client, MSG_CG_SCENE_EXIT_C2G());
    ask(client, MSG_CG_SCENE_EXIT_SYNCH_C2G());
    // The copy dates from before the fight, so the stamina for entering is covered as well.
    EXPECT_TRUE(before == role);
}

TEST_F(Campaign, ASweepNeedsEverythingItCosts) {
    // Each entry takes away just enough of one thing. Three sweeps need 3 tickets and 3 * 12 = 36
    // stamina, and a recharge of 499 is one short of VIP 4.
    const std::pair<const char*, std::function<void()>> lacks[] = {
        {"stars", [&] { role.stages[20103].stars = 2; }},
        {"tickets", [&] { role.value(eUSERWORDVAL_TYPE::Sweeps) = 2; }},
        {"stamina", [&] { role.stamina = 35; }},
        {"fights", [&] { role.stages[20103].fightsToday = 1; }},
        {"VIP level", [&] { role.value(eUSERDWORDVAL_TYPE::RechargeTotal) = 499; }},
    };
    // Run again before each case, so that exactly one thing is lacking. Replacing the stage also
    // clears the fights counted today.
    const auto provide = [&] {
        role.level = 11;
        role.stages[20103] = {.stars = 3};
        role.value(eUSERWORDVAL_TYPE::Sweeps) = 3;
        role.stamina = 36;
        role.raiseVipTo(4);
    };
    const MSG_CG_SCENE_SWEEP_C2G sweep{{}, 20103, 3};
    Client& client = enter();
    for (const auto& [what, takeAway] : lacks) {
        provide();
        takeAway();
        const RoleState before = role;
        EXPECT_THAT(ask(client, sweep), testing::Not(HasSubstr("12/15"))) << what;
        EXPECT_TRUE(before == role) << what;
    }
    provide();
    EXPECT_THAT(ask(client, sweep), HasSubstr("12/15"));
    EXPECT_EQ(role.stamina, 0u);
    EXPECT_EQ(role.value(eUSERWORDVAL_TYPE::Sweeps), 0);
    EXPECT_EQ(role.exp, 36u);
}

TEST(SweepRewards, HeroExperienceComesAsTheLargestItemsThatFit) {
    EXPECT_EQ(GetMoreReward(2599), (ItemCounts{{3000002, 1}, {3000003, 1}}));
    // A middle size may be left out: 4350 gives two of 3000003 and three of 3000001, but no
    // 3000002.
    EXPECT_EQ(GetMoreReward(4350), (ItemCounts{{3000001, 3}, {3000003, 2}}));
    EXPECT_EQ(GetMoreReward(99), (ItemCounts{{3000001, 1}}));
}

}  // namespace
}  // namespace sandbox
