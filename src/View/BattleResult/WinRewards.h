// The experience of a won battle, worked out ahead of the server so that the win panel can show it.
#pragma once

#include <cstdint>

class Hero;

// A level and the way through it.
struct ExpProgress {
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t needed = UINT32_MAX;

    int Percent() const;
};

struct ExpGain {
    ExpProgress before;
    ExpProgress after;
    bool full = false;  // a hero at its level limit, with no room for more experience

    bool LevelledUp() const { return after.level > before.level; }
};

ExpGain GainRoleExp(uint8_t level, uint32_t exp, uint32_t gain);
// Changes the hero.
ExpGain GainHeroExp(Hero& hero, uint32_t gain, uint32_t levelLimit);
