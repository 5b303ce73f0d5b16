#pragma once

// What the game server says about a battle, apart from the leave to start it.

#include "Model/Protocol/SceneEnter.h"

enum class SceneRefusal : uint32_t {
    Unexplained = 0,
    FirstExplained = 11,  // this one and the next six have a text
};

struct [[gnu::packed]] MSG_CG_SCENE_DATA_REQUEST_G2C : Message<MsgCategory::Scene, 1> {
    Padding<8> unused;
    SceneRefusal refusal = SceneRefusal::Unexplained;
};
static_assert(sizeof(MSG_CG_SCENE_DATA_REQUEST_G2C) == 14);

inline constexpr size_t kMaxBattleDrops = 18;

// The list ends at the first drop without an item or a count.
struct [[gnu::packed]] MSG_CG_SCENE_ENTER_DROP_G2C : Message<MsgCategory::Scene, 5> {
    static constexpr size_t kMinSize = 2;

    _tagDropInfo drops[kMaxBattleDrops];
};
static_assert(sizeof(MSG_CG_SCENE_ENTER_DROP_G2C) == 290);

struct [[gnu::packed]] RoundUnitPacket {
    Padding<23> outcome;
    uint8_t effectCount = 0;  // RoundEffectPackets follow at once
    Padding<25> spare;
};
static_assert(sizeof(RoundUnitPacket) == 49);

using RoundEffectPacket = Padding<38>;

struct [[gnu::packed]] MSG_CG_SCENE_PREROUND_RESULT_G2C : Message<MsgCategory::Scene, 12> {
    uint8_t count = 0;  // RoundUnitPackets follow
};
static_assert(sizeof(MSG_CG_SCENE_PREROUND_RESULT_G2C) == 3);

struct [[gnu::packed]] MSG_CG_SCENE_FIGHT_ENDINFO_G2C : Message<MsgCategory::Scene, 13> {
    uint8_t wave = 0;
    uint8_t serverByte = 0;
    uint8_t endFlag = 0;
    uint8_t winCamp = 0;
    uint8_t starGrade = 0;
    uint32_t money = 0;
    uint32_t exp = 0;
    uint32_t vipMoney = 0;
    uint32_t vipExp = 0;
    uint32_t bonusMoney = 0;
    uint32_t bonusExp = 0;
    WireArray<uint32_t, 6> otherIds;
    WireArray<uint32_t, kMaxBattleDrops> itemIds;
    WireArray<uint8_t, kMaxBattleDrops> itemCounts;
};
static_assert(sizeof(MSG_CG_SCENE_FIGHT_ENDINFO_G2C) == 145);

// The battle's result was received (12/6); it says nothing more.
struct [[gnu::packed]] MSG_CG_SCENE_EXIT_G2C : Message<MsgCategory::Scene, 7> {};

struct [[gnu::packed]] MSG_CG_SCENE_TIMEOUT_G2C : Message<MsgCategory::Scene, 34> {};
