/*
 * Describes the messages of a faction exploration, which is identified by its creator's role id
 * and has three houses to fight for and take prizes from. A client lists the explorations open to
 * it, asks for one in detail, invites members, and reports fights, prizes and the end of time.
 * Requests to the game server are answered one number higher, while the three to the world server
 * have their namesake replies in the category Faction, at 24, 49 and 26. The order of ids and of
 * result fields differs between messages, so a layout cannot be carried over from a neighbour.
 */
#pragma once

#include "Model/Protocol/FactionRecords.h"
#include "Model/Protocol/RoleMessage.h"

struct [[gnu::packed]] MSG_CG_FACTION_INVITER_C2G : RoleMessage<MsgCategory::Faction, 2> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_INVITER_C2G) == 12);

// The creator comes before the role here, but after it in the requests numbered 10 and 12. Both
// ids are four bytes, so the size check would not notice a mix-up.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREINFO_C2G : Message<MsgCategory::Faction, 4> {
    uint32_t creatorId = 0;
    uint32_t roleId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREINFO_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G : RoleMessage<MsgCategory::Faction, 6> {
    uint8_t house = 0;
    // Follows a single byte and so lies unaligned at byte 9; the packed attribute keeps the
    // compiler from moving it to 12.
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

// The role, creator and serial are followed by the outcome for one house: 2 + 4 + 4 + 2 + 4 + 1 +
// 1 = 18.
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
    // Stands between the header and the role id, which the offset check below holds at byte 6, as
    // in the other two world requests here.
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_TIMEEND_C2W) == 16);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_TIMEEND_C2W, roleId, 6);

// Has the same fields from roleId to state as MSG_CG_FACTION_MODIFYINVITEINFO_C2G, but four bytes
// further on, and then the invited ids.
struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W : Message<MsgCategory::WorldFaction, 1> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint32_t creatorId = 0;
    uint16_t serial = 0;
    uint32_t winnerId = 0;
    uint8_t house = 0;
    uint8_t state = 0;
    // Room for kExploreInvites ids, always sent in full: 22 + 20 = 42.
    WireArray<uint32_t, 5> invitedIds;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W) == 42);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W, roleId, 6);

struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W : Message<MsgCategory::WorldFaction, 2> {
    Padding<4> unused;
    uint32_t roleId = 0;
    // Takes the place that creatorId has in the other two world requests.
    uint32_t memberId = 0;
    uint16_t serial = 0;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W) == 16);
WIRE_OFFSET(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W, roleId, 6);

// Replies

struct [[gnu::packed]] MSG_CG_FACTION_INVITER_G2C : Message<MsgCategory::Faction, 3> {
    uint32_t result = 0;
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_INVITER_G2C) == 10);

// One exploration's three houses.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREINFO_G2C : Message<MsgCategory::Faction, 5> {
    uint32_t creatorId = 0;
    // Indexed from 0, while the house byte in the replies below counts from 1, so house 1 is
    // houses[0]. The size is 2 + 4 + 3 * 124 = 378.
    _tagSERVER_FACTIONEXPLORE_INFO houses[kExploreHouses]{};
};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREINFO_G2C) == 378);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C : Message<MsgCategory::Faction, 7> {
    uint32_t creatorId = 0;
    uint32_t result = 0;
    uint8_t house = 0;  // from 1
    uint32_t prizeIndex = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C) == 15);

// The same four fields as in the reply numbered 7, and the same 15 bytes, but with prizeIndex and
// result in each other's place. Reading one as the other would compile and give wrong values.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREPRIZE_G2C : Message<MsgCategory::Faction, 9> {
    uint32_t creatorId = 0;
    uint32_t prizeIndex = 0;
    uint8_t house = 0;  // from 1
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLOREPRIZE_G2C) == 15);

// All four bytes 0: the player's invitation to the creator's exploration is over.
struct [[gnu::packed]] MSG_CG_FACTION_MODIFYINVITEINFO_G2C : Message<MsgCategory::Faction, 11> {
    uint32_t creatorId = 0;
    std::array<uint8_t, 4> state{};
};
static_assert(sizeof(MSG_CG_FACTION_MODIFYINVITEINFO_G2C) == 10);

