#pragma once

// The faction's replies: the world server's (category 58, result at 6) and the game server's (45, result at 2).

#include "Model/Protocol/FactionRecords.h"

// One event of the faction's news.
struct [[gnu::packed]] _tagFACTION_DYNAMIC_PART_PACKET {
    uint32_t factionId = 0;
    uint32_t serial = 0;
    uint32_t dropOldest = 0;  // the faction's list was full, so its oldest goes
    uint32_t time = 0;        // the decimal MMDDhhmm
    FixedText<241> text;
};
static_assert(sizeof(_tagFACTION_DYNAMIC_PART_PACKET) == 257);

// The faction's building state after a donation.
struct [[gnu::packed]] _tagFACTION_BUILD_PART_PACKET {
    uint32_t buildProgress = 0;
    uint32_t level = 0;
    uint32_t memberLimit = 0;
    uint32_t donationsToday = 0;  // the donor's
};
static_assert(sizeof(_tagFACTION_BUILD_PART_PACKET) == 16);

template <uint8_t Protocol>
struct [[gnu::packed]] WorldFactionReply : Message<MsgCategory::WorldFaction, Protocol> {
    Padding<4> unused;
    uint32_t result = 0;
};

// A result and the one role or faction that it concerns.
template <uint8_t Protocol>
struct [[gnu::packed]] WorldFactionTargetReply : WorldFactionReply<Protocol> {
    uint32_t present = 0;
    uint32_t targetId = 0;
};

// Faction records follow.
struct [[gnu::packed]] MSG_CW_FACTION_FIND_FACTION_W2C : WorldFactionReply<5> {
    enum : uint32_t { kOne = 1, kList = 2 };
    uint32_t count = 0;
    uint32_t kind = 0;
    uint32_t purpose = 0;
    FACTION_MEMBER_POWER_LEVEL powerLevel = FACTION_MEMBER_POWER_LEVEL::None;
};
static_assert(sizeof(MSG_CW_FACTION_FIND_FACTION_W2C) == 26);
WIRE_RECORDS(MSG_CW_FACTION_FIND_FACTION_W2C, count, _tagCLIENT_FACTION_PART_PACKET);

// Faction records follow.
struct [[gnu::packed]] MSG_CW_FACTION_SEARCH_FACTION_W2C : WorldFactionReply<9> {
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_FACTION_SEARCH_FACTION_W2C) == 14);
WIRE_RECORDS(MSG_CW_FACTION_SEARCH_FACTION_W2C, count, _tagCLIENT_FACTION_PART_PACKET);

// Member records follow.
struct [[gnu::packed]] MSG_CW_FACTION_FIND_ALL_MEMBER_W2C : WorldFactionReply<11> {
    uint32_t count = 0;
    uint8_t forInvitation = 0;
};
static_assert(sizeof(MSG_CW_FACTION_FIND_ALL_MEMBER_W2C) == 15);
WIRE_RECORDS(MSG_CW_FACTION_FIND_ALL_MEMBER_W2C, count, _tagCLIENT_FACTION_MEMBER_PART_PACKET);

// Applicant records follow.
struct [[gnu::packed]] MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C : WorldFactionReply<13> {
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C) == 14);
WIRE_RECORDS(MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C, count, _tagCLIENT_FACTION_MEMBER_PART_PACKET);

