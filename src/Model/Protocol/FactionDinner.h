#pragma once

#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_FACTION_DINNER_RESULT_C2G : Message<MsgCategory::Faction, 20> {
    uint32_t stake = 0;
    uint32_t choice = 0;
    uint32_t result = 0;
    uint32_t roleId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_RESULT_C2G) == 20);

struct [[gnu::packed]] MSG_CG_FACTION_DINNER_C2G : RoleMessage<MsgCategory::Faction, 30> {};
static_assert(sizeof(MSG_CG_FACTION_DINNER_C2G) == 8);

struct [[gnu::packed]] MSG_CW_FACTION_DINNER_EXIT_C2W : WorldFactionMessage<3> {};
static_assert(sizeof(MSG_CW_FACTION_DINNER_EXIT_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_DINNER_GAMEOVER_C2W : WorldFactionMessage<6> {};
static_assert(sizeof(MSG_CW_FACTION_DINNER_GAMEOVER_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_DINNER_JOIN_C2W : WorldFactionMessage<43> {
    uint32_t secondsLeft = 0;
};
static_assert(sizeof(MSG_CW_FACTION_DINNER_JOIN_C2W) == 16);
