#pragma once

#include "Model/Protocol/Message.h"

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
