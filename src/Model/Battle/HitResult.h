// What one use of a skill came to.
#pragma once

#include <array>
#include <span>

#include "Model/Protocol/BattleTypes.h"

// How a number over a unit is shown.
enum class eAttackObjectState : uint8_t {
    None = 0,
    Damage = 1,
    Critical = 2,
    Heal = 3,
    Dodged = 4,
    AlreadyDead = 5,
    Shield = 8,
    NoDamage = 9,
    Missed = 10,
    AngerGained = 11,
    AngerLost = 12,
};

enum class eObjectState : uint8_t { Fighting = 1, Dead = 2 };  // an empty slot is Dead

inline constexpr size_t kMaxHitTargets = 5;

// One target's result as a replay keeps it.
struct DAMAGE_INFO {
    uint32_t value = 0;      // damage before the shield, or the heal
    uint32_t shield = 0;     // the target's, before this hit
    bool missed = false;     // or dodged
    uint32_t reflected = 0;  // the attack's running total
    uint32_t lifeSteal = 0;
    bool statusApplied = false;

    bool operator==(const DAMAGE_INFO&) const = default;
};

// One target's result as the views show it. The value has not been taken from, or added to, its HP yet.
struct _tagOBJ_EFFECT {
    uint32_t value = 0;
    uint32_t hp = 0;
    uint8_t anger = 0;  // the low byte
    eCampType camp = eCampType::None;
    uint8_t index = 0;
    eAttackObjectState display = eAttackObjectState::None;
    eObjectState state = eObjectState::Dead;
    bool heavyHit = false;  // a tenth of its maximum HP or more: it flinches
};

struct _tagATTACK_INFO {
    std::span<const _tagOBJ_EFFECT> Targets() const { return {effects.data(), effectCount}; }

    uint32_t skillId = 0;  // 0 = none
    // The attacker afterwards. Life steal and reflection have already changed its HP.
    uint32_t hp = 0;
    uint32_t lifeSteal = 0;
    uint32_t reflected = 0;
    uint8_t anger = 0;  // the low byte
    eObjectState state = eObjectState::Dead;
    eCampType camp = eCampType::None;
    uint8_t index = 0;

    eCampType firstTargetCamp = eCampType::None;
    uint8_t firstTargetIndex = 0;
    uint8_t effectCount = 0;
    std::array<_tagOBJ_EFFECT, kMaxHitTargets> effects;
};
