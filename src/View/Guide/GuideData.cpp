/*
 * Reads the guide's parameters, the two battle map names and the heroes of the scripted battle
 * from the parsed tables. Parameters are loaded on the first request and then kept, while the
 * heroes are filled in by InitNewbieBattelData, which NewbieGuide::Init calls. Until a table gives
 * something better, the default map name and default heroes stand in.
 */
#include "View/Guide/GuideData.h"

#include "Data/ParserManager.h"
#include "View/Guide/GuideCatalogue.h"

#include <algorithm>

namespace {
enum MapRow : uint32_t { kFirstMapRow = 10001, kSecondMapRow = 10002 };

constexpr size_t kHeroesPerSide = 6;
constexpr _NEWBIE_BATTLE_HERO_INFO kDefaultHero{.heroId = 206000, .level = 60, .stars = 3, .quality = 7};

// The guide holds a parameter for each of its steps, under the step's name.
bool NamesAStep(std::string_view name) {
    return std::ranges::any_of(GuideCatalogue(), [name](const _GUIDE_STEP_INFO& step) { return step.name == name; });
}
}  // namespace

bool GuideData::LoadConfigParam() {
    if (m_parametersLoaded) return true;
    const auto& table = ParserManager::singleton()->newbie_guide_param();
    for (const _tagRES_NEWBIE_GUIDE_PARAM& row : table) {
        const std::string name = row.name.c_str();
        const _GUIDE_CONFIG_PARAM parameter{{row.values[0], row.values[1]}, row.values[2]};
        if (row.id == kFirstMapRow) {
            m_firstMap = name;
        } else if (row.id == kSecondMapRow) {
            m_secondMap = name;
        } else if (!NamesAStep(name)) {
            logError("the guide has no parameter %s", name.c_str());
            // A failed load is tried again on the next request. Rows left over from this attempt
            // would then be reported as duplicates.
            m_parameters.clear();
            return false;
        } else if (!m_parameters.emplace(name, parameter).second) {
            // A second row would have to win over the first without a word.
            logError("the guide parameter %s is given twice", name.c_str());
            m_parameters.clear();
            return false;
        }
    }
    // An empty table does not count as loaded, so later requests look at it again.
    m_parametersLoaded = !table.Empty();
    return m_parametersLoaded;
}

std::optional<_GUIDE_CONFIG_PARAM> GuideData::GetGuideParam(std::string_view name) {
    if (!LoadConfigParam()) return std::nullopt;
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? std::nullopt : std::optional(found->second);
}

std::optional<_GUIDE_CONFIG_PARAM> GuideData::GetGuideParam(GuideStep step) {
    const _GUIDE_STEP_INFO* info = FindGuideStep(step);
    return info ? GetGuideParam(info->name) : std::nullopt;
}

const std::string& GuideData::GetBattleMapName(int kind) {
    // The result is ignored on purpose: if the load fails, the name is still the default, or the
    // one from a map row read before the bad row.
    LoadConfigParam();
    return kind == 2 ? m_secondMap : m_firstMap;
}

void GuideData::InitNewbieBattelData() {
    m_ownHeroes.assign(kHeroesPerSide, kDefaultHero);
    m_enemyHeroes.assign(kHeroesPerSide, kDefaultHero);
    LoadNewbieBattleHeros();
}

void GuideData::LoadNewbieBattleHeros() {
    const auto& table = ParserManager::singleton()->newbie_battle();
    if (table.Empty()) return;
    m_ownHeroes.clear();
    m_enemyHeroes.clear();
    for (const _tagRES_NEWBIE_HERO& row : table) {
        // The first six rows are the player's side and the next six the enemy's; a thirteenth ends
        // the loop. Eight rows give six heroes against two, as the defaults were cleared and do
        // not fill the gaps.
        auto& side = m_ownHeroes.size() < kHeroesPerSide ? m_ownHeroes : m_enemyHeroes;
        if (side.size() == kHeroesPerSide) break;
        side.push_back({row.heroId, static_cast<uint8_t>(row.level), static_cast<uint8_t>(row.stars), row.quality});
    }
}
