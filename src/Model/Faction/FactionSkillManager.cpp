/*
 * Stores skill records by index and works out the bonus of the selected one. The value is computed
 * at each call, so a new record or faction level counts at once.
 */
#include "Model/Faction/FactionSkillManager.h"

#include "Data/ParserManager.h"
#include "Model/Lookup.h"

void FactionSkillManager::UpdateData(const _tagFACTION_SKILL_PART_PACKET& packet) {
    if (packet.index >= kFactionSkills) return;
    // Keeps at most one skill selected, which the bonus lookup relies on.
    if (packet.selected) {
        for (auto& skill : m_skills) skill.selected = 0;
    }
    m_skills[packet.index] = packet;
}

void FactionSkillManager::UpdateData(const _tagFACTION_SKILL_PART_PACKET& packet, uint32_t factionLevel) {
    UpdateData(packet);
    UpdateFactionLevel(factionLevel);
}

void FactionSkillManager::ClearData() {
    m_skills = {};
    m_factionLevel = 0;
}

uint32_t FactionSkillManager::GetSkillValueByType(uint32_t effectMask) const {
    const auto* skill = FindFirst(m_skills, [](const auto& s) { return s.selected != 0; });
    if (!skill || skill->baseId == 0) return 0;
    // The faction's level caps the skill's: baseId 100, level 5 and faction level 3 read row 103.
    const uint32_t level = std::min(+skill->level, m_factionLevel);
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_SKILL_Data(skill->baseId + level);
    return row && (row->kind & effectMask) != 0 ? row->value : 0;
}
