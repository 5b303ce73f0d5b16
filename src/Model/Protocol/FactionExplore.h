#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_FACTION_INVITER_C2G : RoleMessage<MsgCategory::Faction, 2> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_INVITER_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREINFO_C2G : Message<MsgCategory::Faction, 4> {
    uint32_t creatorId = 0;
    uint32_t roleId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREINFO_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G : RoleMessage<MsgCategory::Faction, 6> {
    uint8_t house = 0;
    uint32_t prizeIndex = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G) == 13);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREPRIZE_C2G : RoleMessage<MsgCategory::Faction, 8> {
    uint8_t house = 0;
    uint32_t prizeIndex = 0;
    uint8_t doubled = 0;
    uint32_t cost = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREPRIZE_C2G) == 18);

struct [[gnu::packed]] MSG_CG_FACTION_MODIFYINVITEINFO_C2G : Message<MsgCategory::Faction, 10> {
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
    uint32_t winnerId = 0;
    uint8_t house = 0;
    uint8_t state = 0;
};
static_assert(sizeof(MSG_CG_FACTION_MODIFYINVITEINFO_C2G) == 18);

struct [[gnu::packed]] MSG_CG_FACTION_DELECTINVITER_C2G : Message<MsgCategory::Faction, 12> {
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DELECTINVITER_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREBASEINFO_C2G : RoleMessage<MsgCategory::Faction, 16> {};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREBASEINFO_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_CREATEEXPLORE_C2G : RoleMessage<MsgCategory::Faction, 18> {};
static_assert(sizeof(MSG_CG_FACTION_CREATEEXPLORE_C2G) == 8);

struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_TIMEEND_C2W : Message<MsgCategory::WorldFaction, 0> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_TIMEEND_C2W) == 16);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_TIMEEND_C2W, roleId, 6);

struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W : Message<MsgCategory::WorldFaction, 1> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
    uint32_t winnerId = 0;
    uint8_t house = 0;
    uint8_t state = 0;
    WireArray<uint32_t, 5> invitedIds;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W) == 42);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W, roleId, 6);

struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W : Message<MsgCategory::WorldFaction, 2> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t memberId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W) == 16);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W, roleId, 6);
