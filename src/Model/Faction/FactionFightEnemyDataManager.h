#pragma once

#include <array>

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Model/Protocol/HeroRecords.h"

class Hero;

// The two line-ups of a faction war fight.
class FactionFightEnemyDataManager : public Singleton<FactionFightEnemyDataManager> {
public:
    static constexpr float kFullHp = 100.0f;

    // Forgets both sides, at logout.
    void Release();

    // Stores a copy of an enemy hero, with its computed values.
    void AddHero(const Hero* hero, size_t slot);
    // Forgets the enemy heroes.
    void ClearData() { m_enemies = {}; }
    float GetHpPercent() const { return m_hpPercent; }
    void SetHpPercent(float percent) { m_hpPercent = percent; }
    void SetSelfTeamHeros(const TeamHeroIds& heroIds) { m_ownIds = heroIds; }

    // Null for an empty slot, and for an own hero that the player does not have.
    Hero* GetHeroByIndex(size_t slot) const;
    Hero* GetSelfHeroByIndex(size_t slot) const;

private:
    std::array<Ref<Hero>, kTeamSize> m_enemies;
    TeamHeroIds m_ownIds;
    float m_hpPercent = kFullHp;
};
