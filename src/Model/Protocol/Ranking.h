/*
 * Lays out the request and reply bodies of the ranking lists byte for byte, so that a received
 * body can be copied straight into a struct. Requests and replies share one numbering: 0 is
 * answered by 1, 2 by 3, 5 by 4 and 6 by 7. The size checks stop the build when a field change
 * would alter a struct's length.
 */
#pragma once

#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/FactionRecords.h"
#include "Model/Protocol/RoleMessage.h"

// Not a RoleMessage, because listType sits between roleId and serial: roleId is at 2, listType at
// 6 and serial at 7, where RoleMessage would have serial at 6.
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

// Replies of the ranking lists. Each begins with a word that nobody reads.

struct [[gnu::packed]] MSG_CW_RANKINGLIST_W2C : Message<MsgCategory::WorldRankingList, 1> {
    Padding<4> unused;
    uint32_t count = 0;
    RankingList_Type listType = RankingList_Type::Arena;  // RankingListPackets follow
};
static_assert(sizeof(MSG_CW_RANKINGLIST_W2C) == 11);
// A record takes 43 bytes, so Received refuses a count of 3 unless the body has 11 + 129 = 140
// bytes.
WIRE_RECORDS(MSG_CW_RANKINGLIST_W2C, count, RankingListPacket);

struct [[gnu::packed]] MSG_CW_RANKINGLIST_INFO_W2C : Message<MsgCategory::WorldRankingList, 3> {
    Padding<4> unused;
    RankingListPacket entry;
};
static_assert(sizeof(MSG_CW_RANKINGLIST_INFO_W2C) == 49);

// The whole 1006 bytes have to arrive even when found is 0, since without a kMinSize Received
// refuses a shorter body.
struct [[gnu::packed]] MSG_CW_RANKINGLIST_TEAMINFO_W2C : Message<MsgCategory::WorldRankingList, 4> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t found = 0;  // 0: no team, and `contestant` is not read
    ArenaContestantPacket contestant;
};
static_assert(sizeof(MSG_CW_RANKINGLIST_TEAMINFO_W2C) == 1006);

struct [[gnu::packed]] MSG_CW_RANKINGLIST_FACTION_W2C : Message<MsgCategory::WorldRankingList, 7> {
    Padding<4> unused;
    uint32_t count = 0;  // _tagCLIENT_FACTION_RANKINFO_PART_PACKETs follow
};
static_assert(sizeof(MSG_CW_RANKINGLIST_FACTION_W2C) == 10);
WIRE_RECORDS(MSG_CW_RANKINGLIST_FACTION_W2C, count, _tagCLIENT_FACTION_RANKINFO_PART_PACKET);
