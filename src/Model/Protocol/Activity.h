#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_MSG_7DAYSONLINEPRIZE_C2G : Message<MsgCategory::Msg, 12> {
    uint32_t planId = 0;
};
static_assert(sizeof(MSG_CG_MSG_7DAYSONLINEPRIZE_C2G) == 6);

// One day of the server-opening prize plan; a row whose id is 0 is unused.
struct [[gnu::packed]] SevenDayPrizeRow {
    uint32_t id = 0;
    WireArray<uint32_t, 5> start;  // year, month, day, hour, minute
    WireArray<uint32_t, 5> end;
    WireArray<uint32_t, 6> prizes;  // item id and count, three times
};
static_assert(sizeof(SevenDayPrizeRow) == 68);

struct [[gnu::packed]] MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C : Message<MsgCategory::Msg, 11> {
    static constexpr size_t kRows = 155;  // SevenDayPrizeRow records follow
};
static_assert(sizeof(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C) == 2);

struct [[gnu::packed]] MSG_CG_ACTIVITY_OPEN_C2G : Message<MsgCategory::Activity, 0> {};
static_assert(sizeof(MSG_CG_ACTIVITY_OPEN_C2G) == 2);

struct [[gnu::packed]] MSG_CG_ACTIVITY_PRIZE_C2G : Message<MsgCategory::Activity, 2> {
    uint8_t type = 0;
    uint8_t index = 0;
    uint32_t activityId = 0;
};
static_assert(sizeof(MSG_CG_ACTIVITY_PRIZE_C2G) == 8);

struct [[gnu::packed]] MSG_CG_REDEEMCODE_C2G : Message<MsgCategory::RedeemCode, 0> {
    uint16_t codeCount = 0;
    Padding<2> unused;
    FixedText<17> code;
};
static_assert(sizeof(MSG_CG_REDEEMCODE_C2G) == 23);
WIRE_OFFSET(MSG_CG_REDEEMCODE_C2G, code, 6);

enum class RedeemResult : uint32_t { Redeemed = 0, Refused = 1, AlreadyRedeemed = 2 };

struct [[gnu::packed]] MSG_CG_REDEEMCODE_G2C : Message<MsgCategory::RedeemCode, 1> {
    static constexpr size_t kRewards = 6;

    Padding<2> unused;
    RedeemResult result = RedeemResult::Refused;
    WireArray<uint32_t, kRewards> itemIds;
    WireArray<uint32_t, kRewards> counts;
};
static_assert(sizeof(MSG_CG_REDEEMCODE_G2C) == 56);
WIRE_OFFSET(MSG_CG_REDEEMCODE_G2C, result, 4);
WIRE_OFFSET(MSG_CG_REDEEMCODE_G2C, itemIds, 8);
WIRE_OFFSET(MSG_CG_REDEEMCODE_G2C, counts, 32);

struct [[gnu::packed]] MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G : Message<MsgCategory::Wonderful, 1> {
    Padding<2> unused;
    uint32_t activityId = 0;
};
static_assert(sizeof(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G) == 8);
WIRE_OFFSET(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G, activityId, 4);

struct [[gnu::packed]] MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G : Message<MsgCategory::Wonderful, 3> {
    Padding<2> unused;
    uint32_t activityId = 0;
};
static_assert(sizeof(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G) == 8);
WIRE_OFFSET(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G, activityId, 4);
