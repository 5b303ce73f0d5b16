// The hero list and the red points.
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroAdvanceMgr.h"
#include "Model/Lookup.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Team/Team.h"

namespace {

// One mission that is done is enough; an empty list gives false.
bool HasDoneMission(MissionManager& missions, eMISSION_CLASSIFY_TYPE kind) {
    constexpr size_t kListedMissions = 50;
    std::vector<Mission*> listed;
    missions.FindMissionByClassify(kind, listed, kListedMissions);
    return std::any_of(listed.begin(), listed.end(), [](const Mission* mission) {
        return mission->GetMissionStatus() == eMISSION_STATUS_TYPE::Done;
    });
}

}  // namespace

// A null is dropped here because the searches and checks below dereference each entry without a
// test.
void Player::AddHero(Hero* hero) {
    if (hero) m_heroes.push_back(hero);
}

Hero* Player::GetHeroInfoFormHeroListByIndex(size_t index) const {
    return ValueOrZero(ElementAt(m_heroes, index));
}

uint32_t Player::GetHeroTypeCodeFromHeroListByIndex(size_t index) const {
    const Hero* hero = GetHeroInfoFormHeroListByIndex(index);
    return hero ? hero->GetID() : 0;
}

// Id 0 finds nothing, even if a listed hero had it. The index is tested before the cast, which
// would turn -1 into a huge position.
Hero* Player::GetHeroInfoFormHeroListByID(uint32_t heroId) const {
    const int index = GetHeroIndexFromeHeroListByID(heroId);
    return heroId != 0 && index >= 0 ? m_heroes[static_cast<size_t>(index)].get() : nullptr;
}

// The index is the distance of the match from the start of the array, so the third hero gives 2.
// With duplicates the first one counts, and -1 means none.
int Player::GetHeroIndexFromeHeroListByID(uint32_t heroId) const {
    const auto* found = FindFirst(m_heroes, [heroId](const Hero* hero) { return hero->GetID() == heroId; });
    return found ? static_cast<int>(found - m_heroes.data()) : -1;
}

// Both id and level must match, so a hero that has since gained a level is no longer found by its
// old one.
Hero* Player::GetHeroInfoFromHeroListByHeroTypeCode(uint32_t heroId, uint8_t level) const {
    return ValueOrZero(
        FindFirst(m_heroes, [=](const Hero* hero) { return hero->GetID() == heroId && hero->GetLevel() == level; }));
}

// The empty list is refused explicitly, since all_of alone would be true for it.
bool Player::IsGetAllHeroInVec(std::span<const uint32_t> heroIds) const {
    return !heroIds.empty() && std::all_of(heroIds.begin(), heroIds.end(),
                                           [this](uint32_t id) { return GetHeroInfoFormHeroListByID(id) != nullptr; });
}

bool Player::DelHeroFromHeroListByID(uint32_t heroId) {
    const int index = GetHeroIndexFromeHeroListByID(heroId);
    return index >= 0 && DelHeroFromHeroListByIndex(static_cast<size_t>(index));
}

// The hero is kept for the frame and taken out of the teams while the list still holds it; the
// erase then drops that hold. Later heroes move down by one, so indexes taken before the call no
// longer fit.
bool Player::DelHeroFromHeroListByIndex(size_t index) {
    Hero* hero = GetHeroInfoFormHeroListByIndex(index);
    if (!hero) return false;
    hero->keepForFrame();
    Team::singleton()->RemoveFromAllTeams(hero);
    m_heroes.erase(m_heroes.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool Player::HasItemToEquip() const {
    return std::any_of(m_heroes.begin(), m_heroes.end(), [](const Hero* hero) { return hero->HasItemToEquip(); });
}

// Both conditions must hold for the same hero. One already at the highest quality does not count,
// even with every item equipped.
bool Player::HasHeroCanAdvance() const {
    return std::any_of(m_heroes.begin(), m_heroes.end(), [](const Hero* hero) {
        return hero->GetQuality() < HeroAdvanceMgr::MaxAdvQuality() && HeroAdvanceMgr::IsAllItemEquiped(hero);
    });
}

bool Player::HasHeroCanAddStar() const {
    return std::any_of(m_heroes.begin(), m_heroes.end(), [](const Hero* hero) { return hero->CanAddStar(); });
}

// Walks the summon table, not the hero list, and stops at the first row that can be called. Heroes
// already owned are skipped.
bool Player::HasHeroToCall() const {
    const auto& summons = ParserManager::singleton()->summonlist();
    return std::any_of(summons.begin(), summons.end(), [this](const _tagRES_SUMMON_HERO& row) {
        if (GetHeroInfoFormHeroListByID(row.heroId)) return false;
        // Starts as None, so a check that reports no obstacle counts as callable.
        HeroCallObstacle obstacle = HeroCallObstacle::None;
        GameController::singleton()->CheckHero(row.heroId, row.initialStars, &obstacle);
        // Only a lack of souls rules the hero out; with another obstacle it still counts.
        return obstacle != HeroCallObstacle::NotEnoughSouls;
    });
}

bool Player::HasMissionToCommit() const {
    return HasDoneMission(*GetMisssionManager(), eMISSION_CLASSIFY_TYPE::Main);
}

bool Player::HasDailyMissionToCommit() const {
    return HasDoneMission(*GetMisssionManager(), eMISSION_CLASSIFY_TYPE::Daily);
}
