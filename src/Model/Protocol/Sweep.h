#pragma once

// Sweeping: winning a three-starred stage again without a battle.

#include <map>

#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Message.h"

inline constexpr uint32_t kMostSweepsAtOnce = 10;
inline constexpr uint32_t kSweepTicketPrice = 1;  // in diamonds
inline constexpr uint32_t kMostTicketsAtOnce = 99;
inline constexpr uint32_t kSweepLevel = 15;  // or any VIP level
inline constexpr uint32_t kMultiSweepVip = 4;
inline constexpr uint32_t kStageResetCostType = 7;  // a row of "cost_inc"

// Each sweep is its items, then its silver, then the role's experience, which ends it.
struct [[gnu::packed]] SweepEntry {
    // The entry that holds the role's level as its count and the stamina as its value, both from before the sweeps.
    static constexpr uint32_t kBefore = 0;

    uint32_t itemId = 0;
    uint16_t count = 0;  // of an item
    uint32_t value = 0;  // of silver or experience
};
static_assert(sizeof(SweepEntry) == 10);

struct [[gnu::packed]] MSG_CG_SCENE_SWEEP_G2C : Message<MsgCategory::Scene, 15> {
    uint32_t heroExp = 0;
    uint16_t count = 0;  // SweepEntry records follow
};
static_assert(sizeof(MSG_CG_SCENE_SWEEP_G2C) == 8);
WIRE_RECORDS(MSG_CG_SCENE_SWEEP_G2C, count, SweepEntry);

struct [[gnu::packed]] MSG_CG_SOCIAL_SWEEP_G2C : Message<MsgCategory::Social, 44> {
    uint32_t heroExp = 0;
    uint16_t count = 0;  // SweepEntry records follow
    Padding<4> unused;
    uint32_t firstStage = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_SWEEP_G2C) == 16);

struct [[gnu::packed]] MSG_CG_SCENE_GETSWEEP_G2C : Message<MsgCategory::Scene, 18> {
    uint8_t bought = 0;
};
static_assert(sizeof(MSG_CG_SCENE_GETSWEEP_G2C) == 3);

using ItemCounts = std::map<uint32_t, uint32_t>;

// No hero fights in a sweep, so their experience comes as items: at least one.
inline ItemCounts GetMoreReward(uint32_t heroExp) {
    constexpr std::pair<uint32_t, uint32_t> kWorth[] = {
        {ItemId::kLargeExpItem, 2000}, {ItemId::kMediumExpItem, 500}, {ItemId::kSmallExpItem, 100}};
    ItemCounts items;
    for (const auto& [itemId, worth] : kWorth) {
        if (heroExp >= worth) items[itemId] = heroExp / worth;
        heroExp %= worth;
    }
    if (items.empty()) items[ItemId::kSmallExpItem] = 1;
    return items;
}
