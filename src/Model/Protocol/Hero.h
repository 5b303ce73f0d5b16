/*
 * Lays out the requests that change heroes and the line-up, plus the empty answer to a line-up
 * edit. The structs are packed, so the order and width of the fields are the wire format, and the
 * size checks stop the build when either drifts.
 */
#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_TEAM_EDIT_C2G : Message<MsgCategory::Team, 0> {
    uint32_t teamType = 0;
    WireArray<uint32_t, 5> heroIds;
    // Sixteen bits wide, so nothing above 65535 fits. It starts at 26: 2 for the head, 4 for the
    // type, 20 for five ids.
    uint16_t defencePower = 0;
};
static_assert(sizeof(MSG_CG_TEAM_EDIT_C2G) == 28);
WIRE_OFFSET(MSG_CG_TEAM_EDIT_C2G, defencePower, 26);

// The line-up was received; it says nothing more.
struct [[gnu::packed]] MSG_CG_TEAM_EDIT_G2C : Message<MsgCategory::Team, 1> {};

struct [[gnu::packed]] MSG_CG_HERO_STAR_UPGRADE_C2G : Message<MsgCategory::Hero, 3> {
    uint32_t heroId = 0;
};
static_assert(sizeof(MSG_CG_HERO_STAR_UPGRADE_C2G) == 6);

struct [[gnu::packed]] MSG_CG_HERO_SKILLUPGRADE_C2G : Message<MsgCategory::Hero, 17> {
    uint32_t heroId = 0;
    uint8_t slot = 0;
};
static_assert(sizeof(MSG_CG_HERO_SKILLUPGRADE_C2G) == 7);

// The slot takes four bytes here and in the unequip request, but one byte in the skill upgrade.
struct [[gnu::packed]] MSG_CG_HERO_EQUIP_C2G : Message<MsgCategory::Hero, 22> {
    uint32_t heroId = 0;
    uint32_t itemId = 0;
    uint32_t slot = 0;
};
static_assert(sizeof(MSG_CG_HERO_EQUIP_C2G) == 14);

struct [[gnu::packed]] MSG_CG_HERO_UNEQUIP_C2G : Message<MsgCategory::Hero, 24> {
    uint32_t heroId = 0;
    uint32_t slot = 0;
};
static_assert(sizeof(MSG_CG_HERO_UNEQUIP_C2G) == 10);

struct [[gnu::packed]] MSG_CG_SUMMON_BUY_C2G : Message<MsgCategory::Summon, 0> {
    uint32_t heroId = 0;
};
static_assert(sizeof(MSG_CG_SUMMON_BUY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_HERO_ADVANCE_ADVHERO_C2G : Message<MsgCategory::HeroAdvance, 0> {
    uint32_t heroId = 0;
};
static_assert(sizeof(MSG_CG_HERO_ADVANCE_ADVHERO_C2G) == 6);

struct [[gnu::packed]] MSG_CG_EXPUSE_C2G : Message<MsgCategory::ExpUse, 0> {
    uint32_t maxExp = 0;
    uint32_t heroId = 0;
    uint32_t itemId = 0;
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CG_EXPUSE_C2G) == 18);
