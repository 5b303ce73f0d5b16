/*
 * Carries the faction's dinner game between client and servers: a guest joins the desk, makes a
 * choice, and learns how the round was judged. Requests come first; the replies after them need
 * the guest record and the WorldFactionReply base, which the second group of includes brings in.
 * Joining brings the whole list of guests, and later changes arrive one guest at a time.
 */
#pragma once

#include "Model/Protocol/RoleMessage.h"

// Does not use RoleMessage, because roleId and serial close this message instead of opening it:
// they lie at 14 and 18, behind the three words of the round.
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

#include "Model/Protocol/FactionRecords.h"
#include "Model/Protocol/FactionReplies.h"

// Whether a dinner is running; the hall opens on 0.
struct [[gnu::packed]] MSG_CG_FACTION_DINNER_G2C : Message<MsgCategory::Faction, 31> {
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_G2C) == 6);

// The guests at the desk, records of 53 bytes from byte 22.
struct [[gnu::packed]] MSG_CW_FACTION_DINNER_JOIN_W2C : WorldFactionReply<44> {
    uint32_t count = 0;
    // Keeps the records at their place: the count ends at byte 14, and 14 + 8 = 22.
    Padding<8> unused2;
};
static_assert(sizeof(MSG_CW_FACTION_DINNER_JOIN_W2C) == 22);
WIRE_RECORDS(MSG_CW_FACTION_DINNER_JOIN_W2C, count, _tagCLIENT_FACTION_DINNERMEMBER_PACKET);

// How the server judged a round: 20 no choice, 21 won, 22 lost.
struct [[gnu::packed]] MSG_CG_FACTION_DINNER_RESULT_G2C : Message<MsgCategory::Faction, 21> {
    // These codes are not those of enFactionDinnerGameResult, where a win is 0 and a loss 1, so
    // one must be translated into the other and not cast.
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_RESULT_G2C) == 6);

// A guest came or chose.
struct [[gnu::packed]] MSG_CG_FACTION_DINNER_CHANGE_G2C : Message<MsgCategory::Faction, 22> {
    uint32_t unused = 0;
    uint32_t roleId = 0;
    // Puts choice at byte 12; the packed struct would otherwise place it at 10.
    Padding<2> gap;
    enFactionDinnerChooseType choice = enFactionDinnerChooseType::None;
    enFactionDinnerGameResult result = enFactionDinnerGameResult::None;
    uint32_t factionId = 0;
    RoleName name;
    uint32_t level = 0;
    uint32_t headCode = 0;
    uint32_t enterTime = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_CHANGE_G2C) == 61);

struct [[gnu::packed]] MSG_CG_FACTION_DINNER_EXIT_G2C : Message<MsgCategory::Faction, 23> {
    uint32_t unused = 0;
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_EXIT_G2C) == 10);

// The dice of the coming round.
struct [[gnu::packed]] MSG_CG_FACTION_DINNER_SERVERRESULT_G2C : Message<MsgCategory::Faction, 27> {
    uint32_t unused = 0;
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t third = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DINNER_SERVERRESULT_G2C) == 18);

// 1: the dinner is over; 35: it was already over.
struct [[gnu::packed]] MSG_CW_FACTION_DINNER_GAMEOVER_W2C : WorldFactionReply<7> {};
static_assert(sizeof(MSG_CW_FACTION_DINNER_GAMEOVER_W2C) == 10);
