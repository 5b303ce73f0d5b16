/*
 * Sends hero requests the role cannot satisfy and checks how each kind is turned down. Equip and
 * unequip requests are met with silence, while summon, star and advance requests get one reply
 * carrying a refusal. The role is shaped before enter() connects its client, and ask() returns the
 * keys of what came back.
 */
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/HeroReplies.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr uint32_t kPip = 101000;
constexpr uint32_t kStranger = 214000;
constexpr uint32_t kAxe = 1000101;  // for the first slot at quality 2, from level 4
constexpr uint32_t kVest = 1000004;

using SandboxHeroes = SandboxTest;

TEST_F(SandboxHeroes, RequestsThatNoScreenWouldSendChangeNothing) {
    Role& role = prepare();
    // One level short of the axe's 4, so with the quality right and an axe in the bag, level alone
    // stops the first equip.
    role.heroes[kPip] = {.level = 3, .quality = 2};
    role.bag = {{kAxe, 1}, {kVest, 1}, {ItemId::SoulOf(kPip), 19}, {ItemId::SoulOf(kStranger), 10}};
    role.silver = 4999;
    Client& client = enter();

    const MSG_CG_HERO_EQUIP_C2G equips[] = {
        {{}, kPip, kAxe, 0},     // the level is too low
        {{}, kPip, kVest, 0},    // not that slot's item
        {{}, kPip, 1000006, 2},  // not in the bag
        {{}, kPip, kAxe, 6},    {{}, kStranger, kAxe, 0},
    };
    for (const auto& equip : equips) EXPECT_EQ(ask(client, equip), "");
    // Slot 0 exists, as the equips above use it, but this hero was given nothing to wear there.
    for (const uint32_t slot : {0, 6}) EXPECT_EQ(ask(client, MSG_CG_HERO_UNEQUIP_C2G{{}, kPip, slot}), "");

    // No push comes with any of these.
    for (const uint32_t heroId : {kPip, kStranger, 7u}) {
        // The owned hero, one known only by its souls and the id 7 must all get the same refusal.
        EXPECT_EQ(ask(client, MSG_CG_SUMMON_BUY_C2G{{}, heroId}), "31/1");
        EXPECT_TRUE(client.last<MSG_CG_SUMMON_BUY_G2C>()->result == SummonResult::Refused);
        EXPECT_EQ(ask(client, MSG_CG_HERO_STAR_UPGRADE_C2G{{}, heroId}), "11/4");
        EXPECT_TRUE(client.last<MSG_CG_HERO_STAR_UPGRADE_G2C>()->result == StarResult::NotEnoughSouls);
        EXPECT_EQ(ask(client, MSG_CG_HERO_ADVANCE_ADVHERO_C2G{{}, heroId}), "34/1");
        EXPECT_TRUE(client.last<MSG_CG_HERO_ADVANCE_ADVHERO_G2C>()->result == AdvanceResult::SlotsNotFilled);
    }
}

}  // namespace
}  // namespace sandbox
