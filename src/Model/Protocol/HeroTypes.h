/*
 * Fixes the slot counts and the numbering that hero records, messages and growth rules share. The
 * counts size arrays inside packed records, and the enum values are explicit numbers, so changing
 * either changes what existing data means.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// Each equipment slot takes 9 bytes of a hero record: 4 for the id, 4 for the experience and 1 for
// the level.
inline constexpr size_t kEquipSlots = 6;
inline constexpr size_t kSkillSlots = 5;
// Skill power and upgrade prices start at this slot; slot 0 has neither.
inline constexpr size_t kAngerSkillSlot = 1;
inline constexpr size_t kBasePropertyCount = 3;
inline constexpr size_t kPropertyCount = 20;
// One for each eHERO_ADDVAL_TYPE, with None counted: 0 to 20.
inline constexpr size_t kAddValueCount = 21;
inline constexpr size_t kTeamSize = 5;
inline constexpr size_t kTeamTypeCount = 10;
inline constexpr uint32_t kMaxStarLevel = 5;
inline constexpr uint32_t kMaxAdvanceQuality = 10;

using eHERO_QUALITY = uint32_t;     // 1 to 15
using eEQUIP_POS_INDEX = uint32_t;  // 0 to 5

enum class eHERO_BASE_PROPERTY : uint32_t { Force = 0, Magic = 1, Skill = 2 };

// Numbered differently from eHERO_ADDVAL_TYPE, so a cast between them picks the wrong value: HP is
// 3 here and 5 there.
enum class eHERO_PROPERTY_TYPE : uint32_t {
    Force = 0,
    Magic = 1,
    Skill = 2,
    HP = 3,
    Anger = 4,
    PhysicalAttack = 5,
    MagicAttack = 6,
    PhysicalDefense = 7,
    MagicDefense = 8,
    PhysicalCrit = 9,
    MagicCrit = 10,
    HPRestore = 11,
    AngerRestore = 12,
    IgnorePhysicalDefense = 13,
    IgnoreMagicDefense = 14,
    HPDrain = 15,
    Hit = 16,
    Dodge = 17,
    Treatment = 18,
    ExpBonus = 19,
};

// The server-computed bonuses of a hero, and the bonus types of equipment.
enum class eHERO_ADDVAL_TYPE : uint32_t {
    None = 0,
    AllBase = 1,
    Force = 2,
    Magic = 3,
    Skill = 4,
    HP = 5,
    PhysicalAttack = 6,
    PhysicalDefense = 7,
    IgnorePhysicalDefense = 8,
    MagicAttack = 9,
    MagicDefense = 10,
    IgnoreMagicDefense = 11,
    Treatment = 12,
    PhysicalCrit = 13,
    MagicCrit = 14,
    HPRestore = 15,
    AngerRestore = 16,
    HPDrain = 17,
    Dodge = 18,
    ExpBonus = 19,
    Hit = 20,
};

enum class eHeroPostion : uint32_t { Front = 0, Middle = 1, Back = 2, Any = 3 };

// kTeamTypeCount must stay one above the last value, 9.
enum class TEAM_TYPE : uint32_t {
    Attack = 0,
    Defence = 1,
    TowerPhysical = 2,
    TowerMagic = 3,
    TowerFar = 4,
    ZorevEvadid = 5,
    NewbieBattle = 6,
    FriendCopy = 7,
    FactionWar = 8,
    ArenaMirror = 9,
};
