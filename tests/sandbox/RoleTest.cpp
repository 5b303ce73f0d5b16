/*
 * Checks how a role's state changes and which messages its client gets for it. A test prepares a
 * role, changes it directly or by a request, and compares the kinds that hear() or ask() return,
 * in their order. The clock moves only by advanceTime(), starting at the fixture's noon, so the
 * expected times are sums of the steps before. Both calls empty the inbox first, so last() sees
 * only what came since.
 */
#include "Model/Protocol/Role.h"
#include "Model/Protocol/Guide.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/Store.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kHero = 999000;  // in no table, so of one star
constexpr uint32_t kPotion = ItemId::kSmallExpItem;

using SandboxRole = SandboxTest;

TEST_F(SandboxRole, ChangesArePushedBeforeTheReplyUnlessQuiet) {
    Role& role = prepare();
    // With potions already in the bag, the grant below would be reported as Changed and not as
    // Added.
    role.bag.clear();
    Client& client = enter();
    const auto itemOperation = [&] { return client.last<MSG_CG_ITEM_SYNCH_G2C_CMD>()->operation; };

    // The grant asks for far more than a role can hold: silver stops at 99,999,999 and doesn't
    // wrap around.
    role.grant(ItemId::kSilver, UINT32_MAX);
    role.grant(kPotion, 3);
    role.grant(ItemId::kArenaCurrency, 9);
    // Sent directly after three grants, it must still arrive last: pending changes go out ahead of
    // it.
    role.send(MSG_CG_NEWBIE_OBTAINHEROANI_G2C());
    EXPECT_THAT(hear(client), testing::MatchesRegex("16/0 25/4 18/19 .*43/3"));
    EXPECT_EQ(+client.last<MSG_CG_STORE_SYN_SILVERCOIN_G2C>()->silver, 99'999'999u);
    EXPECT_EQ(client.last<MSG_CG_SYNCH_DWORDVAL_C2G_CMD>()->values[4], 9u);
    EXPECT_EQ(itemOperation(), SyncOperation::Added);

    EXPECT_TRUE(role.spend(kPotion, 1));
    EXPECT_EQ(hear(client), "16/0");
    EXPECT_EQ(itemOperation(), SyncOperation::Changed);
    role.quietly([&] { EXPECT_TRUE(role.spend(kPotion, 1)); });
    EXPECT_EQ(hear(client), "");

    // One potion is left of three. Each potion entry alone could be paid, but together they need
    // two, so the whole list is refused and the silver in it isn't taken either.
    const TableReward tooMuch[] = {{ItemId::kSilver, 1}, {kPotion, 1}, {kPotion, 1}};
    EXPECT_FALSE(role.spend(tooMuch));
    EXPECT_EQ(hear(client), "");
    // Takes the last potion, which also proves that the refused list took none.
    EXPECT_TRUE(role.spend(kPotion, 1));
    EXPECT_EQ(hear(client), "16/0");
    EXPECT_EQ(itemOperation(), SyncOperation::Removed);
}

TEST_F(SandboxRole, ASecondCopyOfAHeroBecomesSouls) {
    Role& role = prepare();
    Client& client = enter();
    EXPECT_EQ(role.grant(kHero).convertedHeroId, 0u);
    EXPECT_THAT(hear(client), HasSubstr("11/20"));
    const Granted second = role.grant(kHero);
    EXPECT_EQ(hear(client), "16/0");
    EXPECT_EQ(second.convertedHeroId, kHero);
    EXPECT_EQ(second.itemId, 4000999u);
    // The hero is in no table and counts as one of one star, so the souls come from row 1.
    EXPECT_EQ(role.owned(4000999), role.tables().hero_stars().FindData(1)->soulsNeeded);
}

