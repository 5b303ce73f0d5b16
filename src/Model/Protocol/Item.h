#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] FeteOffering {
    uint32_t itemId = 0;
    uint16_t count = 0;
};

struct [[gnu::packed]] MSG_CG_ITEM_SALE_C2G : Message<MsgCategory::Item, 1> {
    uint32_t itemId = 0;
    uint16_t count = 0;
};
static_assert(sizeof(MSG_CG_ITEM_SALE_C2G) == 8);

struct [[gnu::packed]] MSG_CG_ITEM_USE_C2G : Message<MsgCategory::Item, 18> {
    uint32_t itemId = 0;
    uint16_t count = 0;
};
static_assert(sizeof(MSG_CG_ITEM_USE_C2G) == 8);

struct [[gnu::packed]] MSG_CG_ITEM_OPEN_CHEST_C2G : Message<MsgCategory::Item, 21> {
    uint32_t itemId = 0;
};
static_assert(sizeof(MSG_CG_ITEM_OPEN_CHEST_C2G) == 6);

struct [[gnu::packed]] MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G : Message<MsgCategory::Item, 23> {
    uint32_t boxId = 0;
    WireArray<uint32_t, 5> itemIds;
    WireArray<uint32_t, 5> itemCounts;
};
static_assert(sizeof(MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G) == 46);
WIRE_OFFSET(MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G, itemCounts, 26);

struct [[gnu::packed]] MSG_CG_MAKE_MATERIAL_MAKE_C2G : Message<MsgCategory::Make, 0> {
    uint32_t itemId = 0;
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CG_MAKE_MATERIAL_MAKE_C2G) == 10);

struct [[gnu::packed]] MSG_CG_ITEMFETE_FETE_C2G : Message<MsgCategory::ItemFete, 0> {
    FeteOffering offerings[20];
    uint32_t slot = 0;
    uint32_t heroId = 0;
    uint16_t offeringCount = 0;
};
static_assert(sizeof(MSG_CG_ITEMFETE_FETE_C2G) == 132);
WIRE_OFFSET(MSG_CG_ITEMFETE_FETE_C2G, slot, 122);
