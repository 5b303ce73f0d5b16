#pragma once

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"

struct [[gnu::packed]] MSG_CG_PAY_CREATEORDER_C2G : Message<MsgCategory::Pay, 0> {
    uint8_t packageId = 0;
    uint16_t channel = 0;
    FixedText<129> order;
};
static_assert(sizeof(MSG_CG_PAY_CREATEORDER_C2G) == 134);

struct [[gnu::packed]] MSG_CG_PAY_VIPGIFTBAG_INFO_C2G : Message<MsgCategory::Pay, 3> {
    uint32_t roleId = 0;
    uint32_t serial = 0;
};
static_assert(sizeof(MSG_CG_PAY_VIPGIFTBAG_INFO_C2G) == 10);

struct [[gnu::packed]] MSG_CG_PAY_VIPGIFTBAG_BUG_C2G : Message<MsgCategory::Pay, 5> {
    uint32_t roleId = 0;
    uint32_t serial = 0;
    uint32_t price = 0;
    uint8_t vipLevel = 0;
    WireArray<uint32_t, 5> itemIds;
    WireArray<uint32_t, 5> itemCounts;
};
static_assert(sizeof(MSG_CG_PAY_VIPGIFTBAG_BUG_C2G) == 55);
WIRE_OFFSET(MSG_CG_PAY_VIPGIFTBAG_BUG_C2G, itemCounts, 35);

struct [[gnu::packed]] MSG_CG_PAY_CANCELORDER_C2G : Message<MsgCategory::Pay, 8> {
    FixedText<129> order;
};
static_assert(sizeof(MSG_CG_PAY_CANCELORDER_C2G) == 131);

// The longest order serial or order id that a reply may carry.
inline constexpr size_t kMaxOrderBytes = 128;
// A bought gift bag cools down for a week.
inline constexpr uint32_t kVipGiftBagCooldown = 604800;

// The game server's order for a package: what the channel's payment is started with.
struct [[gnu::packed]] MSG_CG_PAY_CREATEORDER_G2C : Message<MsgCategory::Pay, 1> {
    static constexpr size_t kMinSize = 132;  // the extra text may be left out

    uint8_t packageId = 0;
    FixedText<kMaxOrderBytes + 1> serial;
    FixedText<64> extra;
};
static_assert(sizeof(MSG_CG_PAY_CREATEORDER_G2C) == 196);
WIRE_OFFSET(MSG_CG_PAY_CREATEORDER_G2C, extra, 132);

// Result 0 is "payment closed".
struct [[gnu::packed]] MSG_CG_PAY_CREATEORDER_ERO : Message<MsgCategory::Pay, 2> {
    static constexpr uint32_t kPaymentClosed = 0;

    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_PAY_CREATEORDER_ERO) == 6);

struct [[gnu::packed]] MSG_CG_PAY_VIPGIFTBAG_INFO_G2C : Message<MsgCategory::Pay, 4> {
    WireArray<uint32_t, kVipGiftBags> timesBought;  // by VIP level - 1
    WireArray<uint32_t, kVipGiftBags> cooldowns;    // in seconds
};
static_assert(sizeof(MSG_CG_PAY_VIPGIFTBAG_INFO_G2C) == 122);
WIRE_OFFSET(MSG_CG_PAY_VIPGIFTBAG_INFO_G2C, cooldowns, 62);

// There is no result: every reply is a purchase.
struct [[gnu::packed]] MSG_CG_PAY_VIPGIFTBAG_BUG_G2C : Message<MsgCategory::Pay, 6> {
    uint8_t vipLevel = 0;
};
static_assert(sizeof(MSG_CG_PAY_VIPGIFTBAG_BUG_G2C) == 3);

// An order has been paid; the diamonds and the recharge total have come as pushes before it.
struct [[gnu::packed]] MSG_CG_PAY_SUCCESS_G2C_CMD : Message<MsgCategory::Pay, 9> {
    FixedText<kMaxOrderBytes + 1> order;
    uint32_t diamonds = 0;
    uint32_t amount = 0;
};
static_assert(sizeof(MSG_CG_PAY_SUCCESS_G2C_CMD) == 139);
WIRE_OFFSET(MSG_CG_PAY_SUCCESS_G2C_CMD, diamonds, 131);
