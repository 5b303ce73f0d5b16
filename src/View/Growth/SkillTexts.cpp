/*
 * Turns a skill's table row into lines of text: SkillValueLines gives what the skill does at a
 * certain level, SkillGrowthNotes what one more level adds. Both take the growing effects of the
 * skill's two statuses from GrowingEffects and name them through AbilityName. No state is kept
 * between calls.
 */
#include "View/Growth/SkillTexts.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/GrowthRules.h"

#include <algorithm>

namespace {
enum Text : uint32_t {
    kAbilityNames = 9000,  // followed by one for every ability
    kExtraDamage = 10150,
    kExtraHealing = 10151,
    kDamageGained = 10199,
    kHealingGained = 10200,
    kSureUpToLevel = 10450,
    kChanceGained = 10451,
};

// On a target's status, the values of these are hundredths of a percent.
constexpr int32_t kPercentAbilities[] = {1394, 1396, 1421, 1425};

using Effect = _tagRES_STATUS::Effect;

// A status id of 0 or one without a row gives an empty list, so callers can loop over the result
// unchecked. Effects that do not grow with the level are left out.
std::vector<Effect> GrowingEffects(uint32_t statusId) {
    std::vector<Effect> effects;
    const auto* status = statusId != 0 ? ParserManager::singleton()->Get_RES_STATUS_Data(statusId) : nullptr;
    if (!status) return effects;
    for (const Effect& effect : status->effects) {
        if (effect.ability != 0 && effect.valuePerLevel != 0) effects.push_back(effect);
    }
    return effects;
}

const std::string& AbilityName(const Effect& effect) {
    // Ability 1394 is named by message 10394.
    return GetMSG(kAbilityNames + static_cast<uint32_t>(Truncate(effect.ability)));
}

std::string ValueLine(const Effect& effect, uint32_t level, bool onTarget) {
    // The fraction is dropped after adding up: 10 with 2.5 per level is 17 at level 3.
    const int32_t value = Truncate(effect.value + effect.valuePerLevel * static_cast<float>(level));
    const bool percent = onTarget && std::ranges::count(kPercentAbilities, Truncate(effect.ability)) > 0;
    // A value of 1250 reads 12.50% for a percent ability on the target and plain 1250 anywhere
    // else.
    return AbilityName(effect) + (percent ? StringWithFormat("%0.2f%%", value / 100.0) : std::to_string(value));
}
}  // namespace

std::vector<std::string> SkillValueLines(const _tagRES_HERO_SKILL& skill, size_t slot, uint32_t level) {
    // Damage, healing and the sure level go by the rank, the status effects by the bare level.
    // With a lag of 10, level 5 and 20 damage per level, the line says 300. The slot indexes the
    // lag table and has to lie within it.
    const uint32_t rank = level + kSkillLevelLag[slot];
    std::vector<std::string> lines;
    // Damage takes precedence here, so a skill with both shows no healing line.
    if (skill.damagePerLevel != 0) {
        lines.push_back(FormatMSG(kExtraDamage, rank * skill.damagePerLevel));
    } else if (skill.healPerLevel != 0) {
        lines.push_back(FormatMSG(kExtraHealing, rank * skill.healPerLevel));
    }
    if (skill.targetStatusId != 0 && skill.chanceScalesWithLevel != 0) lines.push_back(FormatMSG(kSureUpToLevel, rank));
    for (const Effect& effect : GrowingEffects(skill.selfStatusId)) lines.push_back(ValueLine(effect, level, false));
    for (const Effect& effect : GrowingEffects(skill.targetStatusId)) lines.push_back(ValueLine(effect, level, true));
    return lines;
}

std::vector<std::string> SkillGrowthNotes(const _tagRES_HERO_SKILL& skill) {
    std::vector<std::string> notes;
    if (skill.damagePerLevel != 0) notes.push_back(FormatMSG(kDamageGained, skill.damagePerLevel));
    if (skill.healPerLevel != 0) notes.push_back(FormatMSG(kHealingGained, skill.healPerLevel));
    if (skill.chanceScalesWithLevel != 0) notes.push_back(GetMSG(kChanceGained));
    for (const uint32_t statusId : {skill.selfStatusId, skill.targetStatusId}) {
        // Each status gives a single note with its effects joined by commas, growths of 1.5 and 2
        // ending in 1.5 and 2.0; a status without growing effects adds none.
        std::string note;
        for (const Effect& effect : GrowingEffects(statusId))
            note += (note.empty() ? "" : ",") + AbilityName(effect) + StringWithFormat("%.1f", effect.valuePerLevel);
        if (!note.empty()) notes.push_back(std::move(note));
    }
    return notes;
}