TEST_F(SandboxRole, ExperienceClimbsLevelsWithinTheLimits) {
    Role& role = prepare();
    Client& client = enter();
    const auto& levels = role.tables().player();
    const uint32_t stamina = role.stamina;
    // Enough for levels 1 and 2 and one point more: the role climbs from 1 to 3 in a single grant
    // and keeps 1. One upgrade message covers both steps, and the stamina added is that of rows 2
    // and 3, the levels reached.
    role.grant(ItemId::kRoleExp, levels.FindData(1)->expNeeded + levels.FindData(2)->expNeeded + 1);
    EXPECT_THAT(hear(client), HasSubstr("8/9 25/0 9/16"));
    const auto up = client.last<MSG_CG_CHARINFO_UPGRADE_G2C>();
    EXPECT_THAT((std::array{up->oldLevel, up->newLevel, role.exp, up->oldStamina, up->newStamina}),
                ElementsAre(1, 3, 1, stamina,
                            stamina + levels.FindData(2)->levelUpStamina + levels.FindData(3)->levelUpStamina));

    role.grant(kHero);
    // The hero's level is capped by the role's, which is 3 here; the role itself stops at the last
    // row of the table.
    role.addHeroExp(kHero, UINT32_MAX);
    EXPECT_EQ(role.heroes[kHero].level, levels.FindData(3)->heroLevelLimit);
    role.addExp(UINT32_MAX);
    EXPECT_EQ(role.level, levels.Size());
}

TEST_F(SandboxRole, StaminaReturnsOnlineAndOfflineUpToTheMaximum) {
    Role& role = prepare();
    role.stamina = 0;
    role.value(eUSERDWORDVAL_TYPE::ArenaCooldown) = 700;
    // 610 seconds at 300 a point give 2 stamina with 10 seconds run into the third, so 290,000
    // milliseconds remain. The cooldown falls from 700 to 90 in the same time, and to 89 a second
    // later.
    server->advanceTime(2 * 300 + 10);
    Client& client = enter();
    EXPECT_EQ(+client.last<MSG_CG_SYNCH_EXECUTION_C2G_CMD>()->stamina, 2);
    EXPECT_EQ(+client.last<MSG_CG_SYNCH_EXECUTION_C2G_CMD>()->millisecondsToNext, 290'000u);
    server->advanceTime(1);
    EXPECT_EQ(hear(client), "");
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::ArenaCooldown), 89u);
    // 1 + 289 seconds complete the 290 that were missing, so the third point arrives now.
    server->advanceTime(289);
    EXPECT_EQ(hear(client), "6/1 25/4 25/0");  // the clock too: a minute has passed
    EXPECT_EQ(role.stamina, 3u);
    server->advanceTime(100 * 24 * 3600);
    hear(client);
    EXPECT_EQ(role.stamina, role.maxStamina());
}

TEST_F(SandboxRole, AnOnlineClientHearsTheClockEveryMinute) {
    Client& client = enter();
    const uint32_t entered = client.last<MSG_CG_HEARTBEAT_G2C>()->serverTime;
    server->advanceTime(59);
    EXPECT_EQ(hear(client), "");
    server->advanceTime(1);
    EXPECT_EQ(hear(client), "6/1");
    EXPECT_EQ(+client.last<MSG_CG_HEARTBEAT_G2C>()->serverTime, entered + 60);
}

TEST_F(SandboxRole, StaminaIsSoldUpToADailyLimitThatEndsAtFive) {
    Role& role = prepare();
    const uint32_t price = role.tables().cost_inc().FindData(8)->prices[0];
    const uint32_t stamina = role.stamina;
    // One diamond short, so the first purchase fails on money alone.
    role.diamonds = price - 1;
    role.stages[10101] = {3, 2, 1};
    Client& client = enter();
    const auto buy = [&] {
        ask(client, MSG_CG_INCPURCHASE_BUY_POWER_C2G());
        return client.last<MSG_CG_INCPURCHASE_BUY_POWER_G2C>()->result;
    };
    EXPECT_EQ(buy(), PowerPurchaseResult::NotEnoughMoney);
    role.diamonds = price;
    EXPECT_EQ(buy(), PowerPurchaseResult::Bought);
    EXPECT_EQ(role.diamonds, 0u);
    EXPECT_EQ(role.stamina, stamina + 120);

    // The role can pay again, so the refusal that follows comes from the limit and not from the
    // money.
    role.diamonds = price;
    // From noon, 17 hours lead to five in the morning; one second less is still the old day.
    server->advanceTime(17 * 3600 - 1);
    EXPECT_EQ(buy(), PowerPurchaseResult::DailyLimit);
    server->advanceTime(1);
    EXPECT_THAT(hear(client), HasSubstr("9/8"));
    // The new day clears the last two numbers of the stage and keeps the first.
    EXPECT_TRUE((role.stages[10101] == StageState{3, 0, 0}));
    EXPECT_EQ(buy(), PowerPurchaseResult::Bought);
}

