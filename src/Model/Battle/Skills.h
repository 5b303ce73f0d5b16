// The numbers of "skill_base" by name.
#pragma once

#include "Core/Geometry.h"
#include "Data/Tables/HeroRecords.h"
#include "Model/Protocol/Arithmetic.h"
#include "Model/Protocol/BattleTypes.h"

enum class AttackType : uint32_t { Physical = 1, Magic = 2, Heal = 3, StatusOnly = 10 };

// Whom a skill affects. `aimWidth` is the N of a count, the width of an area or the reach of a strip.
enum class AimType : uint32_t {
    NearestEnemy = 1,
    AllEnemies = 2,
    RandomEnemies = 3,
    WeakestAlly = 4,
    AllAllies = 5,
    SomeAllies = 6,
    AroundNearestEnemy = 7,
    AroundRandomEnemy = 8,
    FarthestEnemy = 9,
    AroundFarthestEnemy = 10,
    Self = 11,
    AlliesAround = 12,
    WeakestEnemy = 13,
    HealthiestWoundedEnemy = 14,
    EnemyChain = 15,
    AllyChain = 16,
    AreaAhead = 17,
    StripAhead = 18,
    EnemiesAround = 19,
    Dash = 20,
    Snipe = 21,
    ForemostAlly = 22,
};

// Which of a skill's two statuses.
enum class HERO_SKILL_DATA { SelfStatus = 10, TargetStatus = 12 };

inline AttackType AttackTypeOf(const _tagRES_HERO_SKILL& skill) {
    return static_cast<AttackType>(skill.attackType);
}

inline AimType AimTypeOf(const _tagRES_HERO_SKILL& skill) {
    return static_cast<AimType>(skill.aimType);
}

// From the middle of the skill's area to its edges.
inline engine::Size HalfAreaOf(const _tagRES_HERO_SKILL& skill) {
    const uint32_t halfWidth = skill.aimWidth / 2;
    const uint32_t halfHeight = skill.aimHeight / 2;
    return {static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
}

constexpr bool IsNormalAttack(uint32_t skillId) {
    return skillId % 100 == 0;
}

inline eABILITY_TYPE AbilityOf(const _tagRES_STATUS::Effect& effect) {
    return static_cast<eABILITY_TYPE>(Truncate(effect.ability));
}
