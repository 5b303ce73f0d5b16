/*
 * Holds the two sides in different ways: enemies as hero copies by slot, the player's own only as
 * ids that Player resolves at each call.
 */
#include "Model/Faction/FactionFightEnemyDataManager.h"

#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"

void FactionFightEnemyDataManager::Release() {
    ClearData();
    m_ownIds = {};
    m_hpPercent = kFullHp;
}

void FactionFightEnemyDataManager::AddHero(const Hero* hero, size_t slot) {
    if (!hero || slot >= m_enemies.size()) return;
    // A new object each time, so a filled slot is replaced and not edited.
    const Ref<Hero> copy = makeRef<Hero>();
    copy->SerializeInfo(hero);
    m_enemies[slot] = copy;
}

Hero* FactionFightEnemyDataManager::GetHeroByIndex(size_t slot) const {
    return ValueOrZero(ElementAt(m_enemies, slot));
}

Hero* FactionFightEnemyDataManager::GetSelfHeroByIndex(size_t slot) const {
    return Player::singleton()->GetHeroInfoFormHeroListByID(m_ownIds[slot]);
}
