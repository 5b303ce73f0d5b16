/*
 * Orders two hero ids, owned heroes by their live values and unowned ones by their summon row.
 * Each comparison ends on the id, so two different ids never tie and a sort gives the same order
 * each time.
 */
#include "Model/Hero/HeroSort.h"

#include "Common/Engine.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"

#include <tuple>

bool HeroSortBase::DefaultHeroCompare(uint32_t a, uint32_t b) {
    const Hero* heroA = Player::singleton()->GetHeroInfoFormHeroListByID(a);
    const Hero* heroB = Player::singleton()->GetHeroInfoFormHeroListByID(b);
    const auto* summonA = ParserManager::singleton()->Get_RES_SUMMON_HERO_Data(a);
    const auto* summonB = ParserManager::singleton()->Get_RES_SUMMON_HERO_Data(b);
    ENGINE_CHECK(!heroA == !heroB && summonA && summonB);

    if (heroA && heroB) {
        const auto rank = [](const Hero* hero) {
            return std::tuple(hero->GetLevel(), hero->GetStarLevel(), hero->GetQuality());
        };
        // Tuples compare from the left, so (30, 1, 1) comes before (29, 5, 5).
        if (rank(heroA) != rank(heroB)) return rank(heroA) > rank(heroB);
        return std::pair(heroA->GetPhyAttack(), a) > std::pair(heroB->GetPhyAttack(), b);
    }
    if (summonA && summonB) return std::pair(summonA->initialStars, a) > std::pair(summonB->initialStars, b);
    return a > b;
}
