#pragma once

#include <cstdint>

enum class eSceneType : uint32_t {
    Campaign = 0,
    CampaignAlternate = 1,
    Arena = 6,
    ZorevEvadid = 8,
    Peach = 9,
    Tower = 10,
    FirstNewbie = 11,
    SecondNewbie = 12,
    FriendCopy = 13,
    FactionMember = 14,
    FactionWar = 15,
    Escort = 16,
    Explore = 17,
    ArenaMirror = 18,
    Replay = 19,
};

constexpr bool IsNewbieScene(eSceneType type) {
    return type == eSceneType::FirstNewbie || type == eSceneType::SecondNewbie;
}

enum class eCampType : uint32_t { None = 0, Own = 1, Enemy = 2 };

enum class BATTLE_FILTER_TYPE : uint32_t { Normal = 0, Elite = 1, Other = 2, None = 3 };

// A stage id is 10000 (normal) or 20000 (elite) + 100 x chapter + stage; these stand for "nothing cleared yet".
inline constexpr uint32_t kNoNormalStageCleared = 10100;
inline constexpr uint32_t kNoEliteStageCleared = 20100;

// The stars of a won stage.
constexpr uint8_t StarsForDeaths(uint32_t ownDead) {
    return ownDead == 0 ? 3 : ownDead == 1 ? 2 : 1;
}

inline constexpr int kZorevEvadidStages = 15;

// What a status, a passive skill or a fate bond does.
enum class eABILITY_TYPE : uint32_t {
    Cleanse = 1,
    MaxHPUp = 2,
    PhysicalAttackUp = 3,
    PhysicalDefenseUp = 4,
    PhysicalCritUp = 5,
    IgnorePhysicalDefenseUp = 6,
    MagicAttackUp = 7,
    MagicDefenseUp = 8,
    MagicCritUp = 9,
    IgnoreMagicDefenseUp = 10,
    HPRestoreUp = 11,
    AngerRestoreUp = 12,
    DodgeUp = 13,
    HPDrainUp = 14,
    TreatmentUp = 15,
    ForceUp = 16,
    MagicUp = 17,
    SkillUp = 18,
    HPUp = 19,
    AngerUp = 20,
    MaxHPDown = 21,
    PhysicalAttackDown = 22,
    PhysicalDefenseDown = 23,
    PhysicalCritDown = 24,
    IgnorePhysicalDefenseDown = 25,
    MagicAttackDown = 26,
    MagicDefenseDown = 27,
    MagicCritDown = 28,
    IgnoreMagicDefenseDown = 29,
    HPRestoreDown = 30,
    AngerRestoreDown = 31,
    DodgeDown = 32,
    HPDrainDown = 33,
    TreatmentDown = 34,
    ForceDown = 35,
    MagicDown = 36,
    SkillDown = 37,
    HPDown = 38,
    AngerDown = 39,
    HitUp = 40,
    Silence = 41,  // normal attacks only
    Stun = 42,
    Sleep = 43,  // cannot act, though an anger skill may still be started
    DamageCut = 44,
    KnockUp = 45,
    FirstDamageCut = 46,  // taken before DamageCut
    Reflection = 47,
    HPDownByMax = 48,
    HPUpByMax = 49,
    ExtraDamage = 50,
    Shield = 51,
    Haste = 52,
    AngerLossCut = 53,
    KnockBack = 54,
    ShortKnockUp = 55,
    Petrify = 56,
    Slow = 57,
    JumpBack = 58,
    Transform = 59,
    Hide = 60,
    StartAnger = 61,
    Pull = 62,
    StatusImmunity = 63,
    Confusion = 64,
    Backstab = 65,  // on a skill's self status: always critical from behind
    Turn = 66,
    BurnAllies = 67,
    BurnEnemies = 68,
    Relive = 69,
    Invulnerable = 70,
    Splash = 71,  // normal attacks hit an area
    None = 72,
};

enum class eRES_DATA_TYPE : uint32_t { Flat = 1, PerTenThousand = 2 };
