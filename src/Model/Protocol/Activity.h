/*
 * Lays out the packets with which the client opens the activity centre, claims prizes, redeems
 * codes and buys discounts, together with the server's replies. Message supplies the first two
 * bytes and takes the category and number as template arguments. The structs are packed, so gaps
 * appear only where Padding spells them out. The size asserts catch a field that is added, dropped
 * or resized, and WIRE_OFFSET pins chosen positions, but two swapped fields of equal width can
 * pass both. Any change of layout has to be made on both ends of the connection.
 */
#pragma once

#include <array>

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"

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

// The size counts just the two leading bytes, since the rows come after the struct. It has no
// count field, so kRows is the number to go by: 155 rows of 68 bytes make 2 + 10540 = 10542 bytes.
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
    // Packing adds no gap of its own, so these two bytes are what move the text from byte 4 to
    // byte 6; its 17 bytes then end at 23.
    Padding<2> unused;
    FixedText<17> code;
};
static_assert(sizeof(MSG_CG_REDEEMCODE_C2G) == 23);
WIRE_OFFSET(MSG_CG_REDEEMCODE_C2G, code, 6);

enum class RedeemResult : uint32_t { Redeemed = 0, Refused = 1, AlreadyRedeemed = 2 };

struct [[gnu::packed]] MSG_CG_REDEEMCODE_G2C : Message<MsgCategory::RedeemCode, 1> {
    static constexpr size_t kRewards = 6;

