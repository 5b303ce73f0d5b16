#pragma once

#include <array>

#include "Model/Protocol/HeroTypes.h"

class Hero;

// A battle unit as the fight left it. An empty position keeps these defaults.
struct ClimbUnit {
    uint32_t id = 0;
    uint8_t level = 0;
    bool dead = false;
    uint32_t hp = 0;
    uint32_t anger = 0;
    const Hero* hero = nullptr;
};

struct ClimbBattleResult {
    bool won = false;
    std::array<ClimbUnit, kTeamSize> own;
    std::array<ClimbUnit, kTeamSize> enemies;
};
