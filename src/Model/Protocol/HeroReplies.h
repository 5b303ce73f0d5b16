#pragma once

// The answers to a summon, a star-up and an advance. The pushes of what they changed come before them.

#include "Model/Protocol/Message.h"

enum class SummonResult : uint32_t { Done = 0, Refused = 3 };

struct [[gnu::packed]] MSG_CG_SUMMON_BUY_G2C : Message<MsgCategory::Summon, 1> {
    SummonResult result = SummonResult::Done;
};
static_assert(sizeof(MSG_CG_SUMMON_BUY_G2C) == 6);

enum class StarResult : uint8_t { Done = 0, NotEnoughSouls = 1, NotEnoughSilver = 2, AtTop = 3 };

struct [[gnu::packed]] MSG_CG_HERO_STAR_UPGRADE_G2C : Message<MsgCategory::Hero, 4> {
    StarResult result = StarResult::Done;
    uint32_t heroId = 0;
    uint32_t oldStar = 0;
    uint32_t newStar = 0;
};
static_assert(sizeof(MSG_CG_HERO_STAR_UPGRADE_G2C) == 15);

// Any other value counts as done.
enum class AdvanceResult : uint32_t { Done = 0, AtTop = 1, SlotsNotFilled = 2 };

struct [[gnu::packed]] MSG_CG_HERO_ADVANCE_ADVHERO_G2C : Message<MsgCategory::HeroAdvance, 1> {
    static constexpr size_t kMaxOpened = 4;
    static constexpr size_t kMaxReturned = 3;

    uint8_t openedCount = 0;
    WireArray<uint8_t, kMaxOpened> openedSkillSlots;
    uint8_t returnedCount = 0;
    Padding<2> unused;
    WireArray<uint32_t, kMaxReturned> returnedIds;
    WireArray<uint32_t, kMaxReturned> returnedCounts;
    AdvanceResult result = AdvanceResult::Done;
};
static_assert(sizeof(MSG_CG_HERO_ADVANCE_ADVHERO_G2C) == 38);
WIRE_OFFSET(MSG_CG_HERO_ADVANCE_ADVHERO_G2C, returnedIds, 10);
WIRE_OFFSET(MSG_CG_HERO_ADVANCE_ADVHERO_G2C, result, 34);

// A hero that grew by eating others, and an item with them.
struct [[gnu::packed]] MSG_CG_HERO_UPGRADE_G2C : Message<MsgCategory::Hero, 1> {
    static constexpr size_t kMaxEaten = 10;

    uint32_t heroId = 0;
    uint32_t exp = 0;
    uint8_t level = 0;
    uint32_t silver = 0;
    WireArray<uint32_t, kMaxEaten> eatenHeroIds;  // 0 for none
    uint32_t itemId = 0;                          // one of it was used up; 0 for none
};
static_assert(sizeof(MSG_CG_HERO_UPGRADE_G2C) == 59);
WIRE_OFFSET(MSG_CG_HERO_UPGRADE_G2C, eatenHeroIds, 15);
WIRE_OFFSET(MSG_CG_HERO_UPGRADE_G2C, itemId, 55);

// Heroes sold for silver.
struct [[gnu::packed]] MSG_CG_HERO_SALE_G2C : Message<MsgCategory::Hero, 15> {
    static constexpr size_t kMaxSold = 108;

    uint8_t count = 0;
    WireArray<uint32_t, kMaxSold> heroIds;
    uint32_t silver = 0;  // earned
};
static_assert(sizeof(MSG_CG_HERO_SALE_G2C) == 439);
WIRE_OFFSET(MSG_CG_HERO_SALE_G2C, silver, 435);