    Padding<2> unused;
    // Zero means Redeemed on the wire, so the default is spelled out as Refused: a reply whose
    // result was left unset does not read as success.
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

// One running activity of the centre's open reply. Entries with id and status both 0 end the list.
struct [[gnu::packed]] ACTIVITY_tag {
    uint32_t id = 0;
    uint8_t kindIndex = 0;  // 0 new server, 1 every day, 2 festival
    Padding<3> unused;
    uint32_t status = 0;
    Padding<84> rest;
};
static_assert(sizeof(ACTIVITY_tag) == 96);
WIRE_OFFSET(ACTIVITY_tag, status, 8);

// A target of the centre; a leading id of 0 ends a list.
struct [[gnu::packed]] ACTIVITYTARGET_tag {
    uint32_t id = 0;
    Padding<40> unused;
    uint8_t flag = 0;  // its status
    // The flag sits at 4 + 40 = 44, and these three bytes carry value on to 48. The tail fills the
    // record up to 120.
    Padding<3> unused2;
    uint32_t value = 0;  // its progress
    Padding<68> rest;
};
static_assert(sizeof(ACTIVITYTARGET_tag) == 120);
WIRE_OFFSET(ACTIVITYTARGET_tag, flag, 44);
WIRE_OFFSET(ACTIVITYTARGET_tag, value, 48);

inline constexpr size_t kOpenActivities = 40;
inline constexpr size_t kActivityTargets = 30;

// Both lists have their full length in the struct, however few entries are in use: 2 + 40 x 96 =
// 3842 bytes up to the targets, then 30 x 120 = 3600 more. A completely full list has no room for
// an end entry, so a reader must stop at the array length too.
struct [[gnu::packed]] MSG_CG_ACTIVITY_OPEN_G2C : Message<MsgCategory::Activity, 1> {
    ACTIVITY_tag activities[kOpenActivities];
    ACTIVITYTARGET_tag targets[kActivityTargets];
};
static_assert(sizeof(MSG_CG_ACTIVITY_OPEN_G2C) == 7442);
WIRE_OFFSET(MSG_CG_ACTIVITY_OPEN_G2C, targets, 3842);

struct [[gnu::packed]] MSG_CG_ACTIVITY_PRIZE_G2C : Message<MsgCategory::Activity, 3> {
    uint8_t type = 0;
    uint8_t index = 0;
    ACTIVITYTARGET_tag targets[kActivityTargets];
};
static_assert(sizeof(MSG_CG_ACTIVITY_PRIZE_G2C) == 3604);

// Holds the id, flag and value of ACTIVITYTARGET_tag as three columns, where entry i of each
// belongs to one target. That is 9 bytes a target, so 2 + 30 x 9 = 272 bytes, where full records
// would need 3602.
struct [[gnu::packed]] MSG_CG_ACTIVITY_PRIZEFLAG_G2C : Message<MsgCategory::Activity, 4> {
    WireArray<uint32_t, kActivityTargets> ids;
    WireArray<uint8_t, kActivityTargets> flags;
    WireArray<uint32_t, kActivityTargets> values;
};
static_assert(sizeof(MSG_CG_ACTIVITY_PRIZEFLAG_G2C) == 272);
WIRE_OFFSET(MSG_CG_ACTIVITY_PRIZEFLAG_G2C, flags, 122);
WIRE_OFFSET(MSG_CG_ACTIVITY_PRIZEFLAG_G2C, values, 152);

// Two prize replies size their columns with this. At 6 slots both would grow by 12 bytes and fail
// their asserts.
inline constexpr size_t kActivityPrizeSlots = 5;

// Success is 1 here, whereas it is 0 in RedeemResult and WonderfulResult, so a test for zero
// cannot be shared between these replies.
enum class ActivityPrizeResult : uint32_t { Refused = 0, Given = 1, NotReached = 2, Taken = 3 };

struct [[gnu::packed]] MSG_CG_ACTIVITY_GETPRIZE_G2C : Message<MsgCategory::Activity, 6> {
    ActivityPrizeResult result = ActivityPrizeResult::Refused;
    WireArray<uint32_t, kActivityPrizeSlots> itemIds;
    WireArray<uint32_t, kActivityPrizeSlots> counts;
    WireArray<uint32_t, kActivityPrizeSlots> convertedHeroIds;
};
static_assert(sizeof(MSG_CG_ACTIVITY_GETPRIZE_G2C) == 66);
WIRE_OFFSET(MSG_CG_ACTIVITY_GETPRIZE_G2C, counts, 26);
WIRE_OFFSET(MSG_CG_ACTIVITY_GETPRIZE_G2C, convertedHeroIds, 46);

struct [[gnu::packed]] MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C : Message<MsgCategory::Wonderful, 0> {
    Padding<2> unused;
    uint32_t activityId = 0;
    // The enum has to be four bytes wide for 2 + 2 + 4 + 4 + 4 to reach the asserted 16.
    eACTIVITY_STATUS_TYPE status = eACTIVITY_STATUS_TYPE::None;
    uint32_t progress = 0;
};
static_assert(sizeof(MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C) == 16);
WIRE_OFFSET(MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C, activityId, 4);

enum class WonderfulResult : uint32_t { Done = 0, Unknown = 1, NotRunning = 2, NotReached = 3, Refused = 4 };

// Three columns of 5 x 4 bytes start at 12, 32 and 52 and end at 72. MSG_CG_ACTIVITY_GETPRIZE_G2C
// has the same columns but no padding and no activityId, so they start at 6 there and one reader
// cannot serve both.
struct [[gnu::packed]] MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C : Message<MsgCategory::Wonderful, 2> {
    Padding<2> unused;
    WonderfulResult result = WonderfulResult::Refused;
    uint32_t activityId = 0;
    WireArray<uint32_t, kActivityPrizeSlots> itemIds;
    WireArray<uint32_t, kActivityPrizeSlots> counts;
    WireArray<uint32_t, kActivityPrizeSlots> convertedHeroIds;
};
static_assert(sizeof(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C) == 72);
WIRE_OFFSET(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C, result, 4);
WIRE_OFFSET(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C, itemIds, 12);
WIRE_OFFSET(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C, convertedHeroIds, 52);

// Result 3 here is "bought already".
struct [[gnu::packed]] MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C : Message<MsgCategory::Wonderful, 4> {
    Padding<2> unused;
    WonderfulResult result = WonderfulResult::Refused;
    uint32_t activityId = 0;
    // A purchase brings a single item, so plain words at 12, 16 and 20 stand where the reward
    // reply has columns.
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t convertedHeroId = 0;
};
static_assert(sizeof(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C) == 24);
WIRE_OFFSET(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C, itemId, 12);
WIRE_OFFSET(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C, convertedHeroId, 20);
