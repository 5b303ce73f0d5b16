#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_ARENA_REQUESTPK_C2G : Message<MsgCategory::Arena, 2> {
    uint32_t contestantId = 0;
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CG_ARENA_REQUESTPK_C2G) == 10);

struct [[gnu::packed]] MSG_CG_ARENA_CHANGE_POINT_C2G : Message<MsgCategory::Arena, 6> {
    uint8_t kind = 0;
    uint32_t points = 0;
    uint8_t flag = 0;
};
static_assert(sizeof(MSG_CG_ARENA_CHANGE_POINT_C2G) == 8);

struct [[gnu::packed]] MSG_CG_ARENA_CLEARCOOLTIME_C2G : Message<MsgCategory::Arena, 7> {};
static_assert(sizeof(MSG_CG_ARENA_CLEARCOOLTIME_C2G) == 2);

struct [[gnu::packed]] MSG_CG_ARENA_REQUEST_PKDATA_C2G : Message<MsgCategory::Arena, 23> {
    uint32_t roleId = 0;
    uint32_t reportId = 0;
};
static_assert(sizeof(MSG_CG_ARENA_REQUEST_PKDATA_C2G) == 10);

struct [[gnu::packed]] MSG_CW_ARENA_CHALLENGELIST_C2W : RoleMessage<MsgCategory::WorldArena, 0> {};
static_assert(sizeof(MSG_CW_ARENA_CHALLENGELIST_C2W) == 8);

struct [[gnu::packed]] MSG_CW_ARENA_MYRANKING_C2W : RoleMessage<MsgCategory::WorldArena, 9> {};
static_assert(sizeof(MSG_CW_ARENA_MYRANKING_C2W) == 8);

struct [[gnu::packed]] MSG_CW_ARENA_RANKINGLIST_C2W : RoleMessage<MsgCategory::WorldArena, 11> {
    uint32_t page = 0;
};
static_assert(sizeof(MSG_CW_ARENA_RANKINGLIST_C2W) == 12);

struct [[gnu::packed]] MSG_CW_ARENA_PK_C2W : RoleMessage<MsgCategory::WorldArena, 13> {
    uint32_t targetId = 0;
    uint32_t contestantId = 0;
    uint8_t kind = 0;
};
static_assert(sizeof(MSG_CW_ARENA_PK_C2W) == 17);

struct [[gnu::packed]] MSG_CW_ARENA_PKREPORT_C2W : RoleMessage<MsgCategory::WorldArena, 18> {};
static_assert(sizeof(MSG_CW_ARENA_PKREPORT_C2W) == 8);

struct [[gnu::packed]] MSG_CW_ARENA_TEAMINFO_C2W : RoleMessage<MsgCategory::WorldArena, 26> {
    uint32_t place = 0;
    uint32_t targetId = 0;
    uint8_t kind = 0;
};
static_assert(sizeof(MSG_CW_ARENA_TEAMINFO_C2W) == 17);
