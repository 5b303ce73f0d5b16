/*
 * Lays out the arena mirror's packets: questions about a mirror and its defenders, the damage
 * dealt to it, and the places and rankings held by the world server. Requests in category Arena
 * begin with the 2-byte Message start, those in WorldArena with the 8-byte RoleMessage one. Where
 * a request has a reply, the reply takes the next number, as 14 is answered by 15. The answer to
 * 16 is declared in ArenaRecords.h.
 */
#pragma once

#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G : Message<MsgCategory::Arena, 9> {
    uint32_t mirrorId = 0;
    uint16_t serial = 0;
    uint32_t roleId = 0;
    uint8_t index = 0;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G) == 13);

// Has the same fields as MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G, so the message number, 12 against
// 9, is what tells the two requests apart.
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
    // Five ids of 4 bytes end the packet at 16 + 20 = 36. The reply's TeamHeroIds takes the same
    // 20 bytes.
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
    // Begins at 8 + 4 + 4 = 16, and its 25 bytes push place to the odd byte 41. A different length
    // would move the three fields after it.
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

// Replies. A relayed one from the world server carries a u32 first that is not read.

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C : Message<MsgCategory::Arena, 10> {
    uint32_t roleId = 0;  // the mirror's id
    Padding<4> unused;
    uint8_t level = 0;
    uint32_t headCode = 0;
    RoleName name;
    // Entry i of the four hero columns describes one hero. With five heroes to a team the columns
    // start at 40, 60, 65 and 85, which leaves byte 90 for index.
    TeamHeroIds heroIds;
    WireArray<uint8_t, kTeamSize> heroLevels;
    WireArray<uint32_t, kTeamSize> heroQualities;
    WireArray<uint8_t, kTeamSize> heroStars;
    uint8_t index = 0;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C) == 91);
WIRE_OFFSET(MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C, heroIds, 40);
WIRE_OFFSET(MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C, heroStars, 85);

// Pushed after a mirror battle.
struct [[gnu::packed]] MSG_CG_ARENAMIRROR_FIGHTRESULT_G2C : Message<MsgCategory::Arena, 11> {};
static_assert(sizeof(MSG_CG_ARENAMIRROR_FIGHTRESULT_G2C) == 2);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C : Message<MsgCategory::Arena, 13> {
    uint32_t result = 0;
    uint32_t mirrorId = 0;
    // Full hero records take 930 - 10 = 920 bytes, against 50 for the four columns of
    // MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C.
    TeamHeroRecords heroes;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C) == 930);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_CHALLENGE_G2C : Message<MsgCategory::Arena, 15> {
    uint32_t result = 0;
    uint32_t mirrorId = 0;
    // Being a total, it replaces a damage figure held from before; adding it would count earlier
    // fights twice.
    uint32_t damage = 0;  // the new total
    TeamHeroIds usedHeroIds;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_CHALLENGE_G2C) == 34);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_PLACE_W2C : Message<MsgCategory::WorldArena, 3> {
    Padding<4> relayed;
    uint32_t place = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_PLACE_W2C) == 10);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_CHANGEPLACE_W2C : Message<MsgCategory::WorldArena, 6> {
    Padding<4> relayed;
    uint32_t place = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_CHANGEPLACE_W2C) == 10);

// MirrorRankingPacket records follow.
struct [[gnu::packed]] MSG_CW_ARENAMIRROR_RANKINGLIST_W2C : Message<MsgCategory::WorldArena, 8> {
    Padding<4> relayed;
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_RANKINGLIST_W2C) == 10);
WIRE_RECORDS(MSG_CW_ARENAMIRROR_RANKINGLIST_W2C, count, MirrorRankingPacket);

struct [[gnu::packed]] MSG_CW_ARENAMIRROR_CREATE_W2C : Message<MsgCategory::WorldArena, 29> {
    // The body holds nothing that is read, so the arrival of the message is all it tells.
    Padding<4> relayed;
};
static_assert(sizeof(MSG_CW_ARENAMIRROR_CREATE_W2C) == 6);
