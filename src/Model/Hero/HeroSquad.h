#pragma once

#include <array>

#include "Common/Engine.h"
#include "Model/Protocol/HeroRecords.h"

class Hero;

// The five heroes of another player's line-up. Every slot holds a hero; an empty slot's has id 0.
class HeroSquad {
public:
    HeroSquad() { Clear(); }

    // Fresh empty heroes, so that a battle under way keeps the ones it has.
    void Clear();
    // Takes what a fight needs of the record: no experience and nothing carried over. A slot above 4 is ignored.
    void Fill(size_t slot, const _tagSERVER_HERO_INFO& record);
    void SortByStandOrder();

    // Null for a slot above 4.
    Hero* At(size_t slot) const { return slot < m_heroes.size() ? m_heroes[slot].get() : nullptr; }
    bool IsEmpty() const;
    uint32_t GetFightPower() const;

private:
    std::array<Ref<Hero>, kTeamSize> m_heroes;
};
