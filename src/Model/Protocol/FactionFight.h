#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G : RoleMessage<MsgCategory::Faction, 41> {};
static_assert(sizeof(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_WORSHIP_C2G : RoleMessage<MsgCategory::Faction, 43> {};
static_assert(sizeof(MSG_CG_FACTION_WORSHIP_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_RECV_C2G : RoleMessage<MsgCategory::Faction, 45> {};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_RECV_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_GET_ALL_TEAM_C2G : RoleMessage<MsgCategory::Faction, 47> {};
static_assert(sizeof(MSG_CG_FACTION_GET_ALL_TEAM_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_CREATE_TEAM_C2G : RoleMessage<MsgCategory::Faction, 50> {
    WireArray<uint32_t, 5> heroIds;
};
static_assert(sizeof(MSG_CG_FACTION_CREATE_TEAM_C2G) == 28);

struct [[gnu::packed]] MSG_CG_FACTION_REMOVE_TEAM_C2G : RoleMessage<MsgCategory::Faction, 54> {
    uint32_t teamId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_REMOVE_TEAM_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G : RoleMessage<MsgCategory::Faction, 56> {
    uint32_t teamId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_JOIN_FIGHT_C2G : RoleMessage<MsgCategory::Faction, 58> {};
static_assert(sizeof(MSG_CG_FACTION_JOIN_FIGHT_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_GET_RANK_LIST_C2G : RoleMessage<MsgCategory::Faction, 60> {};
static_assert(sizeof(MSG_CG_FACTION_GET_RANK_LIST_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_GET_RAND_ENEMY_C2G : RoleMessage<MsgCategory::Faction, 62> {};
static_assert(sizeof(MSG_CG_FACTION_GET_RAND_ENEMY_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_LOOK_ENEMY_TEAM_C2G : RoleMessage<MsgCategory::Faction, 64> {
    uint32_t enemyId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_LOOK_ENEMY_TEAM_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_C2G : RoleMessage<MsgCategory::Faction, 70> {
    uint32_t room = 0;
};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G : RoleMessage<MsgCategory::Faction, 72> {
    uint32_t room = 0;
    uint32_t stronghold = 0;
};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G) == 16);
