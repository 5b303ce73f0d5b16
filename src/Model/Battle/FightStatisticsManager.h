#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/HeroTypes.h"

class MoveObject;

struct HeroFightStatistics {
    uint32_t heroId = 0;
    uint8_t level = 0;
    eHERO_QUALITY quality = 0;
    uint8_t starLevel = 0;
    uint32_t damageDealt = 0;
    uint32_t damageTaken = 0;
};

// The damage that each hero of the current battle has dealt and taken.
class FightStatisticsManager : public Singleton<FightStatisticsManager> {
public:
    // Starts counting for the unit's hero, from zero. Damage of heroes that were not added is dropped.
    void AddHeroFightStatistics(const MoveObject& unit);
    void AddHeroAttackData(const MoveObject& unit, uint32_t damage);
    void AddHeroDefenceData(const MoveObject& unit, uint32_t damage);

    // In the order of the hero ids; null past the end.
    const HeroFightStatistics* GetSelfFightStatisticsByIndex(size_t index) const;
    const HeroFightStatistics* GetEnemyFightStatisticsByIndex(size_t index) const;
    uint32_t GetSelfTotleDamage() const;

    void ClearSelfData() { m_own.clear(); }
    void ClearEnemyData() { m_enemies.clear(); }
    void ClearData();

private:
    using Side = std::map<uint32_t, HeroFightStatistics>;

    Side& SideOf(const MoveObject& unit);
    HeroFightStatistics* Find(const MoveObject& unit);

    Side m_own;
    Side m_enemies;
};
