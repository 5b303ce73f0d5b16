/*
 * Holds the records and enums that the faction messages share: factions, members, dinner guests,
 * skills, houses of an exploration and ranking rows. These are not messages and have no header;
 * they lie inside a reply or are repeated after it. Their size is therefore also the step from one
 * to the next, and a wrong one would spoil all that follow.
 */
#pragma once

#include "Model/Protocol/RoleRecords.h"

// The values rise with rank, so posts can be compared by order as long as a new one is put in its
// proper place.
enum class FACTION_MEMBER_POWER_LEVEL : int32_t { None = 0, Member = 1, Assistant = 2, Master = 3 };

struct [[gnu::packed]] _tagCLIENT_FACTION_PART_PACKET {
    uint32_t id = 0;
    Padding<4> unused;
    uint64_t createTime = 0;
    uint32_t buildProgress = 0;
    uint32_t headCode = 0;
    uint32_t level = 0;
    // Its 241 bytes leave the fields after it unaligned: the notice runs from 28 to 268, and the
    // limits start at 269.
    FixedText<241> notice;
    uint32_t assistantLimit = 0;
    uint32_t memberLimit = 0;
    uint32_t applicationLimit = 0;
    FixedText<25> name;
    uint32_t masterId = 0;
    uint32_t assistantCount = 0;
    uint32_t memberCount = 0;
    uint32_t applicationCount = 0;
    RoleName masterName;
    Padding<12> unusedTail;
};
static_assert(sizeof(_tagCLIENT_FACTION_PART_PACKET) == 359);
WIRE_OFFSET(_tagCLIENT_FACTION_PART_PACKET, name, 281);
WIRE_OFFSET(_tagCLIENT_FACTION_PART_PACKET, masterName, 322);

// Serves for members and applicants alike, as both lists in FactionReplies.h name it as their
// record.
struct [[gnu::packed]] _tagCLIENT_FACTION_MEMBER_PART_PACKET {
    uint32_t factionId = 0;
    uint32_t roleId = 0;
    Padding<4> unused;
    FACTION_MEMBER_POWER_LEVEL post = FACTION_MEMBER_POWER_LEVEL::None;
    uint32_t totalContribution = 0;
    uint32_t contribution = 0;
    uint32_t secondsOffline = 0;
    RoleName name;
    uint32_t level = 0;
    uint32_t fightPower = 0;
    uint32_t headCode = 0;
    uint8_t online = 0;
};
static_assert(sizeof(_tagCLIENT_FACTION_MEMBER_PART_PACKET) == 66);
WIRE_OFFSET(_tagCLIENT_FACTION_MEMBER_PART_PACKET, name, 28);

enum class enFactionDinnerChooseType : uint32_t { None = 0, Big = 1, Small = 2 };
// None is 3 and a win is 0, so zeroed memory would read as a win; the fields of this type are set
// to None for that reason.
enum class enFactionDinnerGameResult : uint32_t { Won = 0, Lost = 1, Chosen = 2, None = 3 };

struct [[gnu::packed]] _tagCLIENT_FACTION_DINNERMEMBER_PACKET {
    uint32_t factionId = 0;
    uint32_t roleId = 0;
    RoleName name;
    uint32_t level = 0;
    uint32_t headCode = 0;
    enFactionDinnerChooseType choice = enFactionDinnerChooseType::None;
    enFactionDinnerGameResult result = enFactionDinnerGameResult::None;
    uint32_t enterTime = 0;
};
static_assert(sizeof(_tagCLIENT_FACTION_DINNERMEMBER_PACKET) == 53);

inline constexpr size_t kFactionSkills = 7;

struct [[gnu::packed]] _tagFACTION_SKILL_PART_PACKET {
    uint32_t index = 0;
    uint32_t baseId = 0;
    uint32_t level = 0;
    uint8_t selected = 0;
};
static_assert(sizeof(_tagFACTION_SKILL_PART_PACKET) == 13);

inline constexpr size_t kExploreHouses = 3;
inline constexpr size_t kExploreInvites = 5;

enum class ExplorePrizeState : uint8_t { None = 0, Initial = 1, Ready = 2, Received = 3 };

// One house of an exploration, with the values of the whole exploration repeated.
struct [[gnu::packed]] _tagSERVER_FACTIONEXPLORE_INFO {
    Padding<32> unused;
    uint32_t prizeIndex = 0;
    uint32_t value = 0;
    uint8_t challenged = 0;
    Padding<3> gapAfterChallenged;
    WireArray<uint32_t, kExploreInvites> inviteIds;
    WireArray<uint8_t, kExploreInvites> inviteFlags;
    Padding<3> gapAfterFlags;
    uint32_t enemyId = 0;
    uint32_t cleared = 0;  // the winner's role id
    ExplorePrizeState prizeState = ExplorePrizeState::None;
    Padding<3> gapAfterPrizeState;
    WireArray<uint32_t, 5> firstValues;
    WireArray<uint32_t, 5> secondValues;
};
static_assert(sizeof(_tagSERVER_FACTIONEXPLORE_INFO) == 124);
WIRE_OFFSET(_tagSERVER_FACTIONEXPLORE_INFO, enemyId, 72);

struct [[gnu::packed]] _tagCLIENT_FACTION_RANKINFO_PART_PACKET {
    uint32_t id = 0;
    Padding<12> unused;
    uint32_t buildProgress = 0;
    uint32_t headCode = 0;
    uint32_t level = 0;
    uint32_t memberLimit = 0;
    // Wider than the 25 bytes in _tagCLIENT_FACTION_PART_PACKET, as is masterName with 37, so a
    // copy between the two must go by text and not by raw bytes.
    FixedText<29> name;
    uint32_t memberCount = 0;
    FixedText<37> masterName;
    uint32_t score = 0;
};
static_assert(sizeof(_tagCLIENT_FACTION_RANKINFO_PART_PACKET) == 106);
WIRE_OFFSET(_tagCLIENT_FACTION_RANKINFO_PART_PACKET, memberCount, 61);
