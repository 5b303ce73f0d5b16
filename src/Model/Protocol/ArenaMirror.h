#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G : Message<MsgCategory::Arena, 9> {
    uint32_t mirrorId = 0;
    uint16_t serial = 0;
    uint32_t roleId = 0;
    uint8_t index = 0;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G) == 13);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_C2G : Message<MsgCategory::Arena, 12> {
    uint32_t mirrorId = 0;
    uint16_t serial = 0;
    uint32_t roleId = 0;
    uint8_t index = 0;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_C2G) == 13);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_CHALLENGE_C2G : Message<MsgCategory::Arena, 14> {
    uint32_t mirrorId = 0;
    uint16_t serial = 0;
    uint32_t roleId = 0;
    uint32_t damage = 0;
    WireArray<uint32_t, 5> heroIds;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_CHALLENGE_C2G) == 36);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_MIRRORBASEINFO_C2G : Message<MsgCategory::Arena, 16> {
    uint16_t serial = 0;
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_MIRRORBASEINFO_C2G) == 8);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_PLACE_C2W : RoleMessage<MsgCategory::WorldArena, 2> {
    uint32_t ownerId = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_PLACE_C2W) == 12);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_INFO_C2W : RoleMessage<MsgCategory::WorldArena, 4> {
    uint32_t ownerId = 0;
    uint32_t damage = 0;
    FixedText<25> name;
    uint32_t place = 0;
    uint32_t headCode = 0;
    uint8_t level = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_INFO_C2W) == 50);
WIRE_OFFSET(MSG_CW_ARENAMIRROR_INFO_C2W, place, 41);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_CHANGEPLACE_C2W : RoleMessage<MsgCategory::WorldArena, 5> {
    uint32_t ownerId = 0;
    uint32_t damage = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_CHANGEPLACE_C2W) == 16);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_RANKINGLIST_C2W : RoleMessage<MsgCategory::WorldArena, 7> {
    uint32_t ownerId = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_RANKINGLIST_C2W) == 12);
