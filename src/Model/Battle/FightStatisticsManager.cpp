/*
 * Keeps damage totals for the heroes of a battle in one map for each camp, keyed by hero id. A
 * unit is led to its entry through its camp and its hero, so the hero must be added before its
 * damage counts. Totals saturate instead of wrapping.
 */
#include "Model/Battle/FightStatisticsManager.h"

#include "Model/Battle/BattleMath.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

FightStatisticsManager::Side& FightStatisticsManager::SideOf(const MoveObject& unit) {
    return unit.getObjCamp() == eCampType::Own ? m_own : m_enemies;
}

// Null for a unit without a hero or one that was not added, and the callers then drop the damage.
HeroFightStatistics* FightStatisticsManager::Find(const MoveObject& unit) {
    return unit.getHero() ? FindByKey(SideOf(unit), unit.getHero()->GetID()) : nullptr;
}

// Replaces an existing entry, and the damage fields left out of the braces start at zero.
void FightStatisticsManager::AddHeroFightStatistics(const MoveObject& unit) {
    if (const Hero* hero = unit.getHero())
        SideOf(unit)[hero->GetID()] = {hero->GetID(), hero->GetLevel(), hero->GetQuality(), hero->GetStarLevel()};
}

void FightStatisticsManager::AddHeroAttackData(const MoveObject& unit, uint32_t damage) {
    if (auto* counted = Find(unit)) counted->damageDealt = AddAmounts(counted->damageDealt, damage);
}

void FightStatisticsManager::AddHeroDefenceData(const MoveObject& unit, uint32_t damage) {
    if (auto* counted = Find(unit)) counted->damageTaken = AddAmounts(counted->damageTaken, damage);
}

const HeroFightStatistics* FightStatisticsManager::GetSelfFightStatisticsByIndex(size_t index) const {
    return FindByPosition(m_own, index);
}

const HeroFightStatistics* FightStatisticsManager::GetEnemyFightStatisticsByIndex(size_t index) const {
    return FindByPosition(m_enemies, index);
}

// Summed afresh on each call, over the own side only.
uint32_t FightStatisticsManager::GetSelfTotleDamage() const {
    uint32_t total = 0;
    for (const auto& [heroId, counted] : m_own) total = AddAmounts(total, counted.damageDealt);
    return total;
}

void FightStatisticsManager::ClearData() {
    ClearSelfData();
    ClearEnemyData();
}
