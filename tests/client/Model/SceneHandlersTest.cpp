/*
 * Passes scene messages to the packet handler, and a climb reply straight to its reader, to see
 * how far each is believed. Drops and rounds are read only as far as their bodies go, and a reply
 * without heroes is replaced by a made-up team.
 */
#include "Model/Battle/Scene.h"
#include "Model/Climb/ClimbEnemyTeam.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/SceneReplies.h"
#include "Model/Protocol/ZorevEvadid.h"
#include "Network/PacketHandler.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using SceneHandlers = ModelTest;

size_t DropsAfter(ByteView body) {
    // Clears the scene first, so the count belongs to this body alone.
    Scene::singleton()->Init();
    PacketHandler::singleton()->ParsePacket_CG(body);
    return Scene::singleton()->GetDropItemSize();
}

TEST_F(SceneHandlers, TheDropsEndAtAnEmptyOneOrWithTheBody) {
    MSG_CG_SCENE_ENTER_DROP_G2C message;
    std::ranges::fill(message.drops, _tagDropInfo{kSword, 1});
    EXPECT_EQ(DropsAfter(BytesOf(message)), 18U);
    // Two bytes come before the drops, so this body ends after exactly five.
    EXPECT_EQ(DropsAfter(BytesOf(message).first(2 + 5 * sizeof(_tagDropInfo))), 5U);
    // A drop without a count or without an item ends the list, even though filled ones follow.
    message.drops[7].count = 0;
    EXPECT_EQ(DropsAfter(BytesOf(message)), 7U);
    message.drops[3].itemId = 0;
    EXPECT_EQ(DropsAfter(BytesOf(message)), 3U);
}

TEST_F(SceneHandlers, ARoundThatClaimsMoreThanItHoldsIsStillCounted) {
    Scene::singleton()->Init();
    // The round claims 255 units and holds two, the second of which promises 200 effects and
    // brings none.
    MessageBuilder round(MSG_CG_SCENE_PREROUND_RESULT_G2C{.count = 255});
    round.Append(RoundUnitPacket{.effectCount = 1}).Append(RoundEffectPacket());
    round.Append(RoundUnitPacket{.effectCount = 200});
    PacketHandler::singleton()->ParsePacket_CG(round.Bytes());
    EXPECT_EQ(Scene::singleton()->getHuiHeNum(), 1);
    EXPECT_EQ(Scene::singleton()->getResultNum(), 1);
}

TEST_F(SceneHandlers, TheClimbsEnemiesTakeTheirPositionsOrAreMadeUp) {
    MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C reply;
    const auto madeUp = ReadClimbEnemyTeam(reply);
    EXPECT_NE(tables().Get_RES_HERO_Data(madeUp.roleId), nullptr);
    ASSERT_EQ(madeUp.enemies.size(), 5U);
    for (const auto& enemy : madeUp.enemies)
        EXPECT_EQ(std::pair(enemy.unitId, +enemy.hero.level), std::pair(238000U, 10));

    reply.heroes[0] = RecordOf(kMage, 7);
    // The record lies in slot 0, but its id stands at position 3, so the hero appears there and
    // position 0 stays empty.
    reply.heroIds.set(3, kMage);
    const auto sent = ReadClimbEnemyTeam(reply);
    EXPECT_EQ(sent.enemies[0].unitId, 0U);
    EXPECT_EQ(+sent.enemies[3].hero.level, 7);
}

}  // namespace