struct [[gnu::packed]] MSG_CG_FACTION_DELECTINVITER_G2C : Message<MsgCategory::Faction, 13> {
    uint32_t creatorId = 0;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DELECTINVITER_G2C) == 10);

// The padding puts creatorId at 6 and result at 10, unlike MSG_CG_FACTION_DELECTINVITER_G2C, which
// has them at 2 and 6.
struct [[gnu::packed]] MSG_CG_FACTION_DELECTEXPLOREINFO_G2C : Message<MsgCategory::Faction, 15> {
    Padding<4> unused;
    uint32_t creatorId = 0;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_DELECTEXPLOREINFO_G2C) == 14);

// The list has a fixed length and no count, so a reader goes through all 50 places and skips the
// empty ones.
inline constexpr size_t kExploreListed = 50;

// The creator's name and level, as the list shows them.
struct [[gnu::packed]] _tagFACTION_EXPLORE_BASE_PACKET {
    uint32_t creatorId = 0;
    FixedText<25> name;
    uint8_t level = 0;
    // Fills the record up to 36 bytes, 4 + 25 + 1 + 6; without it every record after the first
    // would be read from the wrong place.
    Padding<6> unused;
};
static_assert(sizeof(_tagFACTION_EXPLORE_BASE_PACKET) == 36);
WIRE_OFFSET(_tagFACTION_EXPLORE_BASE_PACKET, level, 29);

// The explorations open to the player; an empty record has creator 0.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLOREBASEINFO_G2C : Message<MsgCategory::Faction, 17> {
    uint32_t result = 0;
    _tagFACTION_EXPLORE_BASE_PACKET explorations[kExploreListed]{};
};
// Sent at full size even when few explorations are open: 2 + 4 + 50 * 36 = 1806.
static_assert(sizeof(MSG_CG_FACTION_EXPLOREBASEINFO_G2C) == 1806);

struct [[gnu::packed]] MSG_CG_FACTION_CREATEEXPLORE_G2C : Message<MsgCategory::Faction, 19> {
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_CREATEEXPLORE_G2C) == 6);

struct [[gnu::packed]] MSG_CG_FACTION_EXPLORE_TIMEEND_G2C : Message<MsgCategory::Faction, 24> {
    uint32_t result = 0;
    uint32_t creatorId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLORE_TIMEEND_G2C) == 10);

// A house was won, lost or is being fought.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C : Message<MsgCategory::Faction, 25> {
    uint32_t result = 0;
    uint32_t creatorId = 0;
    Padding<2> unused;
    uint32_t cleared = 0;  // the winner's role id
    uint8_t house = 0;     // from 1
    // Read straight from a byte, so it can hold a number that has no enumerator; a switch over it
    // needs a way out for that.
    ExplorePrizeState prizeState = ExplorePrizeState::None;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C) == 18);
WIRE_OFFSET(MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C, cleared, 12);

// The player has been invited: the list is worth asking for again.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLORE_REFRESHLIST_G2C : Message<MsgCategory::Faction, 26> {};
static_assert(sizeof(MSG_CG_FACTION_EXPLORE_REFRESHLIST_G2C) == 2);

// The end of a house fight.
struct [[gnu::packed]] MSG_CG_FACTION_EXPLORE_FIGHTRESULT_G2C : Message<MsgCategory::Faction, 49> {
    // Names neither the house nor the creator, so the receiver has to know which fight it belongs
    // to.
    uint8_t won = 0;
};
static_assert(sizeof(MSG_CG_FACTION_EXPLORE_FIGHTRESULT_G2C) == 3);

// Laid out like a WorldFactionReply, with the result at byte 6 behind four unused bytes, but
// written out because that template is not among the includes here.
struct [[gnu::packed]] MSG_CW_FACTION_EXPLORE_CREATE_W2C : Message<MsgCategory::WorldFaction, 37> {
    Padding<4> unused;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CW_FACTION_EXPLORE_CREATE_W2C) == 10);
