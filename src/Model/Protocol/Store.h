#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_STORE_BUY_DIAMOND_C2G : Message<MsgCategory::Store, 0> {
    uint32_t packageId = 0;
};
static_assert(sizeof(MSG_CG_STORE_BUY_DIAMOND_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_BUY_COMMODITY_C2G : Message<MsgCategory::Store, 4> {
    uint32_t mallType = 0;
    uint32_t moneyType = 0;
    uint32_t goodsId = 0;
    uint32_t slot = 0;
};
static_assert(sizeof(MSG_CG_STORE_BUY_COMMODITY_C2G) == 18);

struct [[gnu::packed]] MSG_CG_STORE_REFRESH_C2G : Message<MsgCategory::Store, 9> {
    uint32_t mallType = 0;
    uint32_t price = 0;
};
static_assert(sizeof(MSG_CG_STORE_REFRESH_C2G) == 10);

struct [[gnu::packed]] MSG_CG_STORE_CAN_REFRESH_C2G : Message<MsgCategory::Store, 11> {
    uint32_t mallType = 0;
};
static_assert(sizeof(MSG_CG_STORE_CAN_REFRESH_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_FACTIONCHOUJIANG_C2G : Message<MsgCategory::Store, 14> {
    uint8_t slot = 0;
};
static_assert(sizeof(MSG_CG_STORE_FACTIONCHOUJIANG_C2G) == 3);

struct [[gnu::packed]] MSG_CG_STORE_CDTIME_C2G : Message<MsgCategory::Store, 16> {
    uint32_t mallType = 0;
};
static_assert(sizeof(MSG_CG_STORE_CDTIME_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_AUTO_SELL_C2G : Message<MsgCategory::Store, 17> {
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CG_STORE_AUTO_SELL_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_BUY_SKILL_C2G : Message<MsgCategory::Store, 22> {
    uint32_t price = 0;
};
static_assert(sizeof(MSG_CG_STORE_BUY_SKILL_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_BUY_ARENAPKTIMES_C2G : Message<MsgCategory::Store, 31> {
    uint32_t price = 0;
};
static_assert(sizeof(MSG_CG_STORE_BUY_ARENAPKTIMES_C2G) == 6);

struct [[gnu::packed]] MSG_CG_STORE_DIANSHI_C2G : Message<MsgCategory::Store, 32> {
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CG_STORE_DIANSHI_C2G) == 6);

struct [[gnu::packed]] MSG_CG_INCPURCHASE_BUY_POWER_C2G : Message<MsgCategory::IncPurchase, 0> {
    uint32_t amount = 0;
    uint16_t purchaseNumber = 0;
};
static_assert(sizeof(MSG_CG_INCPURCHASE_BUY_POWER_C2G) == 8);
