/*
 * Lays out the arena's traffic with two servers: category Arena uses the 2-byte Message start,
 * while requests to the world server use RoleMessage, whose start takes 8 bytes. Challenging an
 * opponent has a request and a reply with either server, and the two replies use separate result
 * enums. Opponent, ranking and team replies embed or precede records from ArenaRecords.h, so a
 * change there alters what is read here. The list replies hold a count and the records follow the
 * struct, so sizeof gives their fixed part alone.
 */
#pragma once

#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_ARENA_REQUESTPK_C2G : Message<MsgCategory::Arena, 2> {
    uint32_t contestantId = 0;
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CG_ARENA_REQUESTPK_C2G) == 10);

struct [[gnu::packed]] MSG_CG_ARENA_CHANGE_POINT_C2G : Message<MsgCategory::Arena, 6> {
    uint8_t kind = 0;
    // Starts at the odd byte 3, right after kind, because the struct is packed. Copy the value out
    // instead of binding a uint32_t pointer to it.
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

// The ids come in the opposite order to MSG_CG_ARENA_REQUESTPK_C2G, which puts contestantId first.
// Both are uint32_t, so a mix-up compiles and passes the size assert.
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

// Replies of the arena. The world server's (category 55) begin with a word that nobody reads.

enum class ArenaRequestPkResult : uint32_t {
    // The values skip 4 and 5. An enum with a fixed underlying type can still hold such a number
    // from the wire, so a switch needs a path for unlisted values.
    Nothing = 0,
    Refused = 1,
    NoneLeft = 2,
    Go = 3,
    CoolingDown = 6,
    Busy = 7,
};

struct [[gnu::packed]] MSG_CG_ARENA_REQUESTPK_G2C : Message<MsgCategory::Arena, 3> {
    uint32_t contestantId = 0;
    uint32_t targetId = 0;
    ArenaRequestPkResult result = ArenaRequestPkResult::Nothing;
};
static_assert(sizeof(MSG_CG_ARENA_REQUESTPK_G2C) == 14);

struct [[gnu::packed]] MSG_CG_ARENA_CLEARCOOLTIME_G2C : Message<MsgCategory::Arena, 8> {
    uint8_t cleared = 0;  // 0: the diamonds were short
};
static_assert(sizeof(MSG_CG_ARENA_CLEARCOOLTIME_G2C) == 3);

struct [[gnu::packed]] MSG_CG_ARENA_NEWPLACEPRIZE_G2C : Message<MsgCategory::Arena, 19> {
    uint32_t newPlace = 0;
    uint32_t oldPlace = 0;
    uint32_t diamonds = 0;
};
static_assert(sizeof(MSG_CG_ARENA_NEWPLACEPRIZE_G2C) == 14);

struct [[gnu::packed]] MSG_CW_ARENA_CHALLENGELIST_W2C : Message<MsgCategory::WorldArena, 1> {
    Padding<4> unused;
    uint32_t result = 0;  // 0: no list
    Padding<4> unused2;
    ArenaContestantPacket opponents[kArenaOpponents];  // stored under slots 2, 1, 0 in this order
};
static_assert(sizeof(MSG_CW_ARENA_CHALLENGELIST_W2C) == 14 + 3 * 992);

struct [[gnu::packed]] MSG_CW_ARENA_MYRANKING_W2C : Message<MsgCategory::WorldArena, 10> {
    Padding<4> unused;
    uint32_t place = 0;
};
static_assert(sizeof(MSG_CW_ARENA_MYRANKING_W2C) == 10);

// Ten bytes, then count records of 69 bytes: a list of 100 comes to 10 + 6900 = 6910.
struct [[gnu::packed]] MSG_CW_ARENA_RANKINGLIST_W2C : Message<MsgCategory::WorldArena, 12> {
    Padding<4> unused;
    uint32_t count = 0;  // ArenaRankingPackets follow
};
static_assert(sizeof(MSG_CW_ARENA_RANKINGLIST_W2C) == 10);
WIRE_RECORDS(MSG_CW_ARENA_RANKINGLIST_W2C, count, ArenaRankingPacket);

// Numbered apart from ArenaRequestPkResult: 0 is Fight here but Nothing there. Refused and Busy do
// agree, at 1 and 7.
enum class ArenaPkResult : uint32_t { Fight = 0, Refused = 1, Gone = 4, Nothing = 5, Busy = 7 };

struct [[gnu::packed]] MSG_CW_ARENA_PK_W2C : Message<MsgCategory::WorldArena, 14> {
    Padding<4> unused;
    // The default is the go-ahead, so whoever fills in a refusal has to overwrite it.
    ArenaPkResult result = ArenaPkResult::Fight;
};
static_assert(sizeof(MSG_CW_ARENA_PK_W2C) == 10);

// One arena fight as one of its two sides remembers it.
struct [[gnu::packed]] _tagCLIENT_PKREPORT_INFO_PACKET {
    uint32_t id = 0;
    uint32_t place = 0;  // the player's, after the fight
    uint32_t won = 0;
    // The full time is timeHigh x 4294967296 + timeLow. Widen timeHigh to 64 bits before shifting,
    // as a 32-bit value cannot be shifted by 32.
    uint32_t timeLow = 0;  // seconds since 1970, in two words
    uint32_t timeHigh = 0;
    RoleName opponentName;
    uint8_t challenger = 0;
    uint8_t hasReplay = 0;
    uint32_t replayId = 0;
};
static_assert(sizeof(_tagCLIENT_PKREPORT_INFO_PACKET) == 51);
WIRE_OFFSET(_tagCLIENT_PKREPORT_INFO_PACKET, replayId, 47);

struct [[gnu::packed]] MSG_CW_ARENA_PKREPORT_W2C : Message<MsgCategory::WorldArena, 19> {
    Padding<4> unused;
    uint32_t count = 0;  // reports follow
};
static_assert(sizeof(MSG_CW_ARENA_PKREPORT_W2C) == 10);
WIRE_RECORDS(MSG_CW_ARENA_PKREPORT_W2C, count, _tagCLIENT_PKREPORT_INFO_PACKET);

enum class ArenaTeamKind : uint8_t { Ranking = 0, Arena = 1 };

struct [[gnu::packed]] MSG_CW_ARENA_TEAMINFO_W2C : Message<MsgCategory::WorldArena, 27> {
    Padding<4> unused;
    Padding<4> unused2;
    // The enum's one-byte type puts contestant at 2 + 4 + 4 + 1 = 11, and its 992 bytes end at
    // 1003.
    ArenaTeamKind kind = ArenaTeamKind::Ranking;  // whose screen asked
    ArenaContestantPacket contestant;
};
static_assert(sizeof(MSG_CW_ARENA_TEAMINFO_W2C) == 1003);
