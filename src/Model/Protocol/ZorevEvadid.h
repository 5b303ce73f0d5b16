/*
 * Lays out the packed messages for a reset, for opening a numbered box and for fetching an
 * opposing line-up, with a request and a reply for each. The size asserts catch a changed total,
 * while the two offset checks pin a field behind a large block, where an error in the block could
 * be hidden by an opposite one later.
 */
#pragma once

#include "Model/Protocol/HeroRecords.h"

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_RESET_C2G : Message<MsgCategory::ZorevEvadid, 0> {};
static_assert(sizeof(MSG_CG_ZOREVEVADID_RESET_C2G) == 2);

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_OPENBOX_C2G : Message<MsgCategory::ZorevEvadid, 2> {
    uint8_t box = 0;
};
static_assert(sizeof(MSG_CG_ZOREVEVADID_OPENBOX_C2G) == 3);

struct [[gnu::packed]] MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W : Message<MsgCategory::WorldNoisy, 0> {
    uint32_t roleId = 0;
    FixedText<32> beatenNames[15];
    uint16_t beatenCount = 0;
    uint16_t serial = 0;
    uint8_t level = 0;
    uint8_t floor = 0;
};
static_assert(sizeof(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W) == 492);
// Two bytes of base, four of roleId and 15 names of 32 bytes put the count at 486.
WIRE_OFFSET(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W, beatenCount, 486);

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_RESET_G2C : Message<MsgCategory::ZorevEvadid, 1> {
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_ZOREVEVADID_RESET_G2C) == 6);

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_OPENBOX_G2C : Message<MsgCategory::ZorevEvadid, 3> {
    uint32_t first = 0;  // not shown
    uint32_t coins = 0;
    uint32_t itemId = 0;
    uint32_t itemCount = 0;
    uint32_t result = 0;  // 2 to 4: the box is not due
};
static_assert(sizeof(MSG_CG_ZOREVEVADID_OPENBOX_G2C) == 22);

// The hero of line-up position i is the one among `heroes` whose id is heroIds[i].
struct [[gnu::packed]] MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C : Message<MsgCategory::WorldNoisy, 1> {
    // These bytes are part of the layout: heroes starts at 10 and fills 920 bytes up to headHeroId
    // at 930.
    Padding<4> unused;
    uint32_t roleId = 0;
    TeamHeroRecords heroes;
    uint32_t headHeroId = 0;
    TeamHeroIds heroIds;
    uint8_t level = 0;
    Padding<1> gap;
    FixedText<25> name;
    WireArray<uint8_t, kTeamSize> heroLevels;
};
static_assert(sizeof(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C) == 986);
WIRE_OFFSET(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C, headHeroId, 930);