TEST_F(SandboxRole, TheGuideOnlyMovesOnAndBringsTheFirstHero) {
    // Set before prepare(), so that this role starts with the guide still ahead of it and without
    // a hero.
    server->settings().guideNewRoles = true;
    Role& role = prepare();
    Client& client = enter();
    const auto finish = [&](uint8_t type, uint8_t step) {
        return ask(client, MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G{{}, type, step, 0});
    };
    EXPECT_EQ(finish(0, 12), "25/4 43/1");
    EXPECT_TRUE(role.heroes.empty());
    EXPECT_THAT(finish(0, 13), HasSubstr("43/1 11/20"));
    // An earlier step is answered but changes nothing, hence no 25/4 before the reply.
    EXPECT_EQ(finish(0, 2), "43/1");
    EXPECT_EQ(role.dwordValues[22], 0u) << "the climb guide waits for its level";
    finish(2, 0);
    // The stored number is the finished step plus one: step 13 of type 0 leaves 14, or 0x0E, in
    // the lowest byte, and step 0 of type 2 leaves 1 in the third byte.
    EXPECT_EQ(role.dwordValues[20], 0x0001000Eu);
    finish(2, 1);  // every building of the new-building guide is served, so it moves on a step at a time
    finish(17, 0);
    EXPECT_EQ(role.dwordValues[20], 0x0002000Eu);
    EXPECT_EQ(role.dwordValues[25], 0x00000100u);
}

TEST_F(SandboxRole, ALineUpHoldsEachOwnedHeroOnce) {
    Role& role = prepare();
    role.grant(kHero);
    MSG_CG_TEAM_EDIT_C2G request;
    request.teamType = 1;
    // 998000 isn't owned and the second kHero is a duplicate; both are dropped, the remaining hero
    // moves to the front and zeros fill the five places.
    request.heroIds.assign(std::array<uint32_t, 3>{998000, kHero, kHero});
    EXPECT_EQ(ask(enter(), request), "10/1");
    EXPECT_THAT(role.lineUps[TEAM_TYPE::Defence], ElementsAre(kHero, 0, 0, 0, 0));
}

// Worked out by hand from the tables: base 60, level 10 x 10 x 1.5 = 150, the first quality's six pieces 6 x 9 = 54,
// the worn piece 18 + 2 x (3 - 1) = 22, skills 4 x (3 + 2) = 20, quality 5 x 2 = 10.
TEST_F(SandboxRole, AnotherRolesCardShowsItsLevelVipAndThePowerOfItsDefence) {
    Role& other = prepare("other");
    other.level = 17;
    other.raiseVipTo(3);
    HeroState pip{.level = 10, .quality = 2, .stars = 2};
    pip.equipIds[0] = 1000101;
    pip.equipLevels[0] = 3;
    pip.skillLevels = {1, 3, 2, 1, 1};
    other.heroes = {{101000, pip}};
    // Only the defence holds the hero, so a power read from the attack line-up wouldn't reach the
    // expected number.
    other.lineUps = {{TEAM_TYPE::Attack, {}}, {TEAM_TYPE::Defence, {101000}}};
    const uint32_t own = prepare().id;
    Client& client = enter();

    EXPECT_EQ(ask(client, MSG_CG_CHAR_CURDETAILINFO_C2G{{}, own, other.id}), "8/18");
    const auto card = client.last<MSG_CG_CHAR_CURDETAILINFO_G2C>();
    EXPECT_EQ(+card->targetId, other.id);
    EXPECT_EQ(+card->level, 17);
    EXPECT_EQ(+card->vipLevel, 3);
    // The sum of the parts above: 60 + 150 + 54 + 22 + 20 + 10.
    EXPECT_EQ(+card->fightPower, 316u);
    EXPECT_EQ(+card->bestPlace, 0u);

    // An id without a role still gets a card, with a power of zero.
    EXPECT_EQ(ask(client, MSG_CG_CHAR_CURDETAILINFO_C2G{{}, own, 99}), "8/18");
    EXPECT_EQ(+client.last<MSG_CG_CHAR_CURDETAILINFO_G2C>()->fightPower, 0u);
}

}  // namespace
}  // namespace sandbox
