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

// The shops; every store message carries one. 7 is the faction's prize draw, which speaks the same messages.
enum class eTYPE_MALL_VIEW : uint32_t {
    TUDIGONG = 1,
    GUANYINSHIZHE = 2,  // the two secret shops
    LONGGONGBAODIAN = 3,
    Arena_XIANSHI = 4,
    Tiangong_LINGSHI = 5,
    Faction_BANGPAI = 6,
    Faction_CHOUJIANG = 7,
};

inline constexpr size_t kMallGoodsSlots = 12;

// A shop's offers: goods ids by slot, 0 where the slot is empty, and whether each has been sold.
struct [[gnu::packed]] MallGoodsPacket {
    uint32_t mallType = 0;
    WireArray<uint32_t, kMallGoodsSlots> goodsIds;
    WireArray<uint8_t, kMallGoodsSlots> sold;
};
static_assert(sizeof(MallGoodsPacket) == 64);

struct [[gnu::packed]] MSG_CG_STORE_BUY_DIAMOND_G2C : Message<MsgCategory::Store, 1> {};
static_assert(sizeof(MSG_CG_STORE_BUY_DIAMOND_G2C) == 2);

struct [[gnu::packed]] MSG_CG_STORE_CHK_PURCHASE_ERO : Message<MsgCategory::Store, 3> {};
static_assert(sizeof(MSG_CG_STORE_CHK_PURCHASE_ERO) == 2);

// Any other result is a refusal that the client does not explain.
enum class BuyCommodityResult : uint32_t {
    Bought = 0,
    ArenaCurrencyShort = 2,
    FactionContributionShort = 3,
    ClimbCurrencyShort = 4,
    NotInAFaction = 17,
};

struct [[gnu::packed]] MSG_CG_STORE_BUY_COMMODITY_ERO : Message<MsgCategory::Store, 5> {
    Padding<5> unused;
    BuyCommodityResult result = BuyCommodityResult::Bought;
};
static_assert(sizeof(MSG_CG_STORE_BUY_COMMODITY_ERO) == 11);
WIRE_OFFSET(MSG_CG_STORE_BUY_COMMODITY_ERO, result, 7);

struct [[gnu::packed]] MSG_CG_STORE_BUY_HERO_CARD_G2C : Message<MsgCategory::Store, 6> {};
static_assert(sizeof(MSG_CG_STORE_BUY_HERO_CARD_G2C) == 2);

// What a shop offers now; the pages are built from it when they are next built.
struct [[gnu::packed]] MSG_CG_STORE_NEW_COMMODITY_G2C : Message<MsgCategory::Store, 8> {
    MallGoodsPacket goods;
};
static_assert(sizeof(MSG_CG_STORE_NEW_COMMODITY_G2C) == 66);

// Every result but this one is a success.
inline constexpr uint32_t kMallRefreshRefused = 11;

struct [[gnu::packed]] MSG_CG_STORE_REFRESH_ERO : Message<MsgCategory::Store, 10> {
    uint32_t result = 0;
    MallGoodsPacket goods;
};
static_assert(sizeof(MSG_CG_STORE_REFRESH_ERO) == 70);
WIRE_OFFSET(MSG_CG_STORE_REFRESH_ERO, goods, 6);

struct [[gnu::packed]] MSG_CG_STORE_CAN_REFRESH_G2C : Message<MsgCategory::Store, 12> {
    MallGoodsPacket goods;
};
static_assert(sizeof(MSG_CG_STORE_CAN_REFRESH_G2C) == 66);

struct [[gnu::packed]] MSG_CG_STORE_BUY_EXECUTION_G2C : Message<MsgCategory::Store, 20> {};
static_assert(sizeof(MSG_CG_STORE_BUY_EXECUTION_G2C) == 2);

struct [[gnu::packed]] MSG_CG_STORE_RECHARGE_GIFT_GET_G2C : Message<MsgCategory::Store, 29> {};
static_assert(sizeof(MSG_CG_STORE_RECHARGE_GIFT_GET_G2C) == 2);

struct [[gnu::packed]] MSG_CG_STORE_BUY_ARENAPKTIMES_G2C : Message<MsgCategory::Store, 30> {};
static_assert(sizeof(MSG_CG_STORE_BUY_ARENAPKTIMES_G2C) == 2);

struct [[gnu::packed]] MSG_CG_STORE_DIANSHI_G2C : Message<MsgCategory::Store, 33> {
    uint8_t times = 1;  // the multiplier of the coins
    uint32_t silver = 0;
};
static_assert(sizeof(MSG_CG_STORE_DIANSHI_G2C) == 7);

struct [[gnu::packed]] MSG_CG_STORE_CHK_PURCHASE_ERO_RETURN : Message<MsgCategory::Store, 34> {};
static_assert(sizeof(MSG_CG_STORE_CHK_PURCHASE_ERO_RETURN) == 2);

// The prize draw's board: a shop's goods and sold flags, and which of the twelve boxes over them are opened.
struct [[gnu::packed]] MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C : Message<MsgCategory::Store, 13> {
    MallGoodsPacket goods;
    WireArray<uint8_t, kMallGoodsSlots> opened;
};
static_assert(sizeof(MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C) == 78);
WIRE_OFFSET(MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C, opened, 66);

// What an opened box held. The prize's slot becomes sold and the box's slot opened; a hero that the role already had
// comes as its soul stones, with the hero's id beside them.
struct [[gnu::packed]] MSG_CG_STORE_FACTIONCHOUJIANG_G2C : Message<MsgCategory::Store, 15> {
    uint32_t itemId = 0;
    uint8_t soldSlot = 0;
    uint8_t openedSlot = 0;
    uint32_t count = 0;
    uint32_t heroId = 0;
};
static_assert(sizeof(MSG_CG_STORE_FACTIONCHOUJIANG_G2C) == 16);
WIRE_OFFSET(MSG_CG_STORE_FACTIONCHOUJIANG_G2C, count, 8);
