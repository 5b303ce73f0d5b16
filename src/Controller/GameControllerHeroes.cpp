#include "Common/Engine.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"

namespace {

uint32_t SoulsToReach(uint32_t starLevel) {
    uint32_t souls = 0;
    for (uint32_t star = 1; star <= starLevel; ++star) {
        const auto* row = ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(star);
        if (!ENGINE_CHECK(row)) break;
        souls += row->soulsNeeded;
    }
    return souls;
}

uint32_t OwnedSouls(uint32_t) {
    return 0;  // TODO(wiring): count them in the player's bag
}

}  // namespace

std::string GameController::GetHeroName(uint32_t heroId) const {
    const auto* hero = ParserManager::singleton()->Get_RES_HERO_Data(heroId);
    return hero ? hero->name.c_str() : " ";
}

uint32_t GameController::GetHeroInitStarLevel(uint32_t heroId) const {
    const auto* summon = ParserManager::singleton()->Get_RES_SUMMON_HERO_Data(heroId);
    return summon ? summon->initialStars : 0;
}

bool GameController::CheckHero(uint32_t heroId, uint32_t starLevel, HeroCallObstacle* reason) const {
    const auto* summon = ParserManager::singleton()->Get_RES_SUMMON_HERO_Data(heroId);
    const uint32_t silver = 0;  // TODO(wiring): the player's silver
    HeroCallObstacle obstacle = HeroCallObstacle::None;
    if (OwnedSouls(heroId) < SoulsToReach(starLevel)) {
        obstacle = HeroCallObstacle::NotEnoughSouls;
    } else if (!summon || silver < summon->price) {
        obstacle = HeroCallObstacle::NotEnoughSilver;
    }
    if (reason) *reason = obstacle;
    return obstacle == HeroCallObstacle::None;
}

bool GameController::HeroCallProgress(uint32_t heroId, uint32_t* owned, uint32_t* needed) const {
    const bool hasHero = false;  // TODO(wiring): the player's heroes
    const uint32_t souls = hasHero ? 0 : OwnedSouls(heroId);
    const uint32_t price = hasHero ? 0 : SoulsToReach(GetHeroInitStarLevel(heroId));
    if (owned) *owned = souls;
    if (needed) *needed = price;
    return !hasHero && souls >= price;
}
