#pragma once

#include "Model/Protocol/Message.h"

inline constexpr uint32_t kHeroPrayVipLevel = 11;

struct [[gnu::packed]] MSG_CG_PRAY_BUY_C2G : Message<MsgCategory::Pray, 0> {
    uint32_t drawCount = 0;
    uint8_t prayType = 0;
    uint8_t guideDraw = 0;
};
static_assert(sizeof(MSG_CG_PRAY_BUY_C2G) == 8);

struct [[gnu::packed]] MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G : Message<MsgCategory::Pray, 2> {};
static_assert(sizeof(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G) == 2);

struct [[gnu::packed]] MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G : Message<MsgCategory::Pray, 4> {};
static_assert(sizeof(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G) == 2);

struct [[gnu::packed]] _tagPrayRewardItem {
    uint32_t convertedHeroId = 0;  // a hero that the player already had, and that was turned into this reward
    uint32_t id = 0;               // an item or a hero
    uint16_t count = 0;
};
static_assert(sizeof(_tagPrayRewardItem) == 10);

// Any other value is a success too.
enum class PrayResult : uint32_t { Drawn = 0, NotEnoughMoney = 1 };

struct [[gnu::packed]] MSG_CG_PRAY_BUY_G2C : Message<MsgCategory::Pray, 1> {
    static constexpr size_t kMaxRewards = 10;

    _tagPrayRewardItem rewards[kMaxRewards] = {};
    uint8_t count = 0;  // with none, the result is not looked at
    uint32_t secondsToFree = 0;
    PrayResult result = PrayResult::Drawn;
};
static_assert(sizeof(MSG_CG_PRAY_BUY_G2C) == 111);

struct [[gnu::packed]] MSG_CG_PRAY_GET_HEROPRAY_HEROS_G2C : Message<MsgCategory::Pray, 3> {
    uint32_t featured = 0;
    WireArray<uint32_t, 3> others;
};
static_assert(sizeof(MSG_CG_PRAY_GET_HEROPRAY_HEROS_G2C) == 18);

struct [[gnu::packed]] MSG_CG_PRAY_SYNC_PRAY_CDTIME_G2C : Message<MsgCategory::Pray, 5> {
    uint32_t secondsToFreeCoin = 0;
    uint32_t secondsToFreeDiamond = 0;
};
static_assert(sizeof(MSG_CG_PRAY_SYNC_PRAY_CDTIME_G2C) == 10);
