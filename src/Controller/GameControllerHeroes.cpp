/*
 * Answers questions about heroes by combining table rows with the player's heroes, items and
 * silver. The check for calling a hero and the progress display share the same two helpers for
 * soul stones owned and needed. Both filters take the summon table's ids for a position, divide
 * them into lists and sort each list by itself.
 */
#include "Common/Engine.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroSort.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"

namespace {

// The cost adds up over the stars. If the rows for stars 1 to 3 need 10, 20 and 50, reaching level
// 3 takes 80, and level 0 takes none. A missing row ends the sum at what has been added so far.
uint32_t SoulsToReach(uint32_t starLevel) {
    uint32_t souls = 0;
    for (uint32_t star = 1; star <= starLevel; ++star) {
        const auto* row = ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(star);
        if (!ENGINE_CHECK(row)) break;
        souls += row->soulsNeeded;
    }
    return souls;
}

uint32_t OwnedSouls(uint32_t heroId) {
    return Player::singleton()->GetItemManager()->GetItemNum(ItemId::SoulOf(heroId));
}

}  // namespace

size_t GameController::GetHeroListNum() const {
    return Player::singleton()->GetHeroListNum();
}

Hero* GameController::GetHeroInfoFormHeroListByIndex(size_t index) const {
    return Player::singleton()->GetHeroInfoFormHeroListByIndex(index);
}

Hero* GameController::GetHeroInfoFormHeroListByID(uint32_t heroId) const {
    return Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
}

// A null hero becomes id 0 and goes through the same lookup as an unknown id.
std::string GameController::GetHeroName(const Hero* hero) const {
    return GetHeroName(hero ? hero->GetID() : 0);
}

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
    HeroCallObstacle obstacle = HeroCallObstacle::None;
    // Souls are checked before silver, so a player short of both is told about souls. A hero
    // without a summon row is reported as short of silver.
    if (OwnedSouls(heroId) < SoulsToReach(starLevel)) {
        obstacle = HeroCallObstacle::NotEnoughSouls;
    } else if (!summon || Player::singleton()->GetSilverCoin() < summon->price) {
        obstacle = HeroCallObstacle::NotEnoughSilver;
    }
    if (reason) *reason = obstacle;
    return obstacle == HeroCallObstacle::None;
}

bool GameController::HeroCallProgress(uint32_t heroId, uint32_t* owned, uint32_t* needed) const {
    const bool hasHero = GetHeroInfoFormHeroListByID(heroId) != nullptr;
    // For a hero the player has, both numbers are reported as 0. Since 0 >= 0 holds, the result
    // must test hasHero as well.
    const uint32_t souls = hasHero ? 0 : OwnedSouls(heroId);
    const uint32_t price = hasHero ? 0 : SoulsToReach(GetHeroInitStarLevel(heroId));
    if (owned) *owned = souls;
    if (needed) *needed = price;
    return !hasHero && souls >= price;
}

// The ids come in table order, which the stable sorts of the callers keep for heroes that compare
// equal.
GameController::HeroIds GameController::SummonHeroesAt(eHeroPostion position) {
    HeroIds heroes;
    for (const auto& row : ParserManager::singleton()->summonlist()) {
        if (position == eHeroPostion::Any || Hero::GetStandPostionType(row.heroId) == position) {
            heroes.push_back(row.heroId);
        }
    }
    return heroes;
}

void GameController::FilterHero(HeroIds& callable, HeroIds& notCallable, eHeroPostion position) const {
    callable.clear();
    notCallable.clear();
    HeroIds owned;
    for (const uint32_t heroId : SummonHeroesAt(position)) {
        // Ownership is tested first, so an owned hero lands in its own list whatever its soul
        // stones.
        HeroIds& list = GetHeroInfoFormHeroListByID(heroId) ? owned : HeroCallProgress(heroId) ? callable : notCallable;
        list.push_back(heroId);
    }
    for (HeroIds* list : {&callable, &owned, &notCallable})
        std::stable_sort(list->begin(), list->end(), HeroLessThan());
    // Appended only after sorting; sorting the joined list would mix owned heroes in with the
    // callable ones.
    callable.insert(callable.end(), owned.begin(), owned.end());
}

void GameController::FilterHero(std::vector<HeroIds>& groups, _IHeroArrange& arrange, eHeroPostion position) const {
    // A negative count would turn into a huge size in the assignment below, so it is treated as no
    // groups.
    const int count = std::max(arrange.GroupCount(), 0);
    groups.assign(count, {});
    for (const uint32_t heroId : SummonHeroesAt(position)) {
        int group = 0;
        while (group < count && !arrange.IsGroupHero(heroId, group)) ++group;
        // When no group takes the hero, the search ends at count and the hero is left out of the
        // result.
        if (group < count) groups[group].push_back(heroId);
    }
    // A stable sort stays in bounds even where the order is not consistent.
    for (int group = 0; group < count; ++group) {
        std::stable_sort(groups[group].begin(), groups[group].end(), arrange.GetSortOptr(group));
    }
}