struct [[gnu::packed]] MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C : WorldFactionTargetReply<14> {};
static_assert(sizeof(MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C : WorldFactionTargetReply<16> {};
static_assert(sizeof(MSG_CW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C) == 18);

// With `present`, the new member's record follows.
struct [[gnu::packed]] MSG_CW_FACTION_PERMIT_JOIN_FACTION_W2C : WorldFactionTargetReply<18> {};
static_assert(sizeof(MSG_CW_FACTION_PERMIT_JOIN_FACTION_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_DECLINE_JOIN_FACTION_W2C : WorldFactionTargetReply<20> {};
static_assert(sizeof(MSG_CW_FACTION_DECLINE_JOIN_FACTION_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_HIRE_ASSITANT_MASTER_W2C : WorldFactionTargetReply<22> {};
static_assert(sizeof(MSG_CW_FACTION_HIRE_ASSITANT_MASTER_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_FIRE_ASSITANT_MASTER_W2C : WorldFactionTargetReply<24> {};
static_assert(sizeof(MSG_CW_FACTION_FIRE_ASSITANT_MASTER_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_KICKOUT_MEMBER_W2C : WorldFactionTargetReply<26> {};
static_assert(sizeof(MSG_CW_FACTION_KICKOUT_MEMBER_W2C) == 18);

struct [[gnu::packed]] MSG_CW_FACTION_BEEN_KICKOUT_W2C : WorldFactionReply<27> {};
static_assert(sizeof(MSG_CW_FACTION_BEEN_KICKOUT_W2C) == 10);

struct [[gnu::packed]] MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C : WorldFactionReply<29> {};
static_assert(sizeof(MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C) == 10);

struct [[gnu::packed]] MSG_CW_FACTION_MODIFY_TAG_W2C : WorldFactionReply<31> {};
static_assert(sizeof(MSG_CW_FACTION_MODIFY_TAG_W2C) == 10);

struct [[gnu::packed]] MSG_CW_FACTION_MODIFY_NOTICE_W2C : WorldFactionReply<33> {};
static_assert(sizeof(MSG_CW_FACTION_MODIFY_NOTICE_W2C) == 10);

// Event records follow, newest first.
struct [[gnu::packed]] MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C : WorldFactionReply<35> {
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C) == 14);
WIRE_RECORDS(MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C, count, _tagFACTION_DYNAMIC_PART_PACKET);

// With `present`, one event record follows.
struct [[gnu::packed]] MSG_CW_FACTION_ADD_DYNAMIC_W2C : WorldFactionReply<36> {
    uint32_t present = 0;
};
static_assert(sizeof(MSG_CW_FACTION_ADD_DYNAMIC_W2C) == 14);

// Skill records follow.
struct [[gnu::packed]] MSG_CW_FACTION_GET_FACTION_SKILLS_W2C : WorldFactionReply<39> {
    uint32_t factionLevel = 0;
    uint32_t count = 0;
    uint8_t openScreen = 0;
};
static_assert(sizeof(MSG_CW_FACTION_GET_FACTION_SKILLS_W2C) == 19);
WIRE_RECORDS(MSG_CW_FACTION_GET_FACTION_SKILLS_W2C, count, _tagFACTION_SKILL_PART_PACKET);

// Skill records follow.
struct [[gnu::packed]] MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C : WorldFactionReply<40> {
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C) == 14);
WIRE_RECORDS(MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C, count, _tagFACTION_SKILL_PART_PACKET);

// Skill records follow.
struct [[gnu::packed]] MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C : WorldFactionReply<48> {
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C) == 14);
WIRE_RECORDS(MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C, count, _tagFACTION_SKILL_PART_PACKET);

struct [[gnu::packed]] MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C : WorldFactionReply<46> {
    uint32_t contribution = 0;
};
static_assert(sizeof(MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C) == 14);

struct [[gnu::packed]] MSG_CW_FACTION_ADD_CONTRIBUTION_W2C : WorldFactionReply<49> {
    uint32_t contribution = 0;
};
static_assert(sizeof(MSG_CW_FACTION_ADD_CONTRIBUTION_W2C) == 14);

// With `present`, the new faction's record follows.
struct [[gnu::packed]] MSG_CG_FACTION_CREATE_FACTION_G2C : Message<MsgCategory::Faction, 29> {
    uint32_t result = 0;
    uint8_t present = 0;
};
static_assert(sizeof(MSG_CG_FACTION_CREATE_FACTION_G2C) == 7);

// With `present`, the faction's building state follows.
struct [[gnu::packed]] MSG_CG_FACTION_BUILD_FACTION_G2C : Message<MsgCategory::Faction, 33> {
    uint32_t result = 0;
    uint32_t present = 0;
    uint32_t constructionGained = 0;
    uint32_t contributionGained = 0;
};
static_assert(sizeof(MSG_CG_FACTION_BUILD_FACTION_G2C) == 18);

struct [[gnu::packed]] MSG_CG_FACTION_APPLY_JOIN_FACTION_G2C : Message<MsgCategory::Faction, 35> {
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_FACTION_APPLY_JOIN_FACTION_G2C) == 6);

// A star of the faction tree: a member who cast on it.
struct [[gnu::packed]] _tagFACTION_TREE_STAR_PACKET {
    uint32_t roleId = 0;
    Padding<4> unused;
    FixedText<33> name;
    uint32_t headCode = 0;
};
static_assert(sizeof(_tagFACTION_TREE_STAR_PACKET) == 45);

// The tree's experience and its stars; star records follow.
struct [[gnu::packed]] MSG_CW_FACTION_GET_TREE_INFO_W2C : WorldFactionReply<42> {
    uint32_t starCount = 0;
    uint32_t experience = 0;
};
static_assert(sizeof(MSG_CW_FACTION_GET_TREE_INFO_W2C) == 18);
WIRE_RECORDS(MSG_CW_FACTION_GET_TREE_INFO_W2C, starCount, _tagFACTION_TREE_STAR_PACKET);

// A casting's outcome; with a blessing, every gain is multiplied. Star records follow.
struct [[gnu::packed]] MSG_CG_FACTION_TREE_CASTING_G2C : Message<MsgCategory::Faction, 38> {
    uint32_t result = 0;
    uint32_t starCount = 0;
    uint32_t experience = 0;  // the tree's, after the casting
    uint32_t starIndex = 0;   // 1 to 3: the star that the records fill
    uint32_t contributionGained = 0;
    uint32_t experienceGained = 0;
    uint32_t starContribution = 0;  // the bonus of a star
    uint32_t price = 0;
    uint8_t blessed = 0;
    uint32_t blessing = 0;
};
static_assert(sizeof(MSG_CG_FACTION_TREE_CASTING_G2C) == 39);
WIRE_RECORDS(MSG_CG_FACTION_TREE_CASTING_G2C, starCount, _tagFACTION_TREE_STAR_PACKET);

// One item of the tree's reward.
struct [[gnu::packed]] _tagFACTION_TREE_REWARD_PACKET {
    uint32_t itemId = 0;
    uint32_t count = 0;
};
static_assert(sizeof(_tagFACTION_TREE_REWARD_PACKET) == 8);

// Reward records follow.
struct [[gnu::packed]] MSG_CG_FACTION_GET_TREE_REWARD_G2C : Message<MsgCategory::Faction, 40> {
    uint32_t result = 0;
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CG_FACTION_GET_TREE_REWARD_G2C) == 10);
WIRE_RECORDS(MSG_CG_FACTION_GET_TREE_REWARD_G2C, count, _tagFACTION_TREE_REWARD_PACKET);
