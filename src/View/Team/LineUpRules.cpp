/*
 * Decides which owned heroes a line-up offers, what blocks a listed one and who has to leave.
 * ListHeroesFor filters by position and level and sorts, GetPickObstacle names the first obstacle
 * it meets, and DropUnavailableHeroes edits the shared Team. The answers are worked out afresh at
 * each call from the player's records and, for the war and the convoy, also from the screens that
 * are found at that moment.
 */
#include "View/Team/LineUpRules.h"

#include "Controller/GameController.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroSort.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Team/Team.h"
#include "View/FactionWar/FactionFightTeamView.h"
#include "View/Framework/GuiMgr.h"

namespace {
constexpr uint32_t kWarLevelAllowance = 10;

bool HasLevelFor(TEAM_TYPE team, const Hero& hero) {
    if (team == TEAM_TYPE::ZorevEvadid) return hero.GetLevel() >= GetConstValue(kConstZorevEvadidMinHeroLevel);
    // The allowance is added to the hero's level, not taken from the player's, where a player
    // below level 10 would wrap round in unsigned arithmetic. At player level 50 a hero needs
    // level 40.
    if (team == TEAM_TYPE::FactionWar)
        return hero.GetLevel() + kWarLevelAllowance >= Player::singleton()->GetRoleLevel();
    return true;
}

// A hero that has not fought yet carries no value, and so is unhurt.
uint32_t GetClimbHP(const Hero& hero) {
    const uint32_t carried = hero.IsValidNwkHP() ? static_cast<uint32_t>(hero.GetNwkHP()) : UINT32_MAX;
    auto* climb = Player::singleton()->GetNoisyWelkenRecord();
    const auto* record = climb ? climb->GetHeroRecord(hero.GetID()) : nullptr;
    // With both values present the lower one counts: a record of 300 and a carried 250 give 250.
    return record ? std::min(record->life, carried) : carried;
}

// While the player's convoy is on the road, the defence line-up guards it.
bool IsOnConvoy(uint32_t heroId) {
    const Player* player = Player::singleton();
    return GuiMgr::FindByOrigin(eSceneType::Escort) && player->GetOtherState(eOTHERSTATE_TYPE::EscortKind) != 0 &&
           player->GetOtherState(eOTHERSTATE_TYPE::EscortTeamReleased) == 0 &&
           Team::singleton()->IsTeamMember(TEAM_TYPE::Defence, heroId);
}
}  // namespace

std::vector<uint32_t> ListHeroesFor(TEAM_TYPE team, eHeroPostion position) {
    std::vector<uint32_t> heroIds;
    for (const Hero* hero : Player::singleton()->GetHeroList()) {
        const bool fits = position == eHeroPostion::Any || hero->GetStandPostionType() == position;
        if (fits && HasLevelFor(team, *hero)) heroIds.push_back(hero->GetID());
    }
    std::ranges::sort(heroIds, HeroLessThan());
    return heroIds;
}

PickObstacle GetPickObstacle(TEAM_TYPE team, uint32_t heroId) {
    if (team == TEAM_TYPE::ZorevEvadid && Player::singleton()->IsHeroDeadInNoisyWelken(heroId))
        return PickObstacle::Fallen;
    if (team == TEAM_TYPE::FactionWar) {
        const FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>();
        if (teams && teams->IsHeroInTeam(heroId)) return PickObstacle::InWarTeam;
    }
    if (team == TEAM_TYPE::ArenaMirror && ArenaManager::singleton()->IsHeroFightInArenaMirror(heroId))
        return PickObstacle::UsedInMirror;
    return IsOnConvoy(heroId) ? PickObstacle::OnConvoy : PickObstacle::None;
}

void DropUnavailableHeroes(TEAM_TYPE team) {
    Team* teams = Team::singleton();
    // Goes from the last place to the first, so that a removal does not shift the heroes still to
    // be looked at. The test comes before the decrement: three heroes give positions 2, 1 and 0.
    for (size_t position = teams->GetTeamerNum(team); position-- > 0;) {
        const Hero& hero = *teams->GetHeroByIndex(team, position);
        const bool fallen = team == TEAM_TYPE::ZorevEvadid && GetClimbHP(hero) == 0;
        if (fallen || (team == TEAM_TYPE::Attack && IsOnConvoy(hero.GetID()))) teams->RemoveTeamer(team, hero.GetID());
    }
}

int GetClimbHealthPercent(Hero& hero) {
    auto* unit = make<MoveObject>();
    unit->Init(&hero);
    const uint64_t maximum = std::max(unit->GetMaxHP(), 1U);
    // The cap turns the UINT32_MAX of an unhurt hero into 100, and 450 of 900 gives 50. The 64-bit
    // product cannot overflow, and the maximum of at least 1 keeps the division valid.
    return static_cast<int>(std::min<uint64_t>(GetClimbHP(hero), maximum) * 100 / maximum);
}
