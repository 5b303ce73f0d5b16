// What the skill rows say about a skill's numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _tagRES_HERO_SKILL;

// What the skill does at that level, a line for each value that grows with it.
std::vector<std::string> SkillValueLines(const _tagRES_HERO_SKILL& skill, size_t slot, uint32_t level);
// What one more level adds.
std::vector<std::string> SkillGrowthNotes(const _tagRES_HERO_SKILL& skill);
