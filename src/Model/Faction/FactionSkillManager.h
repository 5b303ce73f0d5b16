/*
 * Keeps the skill records and the faction level side by side, since the bonus depends on both. The
 * three named getters ask the same lookup, each with one effect bit.
 */
#pragma once

#include <array>

#include "Common/Singleton.h"
#include "Model/Protocol/FactionRecords.h"

// The player's faction skills. Only the selected one gives its bonus to the heroes.
class FactionSkillManager : public Singleton<FactionSkillManager> {
public:
    // Single bits, so one row may serve several effects: kind 3 matches force and skill, but 3 & 4
    // is 0 for magic.
    enum : uint32_t { kForceEffect = 1, kSkillEffect = 2, kMagicEffect = 4 };

    void UpdateData(const _tagFACTION_SKILL_PART_PACKET& packet);
    void UpdateData(const _tagFACTION_SKILL_PART_PACKET& packet, uint32_t factionLevel);
    void UpdateFactionLevel(uint32_t level) { m_factionLevel = level; }
    uint32_t GetFactionLevel() const { return m_factionLevel; }
    void ClearData();

    uint32_t GetSkillValueByType(uint32_t effectMask) const;
    uint32_t GetWuliValue() const { return GetSkillValueByType(kForceEffect); }
    uint32_t GetJiqiaoValue() const { return GetSkillValueByType(kSkillEffect); }
    uint32_t GetFaliValue() const { return GetSkillValueByType(kMagicEffect); }

private:
    std::array<_tagFACTION_SKILL_PART_PACKET, kFactionSkills> m_skills;
    uint32_t m_factionLevel = 0;
};
