/*
 * Decides which group of the hero list a hero belongs to and which of two heroes in a group comes
 * first, from the game controller's hero list and call progress.
 */
#include "View/Hero/HeroListHeroArrange.h"

#include "Controller/GameController.h"
#include "Model/Hero/Hero.h"
#include "View/Hero/HeroDisplay.h"

namespace {
float CallPercent(uint32_t heroId) {
    uint32_t owned = 0;
    uint32_t needed = 0;
    GameController::singleton()->HeroCallProgress(heroId, &owned, &needed);
    return SoulPercent(owned, needed);
}
}  // namespace

bool HeroListHeroArrange::IsGroupHero(uint32_t heroId, int group) {
    const GameController* game = GameController::singleton();
    switch (group) {
    // A hero without summon data is in neither of the two call groups, so it can be listed only
    // when it is owned.
    case GROUP_ABLE_TO_CALL: return Hero::GetSummonRes(heroId) && game->HeroCallProgress(heroId);
    case GROUP_OWNED: return game->GetHeroInfoFormHeroListByID(heroId) != nullptr;
    case GROUP_CANNOT_CALL: return Hero::GetSummonRes(heroId) && !game->HeroCallProgress(heroId);
    default: return false;
    }
}

bool HeroListHeroArrange::CompareHero(uint32_t a, uint32_t b) {
    if (GetSortedGroup() != GROUP_CANNOT_CALL) return DefaultHeroCompare(a, b);
    // The greater share comes first, so 40 of 80 stones precede 30 of 80. Equal shares are settled
    // by the higher id, which keeps the order definite.
    return std::pair(CallPercent(a), a) > std::pair(CallPercent(b), b);
}
