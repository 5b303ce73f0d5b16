// The cast of the two scripted battles that a new player opens with.
#pragma once

#include "Data/ParserManager.h"

// The first battle stops for its dialogue as this hero walks in.
inline constexpr uint32_t kNewbieLeadHero = 238000;
// The second battle ends soon after its hero starts this skill.
inline constexpr uint32_t kNewbieFinalSkill = 23800002;

// The one own hero of the second battle; 0 without its row.
inline uint32_t NewbieDuelHero() {
    constexpr size_t kRow = 5;
    const _tagRES_NEWBIE_HERO* row = ParserManager::singleton()->Get_RES_NEWBIE_HERO_DataByIndex(kRow);
    return row ? row->heroId : 0;
}
