#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CW_RANKINGLIST_C2W : Message<MsgCategory::WorldRankingList, 0> {
    uint32_t roleId = 0;
    uint8_t listType = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CW_RANKINGLIST_C2W) == 9);

struct [[gnu::packed]] MSG_CW_RANKINGLIST_INFO_C2W : Message<MsgCategory::WorldRankingList, 2> {
    uint32_t roleId = 0;
    uint8_t listType = 0;
    uint16_t serial = 0;
    uint16_t row = 0;
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CW_RANKINGLIST_INFO_C2W) == 15);

struct [[gnu::packed]] MSG_CW_RANKINGLIST_TEAMINFO_C2W : RoleMessage<MsgCategory::WorldRankingList, 5> {
    Padding<4> unused;
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CW_RANKINGLIST_TEAMINFO_C2W) == 16);
WIRE_OFFSET(MSG_CW_RANKINGLIST_TEAMINFO_C2W, targetId, 12);

struct [[gnu::packed]] MSG_CW_RANKINGLIST_FACTION_C2W : RoleMessage<MsgCategory::WorldRankingList, 6> {};
static_assert(sizeof(MSG_CW_RANKINGLIST_FACTION_C2W) == 8);
