#pragma once

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"

struct [[gnu::packed]] MSG_CG_ITEM_SALE_G2C : Message<MsgCategory::Item, 2> {
    uint32_t silver = 0;  // what the sale brought
};
static_assert(sizeof(MSG_CG_ITEM_SALE_G2C) == 6);

struct [[gnu::packed]] MSG_CG_ITEM_SALE_ERO : Message<MsgCategory::Item, 3> {};

// The client takes the piece out of its bag itself; no push comes for it.
struct [[gnu::packed]] MSG_CG_ITEM_USE_G2C : Message<MsgCategory::Item, 19> {
    uint32_t itemId = 0;
};
static_assert(sizeof(MSG_CG_ITEM_USE_G2C) == 6);

struct [[gnu::packed]] MSG_CG_ITEM_USE_ERO : Message<MsgCategory::Item, 20> {};

struct [[gnu::packed]] _tagChestRewardItem {
    uint32_t convertedHeroId = 0;  // a hero that the role had already, and so came as soul stones
    uint32_t id = 0;               // an item or a new hero
    uint32_t count = 0;
};
static_assert(sizeof(_tagChestRewardItem) == 12);

enum class OpenResult : uint32_t { Opened = 0, CannotOpen = 3, BagFull = 4 };

struct [[gnu::packed]] MSG_CG_ITEM_OPEN_CHEST_G2C : Message<MsgCategory::Item, 22> {
    static constexpr size_t kMinSize = 6;

    OpenResult result = OpenResult::Opened;
    Padding<4> unused;
    _tagChestRewardItem rewards[50];
};
static_assert(sizeof(MSG_CG_ITEM_OPEN_CHEST_G2C) == 610);

struct [[gnu::packed]] MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C : Message<MsgCategory::Item, 24> {
    OpenResult result = OpenResult::Opened;
};
static_assert(sizeof(MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C) == 6);

struct [[gnu::packed]] MSG_CG_BOXINFO_G2C : Message<MsgCategory::Arena, 18> {
    Padding<4> unused;
    _tagSERVER_BOX_INFO boxes[20];  // id 0 is an empty place
};
static_assert(sizeof(MSG_CG_BOXINFO_G2C) == 4326);

enum class MakeResult : uint32_t { Made = 0, Refused = 1 };

struct [[gnu::packed]] MSG_CG_MAKE_MATERIAL_MAKE_G2C : Message<MsgCategory::Make, 1> {
    MakeResult result = MakeResult::Made;
};
static_assert(sizeof(MSG_CG_MAKE_MATERIAL_MAKE_G2C) == 6);
