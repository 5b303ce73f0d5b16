/*
 * Defines the messages of the war between factions: forming and choosing teams, looking at rooms
 * and their strongholds, attacking, and reading the ranking. Every request is a RoleMessage of 8
 * bytes plus its own fields, and its reply has the next higher number; only the fight result, 69,
 * has no request here. Replies share one beginning, with the result at byte 2 and, in the list
 * form, a count at byte 6. Where WIRE_RECORDS names a record type, that many records start right
 * after the struct, so a field added to such a reply also moves its records.
 */
#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/RoleMessage.h"
#include "Model/Protocol/RoleRecords.h"

struct [[gnu::packed]] MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G : RoleMessage<MsgCategory::Faction, 41> {};
static_assert(sizeof(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_WORSHIP_C2G : RoleMessage<MsgCategory::Faction, 43> {};
static_assert(sizeof(MSG_CG_FACTION_WORSHIP_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_RECV_C2G : RoleMessage<MsgCategory::Faction, 45> {};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_RECV_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_GET_ALL_TEAM_C2G : RoleMessage<MsgCategory::Faction, 47> {};
static_assert(sizeof(MSG_CG_FACTION_GET_ALL_TEAM_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_CREATE_TEAM_C2G : RoleMessage<MsgCategory::Faction, 50> {
    // A new team is named by its five hero ids alone, 8 + 20 = 28; the team id comes back in the
    // record behind the reply.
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

// Names its target by two numbers, the room and then the stronghold in it. Both are plain words,
// so the compiler will not catch them being exchanged.
struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G : RoleMessage<MsgCategory::Faction, 72> {
    uint32_t room = 0;
    uint32_t stronghold = 0;
};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G) == 16);

// The war's rooms as the home page names them, and the random enemy's mark in a fight request.
enum class FACTION_FIGHT_TYPE : uint32_t { Mid = 1, Left = 2, Right = 3, RandEnemy = 4 };
// Bounds for a loop and not a full list: strongholds 2 to 4 have no name of their own, and
// kWarStrongholds has to stay equal to Last.
enum class FACTION_FIGHT_STRONGHOLD_NUM : uint32_t { First = 1, Last = 5 };
inline constexpr size_t kWarRooms = 3;
inline constexpr size_t kWarStrongholds = 5;

// The war's phases, as the war information's state word.
enum class FactionWarState : uint32_t { Open = 1, Decided = 2, Closed = 3 };
inline constexpr uint32_t kNoWarInformation = 36;

// One war team on the wire.
struct [[gnu::packed]] _tagCLIENT_FACTION_TEAM_INFO_PACKET {
    TeamHeroIds heroIds;
    uint32_t teamId = 0;
    uint8_t attack = 0;
    // Lies at byte 25, off any natural boundary. Read it by value through the struct; a plain
    // pointer to it would promise an alignment that it lacks.
    uint64_t createTime = 0;
    uint64_t deadCoolDown = 0;  // seconds until the team may fight again
};
static_assert(sizeof(_tagCLIENT_FACTION_TEAM_INFO_PACKET) == 41);
WIRE_OFFSET(_tagCLIENT_FACTION_TEAM_INFO_PACKET, createTime, 25);

// One stronghold of a room; role id 0 marks it empty.
struct [[gnu::packed]] _tagFACTION_ROOM_INFO_PACKET {
    uint32_t roleId = 0;
    RoleName name;
    RoleName factionName;
    uint32_t level = 0;
    uint32_t heroId = 0;  // whose skeleton stands on it
    float hpPercent = 0;
    uint32_t teamId = 0;
};
static_assert(sizeof(_tagFACTION_ROOM_INFO_PACKET) == 70);
WIRE_OFFSET(_tagFACTION_ROOM_INFO_PACKET, hpPercent, 62);

// One random enemy with its five heroes.
struct [[gnu::packed]] _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET {
    uint32_t roleId = 0;
    RoleName name;
    RoleName factionName;
    uint32_t level = 0;
    uint32_t headId = 0;
    uint32_t teamId = 0;
    TeamHeroRecords heroes;
};
static_assert(sizeof(_tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET) == 986);

// One row of the war's ranking.
struct [[gnu::packed]] _tagFACTION_FIGHT_RANK_PACKET {
    RoleName factionName;
    uint32_t score = 0;
};
static_assert(sizeof(_tagFACTION_FIGHT_RANK_PACKET) == 29);

// For replies that need no count; those that add a field, such as a team id, have it at byte 6.
template <uint16_t Protocol>
struct [[gnu::packed]] FactionWarReply : Message<MsgCategory::Faction, Protocol> {
    uint32_t result = 0;
};

// Replies whose count of records follows the result; the records follow the struct.
template <uint16_t Protocol>
struct [[gnu::packed]] FactionWarListReply : FactionWarReply<Protocol> {
    uint32_t count = 0;
};

// War teams follow.
struct [[gnu::packed]] MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C : FactionWarListReply<42> {
    FactionWarState state = FactionWarState::Open;
    // Indexed from 0, so the holder of room r is holders[r - 1]; RandEnemy, 4, would read past the
    // end.
    RoleName holders[kWarRooms];  // rooms 1, 2, 3
    uint32_t winnerId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C) == 93);
WIRE_RECORDS(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C, count, _tagCLIENT_FACTION_TEAM_INFO_PACKET);
// Holds the three names at 25 bytes each: 10 + 4 + 75 = 89. The winner's four bytes end the struct
// at 93, where the first team starts.
WIRE_OFFSET(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C, winnerId, 89);

struct [[gnu::packed]] MSG_CG_FACTION_WORSHIP_G2C : FactionWarReply<44> {};
static_assert(sizeof(MSG_CG_FACTION_WORSHIP_G2C) == 6);

struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_RECV_G2C : FactionWarReply<46> {};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_RECV_G2C) == 6);

// War teams follow.
struct [[gnu::packed]] MSG_CG_FACTION_GET_ALL_TEAM_G2C : FactionWarListReply<48> {};
static_assert(sizeof(MSG_CG_FACTION_GET_ALL_TEAM_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_GET_ALL_TEAM_G2C, count, _tagCLIENT_FACTION_TEAM_INFO_PACKET);

// The created team follows.
struct [[gnu::packed]] MSG_CG_FACTION_CREATE_TEAM_G2C : FactionWarListReply<51> {};
static_assert(sizeof(MSG_CG_FACTION_CREATE_TEAM_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_CREATE_TEAM_G2C, count, _tagCLIENT_FACTION_TEAM_INFO_PACKET);

// As large as a bare list reply, but the word at byte 6 is a team id and not a count of records.
struct [[gnu::packed]] MSG_CG_FACTION_REMOVE_TEAM_G2C : FactionWarReply<55> {
    uint32_t teamId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_REMOVE_TEAM_G2C) == 10);

// Has the same layout as the removal reply, so only the protocol number tells the two apart.
struct [[gnu::packed]] MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C : FactionWarReply<57> {
    uint32_t teamId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C) == 10);

// War teams follow.
struct [[gnu::packed]] MSG_CG_FACTION_JOIN_FIGHT_G2C : FactionWarListReply<59> {};
static_assert(sizeof(MSG_CG_FACTION_JOIN_FIGHT_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_JOIN_FIGHT_G2C, count, _tagCLIENT_FACTION_TEAM_INFO_PACKET);

// Ranking rows follow.
struct [[gnu::packed]] MSG_CG_FACTION_GET_RANK_LIST_G2C : FactionWarListReply<61> {};
static_assert(sizeof(MSG_CG_FACTION_GET_RANK_LIST_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_GET_RANK_LIST_G2C, count, _tagFACTION_FIGHT_RANK_PACKET);

// Random enemies follow.
struct [[gnu::packed]] MSG_CG_FACTION_GET_RAND_ENEMY_G2C : FactionWarListReply<63> {};
static_assert(sizeof(MSG_CG_FACTION_GET_RAND_ENEMY_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_GET_RAND_ENEMY_G2C, count, _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET);

// The heroes are part of the struct here, so in spite of its count no record type is tied to it.
// The fields match _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET up to teamId, but factionId then
// pushes the heroes four bytes on, so the one cannot be read as the other.
struct [[gnu::packed]] MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C : FactionWarListReply<65> {
    uint32_t roleId = 0;
    RoleName name;
    RoleName factionName;
    uint32_t level = 0;
    uint32_t headId = 0;
    uint32_t teamId = 0;
    uint32_t factionId = 0;
    TeamHeroRecords heroes;
};
static_assert(sizeof(MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C) == 80 + 5 * 184);
WIRE_OFFSET(MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C, factionId, 76);

// The server's word on a war fight: the place is the faction's in the ranking after it.
struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_RESULT_G2C : FactionWarListReply<69> {
    uint8_t win = 0;
    uint32_t place = 0;
    // Tells a fight for one of the three rooms from one against a random enemy. It follows a byte
    // and a word, at 15, which gives 10 + 1 + 4 + 4 = 19.
    FACTION_FIGHT_TYPE fightType = FACTION_FIGHT_TYPE::Mid;
};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_RESULT_G2C) == 19);

// Strongholds follow.
struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C : FactionWarListReply<71> {
    // Says which room the strongholds belong to, as their records do not. With all five present
    // the message is 14 + 5 * 70 = 364 bytes long.
    FACTION_FIGHT_TYPE room = FACTION_FIGHT_TYPE::Mid;
};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C) == 14);
WIRE_RECORDS(MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C, count, _tagFACTION_ROOM_INFO_PACKET);

// Strongholds follow.
struct [[gnu::packed]] MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C : FactionWarListReply<73> {};
static_assert(sizeof(MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C, count, _tagFACTION_ROOM_INFO_PACKET);
