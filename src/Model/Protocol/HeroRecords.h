/*
 * Holds a hero's values in two packed layouts and converts between them. The client form has no
 * gaps, while the server form pads fields to four-byte boundaries, so the same bytes can't be read
 * as the other type. Code that needs the other form goes through ConvertHeroRecord.
 */
#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/Message.h"

// A hero of the player's own, as the character data and the hero sync carry it.
struct [[gnu::packed]] _tagCLIENT_HERO_PACKET {
    uint32_t id = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    int32_t nwkHP = 0;  // carried between ZorevEvadid stages
    int32_t nwkAnger = 0;
    eHERO_QUALITY quality = 0;
    uint8_t star = 0;
    WireArray<uint32_t, kEquipSlots> equipIds;
    WireArray<uint32_t, kEquipSlots> equipExp;
    WireArray<uint8_t, kEquipSlots> equipLevels;
    WireArray<uint8_t, kSkillSlots> skillLevels;
    WireArray<uint32_t, kBasePropertyCount> maturity;
    WireArray<uint32_t, kAddValueCount> addValues;
};
static_assert(sizeof(_tagCLIENT_HERO_PACKET) == 177);
WIRE_OFFSET(_tagCLIENT_HERO_PACKET, equipIds, 22);
WIRE_OFFSET(_tagCLIENT_HERO_PACKET, addValues, 93);

// The same values with the server's alignment gaps; other players' heroes travel in this form.
struct [[gnu::packed]] _tagSERVER_HERO_INFO {
    uint32_t id = 0;
    uint8_t level = 0;
    // The three gaps put the next four-byte field on a multiple of four: 5 + 3 = 8 here, 25 + 3 =
    // 28 after the star, 87 + 1 = 88 after the skills. These 7 bytes are the whole difference
    // between 184 and 177.
    Padding<3> gapAfterLevel;
    uint32_t exp = 0;
    int32_t nwkHP = 0;
    int32_t nwkAnger = 0;
    eHERO_QUALITY quality = 0;
    uint8_t star = 0;
    Padding<3> gapAfterStar;
    WireArray<uint32_t, kEquipSlots> equipIds;
    WireArray<uint32_t, kEquipSlots> equipExp;
    WireArray<uint8_t, kEquipSlots> equipLevels;
    WireArray<uint8_t, kSkillSlots> skillLevels;
    Padding<1> gapAfterSkills;
    WireArray<uint32_t, kBasePropertyCount> maturity;
    WireArray<uint32_t, kAddValueCount> addValues;
};
static_assert(sizeof(_tagSERVER_HERO_INFO) == 184);
WIRE_OFFSET(_tagSERVER_HERO_INFO, quality, 20);
WIRE_OFFSET(_tagSERVER_HERO_INFO, equipIds, 28);
WIRE_OFFSET(_tagSERVER_HERO_INFO, skillLevels, 82);
WIRE_OFFSET(_tagSERVER_HERO_INFO, addValues, 100);

// Converts between the two forms of a hero.
template <class To, class From>
To ConvertHeroRecord(const From& from) {
    // Copies field by field because the offsets part after the level: exp lies at 5 in one form
    // and at 8 in the other. A field added to both structs must be added here too, or the result
    // keeps its default. The gaps are not copied.
    To to;
    to.id = from.id;
    to.level = from.level;
    to.exp = from.exp;
    to.nwkHP = from.nwkHP;
    to.nwkAnger = from.nwkAnger;
    to.quality = from.quality;
    to.star = from.star;
    to.equipIds = from.equipIds;
    to.equipExp = from.equipExp;
    to.equipLevels = from.equipLevels;
    to.skillLevels = from.skillLevels;
    to.maturity = from.maturity;
    to.addValues = from.addValues;
    return to;
}

using TeamHeroIds = WireArray<uint32_t, kTeamSize>;
using TeamHeroRecords = _tagSERVER_HERO_INFO[kTeamSize];

struct [[gnu::packed]] _tagCLIENT_PICTORIAL_INFO_PACKET {
    uint32_t heroId = 0;
    uint8_t state = 0;
};
static_assert(sizeof(_tagCLIENT_PICTORIAL_INFO_PACKET) == 5);
