/*
 * Holds the operations on another player's line-up, which rely on each slot holding a hero and so
 * use the pointers unchecked.
 */
#include "Model/Hero/HeroSquad.h"

#include "Model/Hero/Hero.h"
#include "Model/Team/Team.h"

void HeroSquad::Clear() {
    for (auto& hero : m_heroes) hero = makeRef<Hero>();
}

void HeroSquad::Fill(size_t slot, const _tagSERVER_HERO_INFO& record) {
    Hero* hero = At(slot);
    if (!hero) return;
    if (record.id == 0) {
        // Resets the same Hero object, so whoever holds it sees the change.
        hero->Init();
        return;
    }
    hero->SerializeInfo(record);
    // These must follow SerializeInfo, or the record could overwrite the zeros.
    hero->SetExp(0);
    hero->SetNwkHP(0);
    hero->SetNwkAnger(0);
}

void HeroSquad::SortByStandOrder() {
    std::stable_sort(m_heroes.begin(), m_heroes.end(), HeroInTeamSortByStandPosType);
}

bool HeroSquad::IsEmpty() const {
    return std::all_of(m_heroes.begin(), m_heroes.end(), [](const Hero* hero) { return hero->GetID() == 0; });
}

uint32_t HeroSquad::GetFightPower() const {
    uint32_t total = 0;
    for (const Hero* hero : m_heroes) total += hero->GetFightPower();
    return total;
}
