/*
 * Lays out the requests that a client sends about its faction, and one line-up reply, as packed
 * structs that match the wire byte for byte. C2G requests carry the category Faction, while C2W
 * ones build on WorldFactionMessage, so the number 28 can mean creating a faction in one group and
 * quitting it in the other. A reply is numbered one above its request, except that the skill
 * upgrade, 36, has its namesake reply at 40 among the world server's. Fields travel in the order
 * of declaration, so moving or resizing one changes the protocol.
 */
#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/RoleMessage.h"

// Built on the bare header of two bytes, without the six that RoleMessage adds, so memberId is the
// only id it carries: 2 + 4 = 6.
struct [[gnu::packed]] MSG_CG_FACTION_MEMBERTEAMINFO_C2G : Message<MsgCategory::Faction, 0> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_MEMBERTEAMINFO_C2G) == 6);

struct [[gnu::packed]] MSG_CG_FACTION_CREATE_FACTION_C2G : RoleMessage<MsgCategory::Faction, 28> {
    FixedText<25> name;
};
// The name takes its full 25 bytes however short the text is: 8 + 25 = 33. Such a check stops a
// changed size at compile time, but not a swap of two fields of equal size.
static_assert(sizeof(MSG_CG_FACTION_CREATE_FACTION_C2G) == 33);

struct [[gnu::packed]] MSG_CG_FACTION_BUILD_FACTION_C2G : RoleMessage<MsgCategory::Faction, 32> {};
static_assert(sizeof(MSG_CG_FACTION_BUILD_FACTION_C2G) == 8);

struct [[gnu::packed]] MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G : RoleMessage<MsgCategory::Faction, 34> {
    uint32_t factionId = 0;
};
static_assert(sizeof(MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G) == 12);

// Index, base id and level stand in the same order as in _tagFACTION_SKILL_PART_PACKET.
struct [[gnu::packed]] MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G : RoleMessage<MsgCategory::Faction, 36> {
    uint32_t skillIndex = 0;
    uint32_t baseId = 0;
    uint32_t level = 0;
};
static_assert(sizeof(MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G) == 20);

struct [[gnu::packed]] MSG_CG_FACTION_TREE_CASTING_C2G : RoleMessage<MsgCategory::Faction, 37> {
    uint32_t castingType = 0;
};
static_assert(sizeof(MSG_CG_FACTION_TREE_CASTING_C2G) == 12);

struct [[gnu::packed]] MSG_CG_FACTION_GET_TREE_REWARD_C2G : RoleMessage<MsgCategory::Faction, 39> {};
static_assert(sizeof(MSG_CG_FACTION_GET_TREE_REWARD_C2G) == 8);

// A role's defence line-up, for a faction member or anyone shown in a list.
struct [[gnu::packed]] MSG_CG_FACTION_MEMBERTEAMINFO_G2C : Message<MsgCategory::Faction, 1> {
    uint32_t result = 0;
    uint32_t memberId = 0;
    TeamHeroRecords heroes;
};
// The header, two words and five hero records of 184 bytes: 2 + 8 + 920 = 930.
static_assert(sizeof(MSG_CG_FACTION_MEMBERTEAMINFO_G2C) == 930);

struct [[gnu::packed]] MSG_CW_FACTION_FIND_FACTION_C2W : WorldFactionMessage<4> {
    uint32_t purpose = 0;
};
static_assert(sizeof(MSG_CW_FACTION_FIND_FACTION_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_SEARCH_FACTION_C2W : WorldFactionMessage<8> {
    FixedText<25> name;
};
static_assert(sizeof(MSG_CW_FACTION_SEARCH_FACTION_C2W) == 37);

struct [[gnu::packed]] MSG_CW_FACTION_FIND_ALL_MEMBER_C2W : WorldFactionMessage<10> {
    // The reply, number 11, has a field of the same name after its count.
    uint8_t forInvitation = 0;
};
static_assert(sizeof(MSG_CW_FACTION_FIND_ALL_MEMBER_C2W) == 13);

// With no fields of its own it shows the size of the shared base: 12 bytes, to which the other C2W
// requests add theirs.
struct [[gnu::packed]] MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_C2W : WorldFactionMessage<12> {};
static_assert(sizeof(MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_PERMIT_JOIN_FACTION_C2W : WorldFactionMessage<17> {
    uint32_t applicantId = 0;
};
static_assert(sizeof(MSG_CW_FACTION_PERMIT_JOIN_FACTION_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_DECLINE_JOIN_FACTION_C2W : WorldFactionMessage<19> {
    uint32_t applicantId = 0;
};
static_assert(sizeof(MSG_CW_FACTION_DECLINE_JOIN_FACTION_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_HIRE_ASSITANT_MASTER_C2W : WorldFactionMessage<21> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CW_FACTION_HIRE_ASSITANT_MASTER_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_FIRE_ASSITANT_MASTER_C2W : WorldFactionMessage<23> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CW_FACTION_FIRE_ASSITANT_MASTER_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_KICKOUT_MEMBER_C2W : WorldFactionMessage<25> {
    uint32_t memberId = 0;
};
static_assert(sizeof(MSG_CW_FACTION_KICKOUT_MEMBER_C2W) == 16);

// The number jumps from 25 to 28 because 26 and 27 are both taken by kick-out replies.
struct [[gnu::packed]] MSG_CW_FACTION_MEMBER_QUIT_FACTION_C2W : WorldFactionMessage<28> {};
static_assert(sizeof(MSG_CW_FACTION_MEMBER_QUIT_FACTION_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_MODIFY_TAG_C2W : WorldFactionMessage<30> {
    uint32_t badgeCode = 0;
};
static_assert(sizeof(MSG_CW_FACTION_MODIFY_TAG_C2W) == 16);

struct [[gnu::packed]] MSG_CW_FACTION_MODIFY_NOTICE_C2W : WorldFactionMessage<32> {
    FixedText<241> notice;
};
static_assert(sizeof(MSG_CW_FACTION_MODIFY_NOTICE_C2W) == 253);

struct [[gnu::packed]] MSG_CW_FACTION_GET_ALL_DYNAMIC_C2W : WorldFactionMessage<34> {};
static_assert(sizeof(MSG_CW_FACTION_GET_ALL_DYNAMIC_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_GET_FACTION_SKILLS_C2W : WorldFactionMessage<38> {
    uint8_t openScreen = 0;
};
static_assert(sizeof(MSG_CW_FACTION_GET_FACTION_SKILLS_C2W) == 13);

struct [[gnu::packed]] MSG_CW_FACTION_GET_TREE_INFO_C2W : WorldFactionMessage<41> {};
static_assert(sizeof(MSG_CW_FACTION_GET_TREE_INFO_C2W) == 12);

struct [[gnu::packed]] MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_C2W : WorldFactionMessage<45> {};
static_assert(sizeof(MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_C2W) == 12);

// The flag is a single byte after two words, 12 + 4 + 4 + 1 = 21; there is no level here, unlike
// in the upgrade request.
struct [[gnu::packed]] MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_C2W : WorldFactionMessage<47> {
    uint32_t skillIndex = 0;
    uint32_t baseId = 0;
    uint8_t active = 0;
};
static_assert(sizeof(MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_C2W) == 21);
