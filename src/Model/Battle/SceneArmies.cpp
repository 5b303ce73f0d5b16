// Who fights, for each kind of battle.
#include "Data/ParserManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Faction/FactionExploreInfo.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Faction/FactionMember.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Notices/BattleOrigin.h"
#include "Model/Player/Player.h"
#include "Model/Team/Team.h"

namespace {

using Army = std::array<Ref<MoveObject>, kTeamSize>;
// By the slot they come from; id 0 leaves a slot empty.
using Roster = std::array<_tagSERVER_HERO_INFO, kTeamSize>;

constexpr uint32_t kFightsPerFriendCopyStage = 100;
constexpr uint32_t kEnemiesTakePlayerLevel = 1;

// Fills one place of an army. A null hero and a hero with id 0 are treated alike: the unit gets id
// 0 and level 0 and is initialized without a hero, which makes the slot empty. The index is where
// the unit stands; configIndex is the roster slot it came from, and the two differ once
// EnlistEnemies has sorted the side.
void Enlist(MoveObject& unit, eCampType camp, size_t index, Hero* hero, size_t configIndex = 0) {
    if (hero && hero->GetID() == 0) hero = nullptr;
    unit.setObjCamp(camp);
    unit.setObjIndex(static_cast<uint8_t>(index));
    unit.setConfigIndex(static_cast<uint8_t>(configIndex));
    unit.setMoveObjID(hero ? hero->GetID() : 0);
    unit.setLevel(hero ? hero->GetLevel() : 0);
    unit.Init(hero);
}

// Keeps each hero in the slot it is given for, gaps included, where EnlistEnemies sorts and closes
// up. Every slot is written, so nobody from an earlier line-up stays behind.
template <class HeroAt>
void EnlistAsGiven(Army& army, eCampType camp, HeroAt heroAt) {
    for (size_t index = 0; index < army.size(); ++index) Enlist(*army[index], camp, index, heroAt(index));
}

Ref<Hero> HeroFrom(const _tagSERVER_HERO_INFO& record) {
    auto hero = makeRef<Hero>();
    hero->SerializeInfo(record);
    return hero;
}

// Builds a hero from table values alone; all other fields keep their defaults. Level and stars are
// stored as bytes and must fit into them.
_tagSERVER_HERO_INFO PlainHero(uint32_t id, uint32_t level, uint32_t stars, eHERO_QUALITY quality) {
    _tagSERVER_HERO_INFO record;
    record.id = id;
    record.level = static_cast<uint8_t>(level);
    record.star = static_cast<uint8_t>(stars);
    record.quality = quality;
    return record;
}

// The enemies of a fight differ only by id: level, stars and quality are shared by the whole side.
Roster RosterOf(const _tagRES_FIGHT& fight, uint32_t level) {
    Roster roster;
    for (size_t slot = 0; slot < kTeamSize; ++slot)
        roster[slot] = PlainHero(fight.enemyIds[slot], level, fight.enemyStars, fight.enemyQuality);
    return roster;
}

// The first scripted battle is fought by the first five of a side's cast, the second by the sixth alone.
Roster ScriptedRoster(eCampType camp, eSceneType type) {
    const auto& cast = GetNewbieBattleCast(camp);
    const bool second = type == eSceneType::SecondNewbie;
    Roster roster;
    // In the second battle the loop runs once and puts the cast's entry at index kTeamSize, the
    // sixth, into slot 0. A cast that is too short leaves the slot empty.
    for (size_t slot = 0; slot < (second ? 1 : kTeamSize); ++slot) {
        if (const auto* hero = ElementAt(cast, second ? kTeamSize : slot))
            roster[slot] = PlainHero(hero->heroId, hero->level, hero->stars, hero->quality);
    }
    return roster;
}

// Copies, with their computed add values, of whatever answers GetHeroByIndex.
template <class Source>
Roster CopiedRoster(const Source* source) {
    Roster roster;
    // Without a source the loop never runs and the roster stays empty, so a fight whose opponent
    // was not chosen has no enemies. The work is done on a local Hero, and only its record leaves
    // the loop.
    for (size_t slot = 0; source && slot < kTeamSize; ++slot) {
        Hero copy;
        copy.SerializeInfo(source->GetHeroByIndex(slot));
        roster[slot] = copy.GetRecord();
    }
    return roster;
}

// Shortest reach first, then by id; heroes without a row come last.
bool HeroInEnemyTeamSortByStandPosType(uint32_t heroId, uint32_t otherId) {
    const auto key = [](uint32_t id) {
        const auto* row = ParserManager::singleton()->Get_RES_HERO_Data(id);
        // Pairs compare their first part first, so reach 1 with id 20 stands before reach 3 with
        // id 5. The id settles equal reach, which makes the order the same every time.
        return std::pair(row ? row->attackDistance : UINT32_MAX, id);
    };
    return key(heroId) < key(otherId);
}

// Closes the ranks in stand order. A hero that is listed twice has its own level, and the first one's details.
void EnlistEnemies(Army& army, const Roster& roster) {
    // Slot numbers are sorted instead of records, so that each unit can still be told which slot
    // it came from. With ids 30, 0, 10, 30, 0 and equal reach, the slots 0, 2, 3 become 2, 0, 3:
    // the first three units get these as config index, and the last two stand empty.
    std::vector<size_t> slots;
    for (size_t slot = 0; slot < roster.size(); ++slot) {
        if (roster[slot].id != 0) slots.push_back(slot);
    }
    // Stable, so that of two entries with the same hero the one from the lower slot stands first.
    std::ranges::stable_sort(slots, HeroInEnemyTeamSortByStandPosType, [&](size_t slot) { return +roster[slot].id; });

    for (size_t index = 0; index < army.size(); ++index) {
        if (index >= slots.size()) {
            Enlist(*army[index], eCampType::Enemy, index, nullptr);
            continue;
        }
        const _tagSERVER_HERO_INFO& listed = roster[slots[index]];
        // The search always succeeds, since the listed entry itself is in the roster. Each unit
        // gets a Hero object of its own, so setting the level below does not reach its double.
        const Ref<Hero> hero = HeroFrom(*FindFirst(roster, [&](const auto& first) { return first.id == listed.id; }));
        hero->SetLevel(listed.level);
        Enlist(*army[index], eCampType::Enemy, index, hero, slots[index]);
    }
}

// HP and anger are each held twice by the unit, and both pairs are written together so that they
// start out equal.
void CarryOver(MoveObject& unit, uint32_t hp, uint32_t anger) {
    unit.setCurHP(hp);
    unit.setCurAnger(anger);
    unit.setCurNoisyHP(hp);
    unit.setCurNoisyAnger(anger);
}

// The server and the device both remember what a climber has left; the worse of the two counts.
void ResumeClimb(MoveObject& unit) {
    // The unit must have a hero; the caller passes living units only.
    const Hero& hero = *unit.getHero();
    const auto hp = static_cast<uint32_t>(hero.GetNwkHP());
    const auto anger = static_cast<uint32_t>(hero.GetNwkAnger());
    // The server's values go in first, then the device's record may lower them. With 800 HP and 50
    // anger from the server and 600 and 70 on the device, the unit starts with 600 and 50. HP and
    // anger are compared separately, so the result can mix both sources. A device record marked
    // dead is passed over.
    if (hero.IsValidNwkHP()) CarryOver(unit, hp, anger);
    if (hp == 0) unit.setObjState(eObjectState::Dead);
    const auto* kept = Player::singleton()->GetNoisyWelkenRecord()->GetHeroRecord(hero.GetID());
    if (kept && !kept->dead) CarryOver(unit, std::min(kept->life, hp), std::min(kept->anger, anger));
}

}  // namespace

// The order of the tests decides. The ZorevEvadid scene goes before any screen, and the screens
// the player came through go before the other scene types. The scene type must already be set when
// this is called.
TEAM_TYPE Scene::GetTeamType() const {
    if (getSceneType() == eSceneType::ZorevEvadid) return TEAM_TYPE::ZorevEvadid;
    if (IsScreenKept(OriginScreen::StageMap) || IsScreenKept(OriginScreen::Peach)) return TEAM_TYPE::Attack;
    if (IsScreenKept(OriginScreen::Tower)) {
        switch (m_choices.towerCheckpoint) {
        case TowerCheckpoint::PhysicalOnly: return TEAM_TYPE::TowerPhysical;
        case TowerCheckpoint::MagicOnly: return TEAM_TYPE::TowerMagic;
        case TowerCheckpoint::RangedOnly: return TEAM_TYPE::TowerFar;
        // A tower battle outside the three trials uses the ordinary attack line-up.
        default: return TEAM_TYPE::Attack;
        }
    }
    if (getSceneType() == eSceneType::FriendCopy) return TEAM_TYPE::FriendCopy;
    return getSceneType() == eSceneType::ArenaMirror ? TEAM_TYPE::ArenaMirror : TEAM_TYPE::Attack;
}

void Scene::SetSelfArmyData(const MSG_CG_SCENE_ENTER_G2C& message) {
    // Has to come first: it resets everything in m_battle, including the fields filled from the
    // message below. GetTeamType and the army builders then depend on those fields.
    Init();
    m_battle.friendFirst = message.friendFirst;
    m_battle.sceneId = message.sceneId;
    m_battle.type = message.sceneType;
    m_fightId = message.fightId;
    // Scripted battles bring their own heroes, so the player's line-up is not asked for.
    if (IsNewbieScene(m_battle.type)) return SetNewbieBattleSelfArmy();

    const TEAM_TYPE team = GetTeamType();
    // A faction war takes the own side from the faction's data, every other battle from the
    // line-up picked above.
    EnlistAsGiven(m_own, eCampType::Own, [&](size_t index) {
        return m_battle.type == eSceneType::FactionWar
                   ? FactionFightEnemyDataManager::singleton()->GetSelfHeroByIndex(index)
                   : Team::singleton()->GetHeroByIndex(team, index);
    });
    if (m_battle.type == eSceneType::ZorevEvadid) {
        // Done once the units stand, because it replaces the HP and anger they were set up with.
        for (MoveObject* unit : GetLivingUnits(eCampType::Own)) ResumeClimb(*unit);
    }
    // The friends belong to the own camp too; ArmyOf tells the two armies apart by wave. Without a
    // helper the side stays as empty as Init left it.
    if (m_battle.type == eSceneType::FriendCopy && m_choices.helper)
        EnlistAsGiven(m_friends, eCampType::Own, [&](size_t index) { return m_choices.helper->GetHero(index); });
}

void Scene::SetNewbieBattleSelfArmy() {
    const Roster roster = ScriptedRoster(eCampType::Own, getSceneType());
    EnlistAsGiven(m_own, eCampType::Own, [&](size_t index) { return HeroFrom(roster[index]); });
    // The scripted heroes also become the newbie team. It is cleared first, so that those of the
    // first scripted battle do not stay in it for the second.
    Team::singleton()->ClearNewbieBattleTeam();
    for (const MoveObject* unit : GetLivingUnits(eCampType::Own))
        Team::singleton()->AddNewbieBattleTeamer(unit->getHero());
}

void Scene::SetReplayAttackArmyData() {
    const ReplayRecord& record = FightReplayManager::singleton()->GetRecord();
    Init();
    m_battle.sceneId = record.sceneId;
    m_battle.type = eSceneType::Replay;
    // Init leaves the fight id alone, so the one from the battle before is removed here.
    m_fightId = 0;
    EnlistAsGiven(m_own, eCampType::Own, [&](size_t index) { return HeroFrom(record.attackers.heroes[index]); });
}

bool Scene::SetEnemyArmyData() {
    using enum eSceneType;
    switch (getSceneType()) {
    case Campaign:
    case Peach:
    case Tower: SetEnemyArmyDataInNormalFight(m_battle.wave); break;
    case Arena: SetEnemyArmyDataInArenaFight(); break;
    case ZorevEvadid: SetEnemyArmyDataInNoisyWelken(); break;
    case FirstNewbie:
    case SecondNewbie: SetEnemyArmyDataInNewbieBattle(); break;
    case FriendCopy:
        // The second wave builds nothing and still answers true: the enemies stay as the first
        // army left them, wounds included.
        if (m_battle.wave <= 1) SetEnemyArmyDataInFriendCopy();
        break;
    case FactionMember: SetEnemyArmyDataInFactionPKFight(); break;
    case FactionWar: SetEnemyArmyDataInFactionFightFight(); break;
    case Escort: SetEnemyArmyDataInHuSongFight(); break;
    case Explore: SetEnemyArmyDataInExploreFight(); break;
    case ArenaMirror: SetEnemyArmyDataInArenaMirrorFight(); break;
    case Replay: SetReplayDefArmyData(); break;
    // Nothing is cleared for an unknown kind, so the enemy side stays as it was.
    default: return false;
    }
    return true;
}

void Scene::SetEnemyArmyDataInNormalFight(uint8_t wave) {
    // Cleared before the row is looked up, so a wave without a row leaves an empty side and not
    // the units of the wave before.
    ClearDataBattleOver();
    if (const auto* fight = GetCurFightData(wave)) EnlistEnemies(m_enemies, RosterOf(*fight, fight->enemyLevel));
}

void Scene::SetEnemyArmyDataInFriendCopy() {
    ClearDataBattleOver();
    const ParserManager& tables = *ParserManager::singleton();
    const auto* fight = tables.Get_RES_FIGHT_Data(m_fightId);
    if (!fight) return;
    uint32_t level = fight->enemyLevel;
    // Rounds the fight id down to a multiple of 100 to find its stage: fight 1203 belongs to the
    // row 1200. If that row exists, the level of the fight row is replaced by the helper's or the
    // player's, and the player's also serves when no helper is chosen. If it does not, the fight's
    // own level stands.
    if (const auto* stage = tables.friendcopy_stages().FindData(m_fightId - m_fightId % kFightsPerFriendCopyStage)) {
        const bool likeFriend = stage->levelSource != kEnemiesTakePlayerLevel && m_choices.helper;
        level = likeFriend ? m_choices.helper->GetLevel() : Player::singleton()->GetRoleLevel();
    }
    EnlistEnemies(m_enemies, RosterOf(*fight, level));
}

void Scene::SetEnemyArmyDataInNewbieBattle() {
    ClearDataBattleOver();
    EnlistEnemies(m_enemies, ScriptedRoster(eCampType::Enemy, getSceneType()));
}

void Scene::SetEnemyArmyDataInArenaFight() {
    ClearDataBattleOver();
    const ArenaManager& arena = *ArenaManager::singleton();
    const ArenaContestant* opponent = arena.GetContestantInChallengeList(arena.GetIndex());
    if (!opponent) return;
    // The details come from one list, ids and levels from two others. The ids overwrite those in
    // the details, so they decide which slots are filled.
    Roster roster = opponent->heroes;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        roster[slot].id = opponent->heroIds[slot];
        roster[slot].level = opponent->heroLevels[slot];
    }
    EnlistEnemies(m_enemies, roster);
}

void Scene::SetEnemyArmyDataInNoisyWelken() {
    ClearDataBattleOver();
    Player& player = *Player::singleton();
    const auto* stage = player.GetNoisyWelkenRecord()->GetStageRecord(player.GetZorevEvadidCurrentStage());
    Roster roster;
    // A missing stage record or a short enemy list leaves the remaining slots empty.
    for (size_t slot = 0; stage && slot < std::min(stage->enemies.size(), kTeamSize); ++slot) {
        roster[slot] = stage->enemies[slot].hero;
        roster[slot].id = stage->enemies[slot].unitId;
        roster[slot].level = stage->enemies[slot].unitLevel;
    }
    EnlistEnemies(m_enemies, roster);

    // Needs no null check for the stage: without one the roster is empty and there is no living
    // enemy to visit.
    for (MoveObject* unit : GetLivingUnits(eCampType::Enemy)) {
        // Sorting has moved the guards, so the record is found by config index and not by where
        // the unit stands. A guard from slot 3 may stand at index 0, and still reads enemies[3].
        const auto& guard = stage->enemies[unit->getConfigIndex()];
        if (guard.dead) unit->setObjState(eObjectState::Dead);
        // 0 and INT32_MAX are not taken as remaining HP; such a guard keeps the HP and anger it
        // was set up with.
        if (guard.hero.nwkHP > 0 && guard.hero.nwkHP != INT32_MAX)
            CarryOver(*unit, ClampAmount(guard.hero.nwkHP), ClampAmount(guard.hero.nwkAnger));
    }
}

void Scene::SetEnemyArmyDataInHuSongFight() {
    ClearDataBattleOver();
    Roster roster;
    for (size_t slot = 0; slot < kTeamSize; ++slot)
        roster[slot] = ValueOrZero(HuSongMgr::singleton()->GetHeroInfo2Rob(slot));
    EnlistEnemies(m_enemies, roster);
}

void Scene::SetEnemyArmyDataInFactionPKFight() {
    ClearDataBattleOver();
    EnlistEnemies(m_enemies, CopiedRoster(m_choices.duelist.get()));
}

void Scene::SetEnemyArmyDataInFactionFightFight() {
    ClearDataBattleOver();
    EnlistEnemies(m_enemies, CopiedRoster(FactionFightEnemyDataManager::singleton()));
}

void Scene::SetEnemyArmyDataInExploreFight() {
    ClearDataBattleOver();
    EnlistEnemies(m_enemies, CopiedRoster(m_choices.exploration.get()));
}

void Scene::SetEnemyArmyDataInArenaMirrorFight() {
    ClearDataBattleOver();
    EnlistEnemies(m_enemies, CopiedRoster(ArenaManager::singleton()));
}

void Scene::SetReplayDefArmyData() {
    // Outside a replay the enemies are left untouched, not even cleared.
    if (getSceneType() != eSceneType::Replay) return;
    ClearDataBattleOver();
    const ReplayRecord& record = FightReplayManager::singleton()->GetRecord();
    // Both sides of a replay keep their recorded slots; sorting them would give units other
    // indexes than in the record.
    EnlistAsGiven(m_enemies, eCampType::Enemy, [&](size_t index) { return HeroFrom(record.defenders.heroes[index]); });
}

void Scene::InitTeamPassive() {
    for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
        // In the friend copy this is the army whose turn it is, so the passives have to be handed
        // out again when the armies change.
        const Army& army = *ArmyOf(camp);
        const Army& opposed = *ArmyOf(camp == eCampType::Own ? eCampType::Enemy : eCampType::Own);
        for (const auto& unit : army) {
            // Cleared before adding, so that a repeated call does not pile the passives up.
            unit->ClearPassiveInfo();
            for (const auto& ally : army) {
                // A unit gets the team passives of its allies but not its own. Only the hero is
                // checked, not whether it lives, so the fallen still contribute.
                if (ally != unit && ally->getHero())
                    unit->AddPassiveInfo(ally->getHero()->GetSelfTeamPassiveSkillList(ally));
            }
            for (const auto& enemy : opposed) {
                // These work the other way round: what an enemy's hero lays on its opponents is
                // added to each unit here.
                if (enemy->getHero()) unit->AddPassiveInfo(enemy->getHero()->GetEnemyTeamPassiveSkillList(enemy));
            }
        }
    }
}

void Scene::InitTeamXianYuan() {
    if (IsNewbieScene(getSceneType())) return;
    for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
        // The ids of the side are gathered first, because whether a bond is active depends on who
        // stands together. The dead count as well.
        std::vector<uint32_t> heroIds;
        for (const auto& unit : *ArmyOf(camp)) {
            if (unit->getMoveObjID() != 0) heroIds.push_back(unit->getMoveObjID());
        }
        const auto bonds = HeroXianYuanInfoManager::singleton()->GetActivedXianYuanFromHeros(heroIds);
        for (const auto& unit : *ArmyOf(camp)) {
            unit->ClearXianYuanInfo();
            for (const auto& [heroId, bond] : bonds) {
                // The bonds come back as one list for the whole side, each paired with the hero it
                // belongs to. Two units of the same hero both receive it.
                if (heroId == unit->getMoveObjID()) unit->AddXianYuanInfo(bond);
            }
        }
    }
}

void Scene::GiveStartAnger(eCampType camp) {
    for (MoveObject* unit : GetLivingUnits(camp)) {
        const AbilityTotal bonus = unit->GetAbilityTotal(eABILITY_TYPE::StartAnger);
        // The new value is worked out from the current anger, so anger carried over from an
        // earlier fight has to be in place before this. A second call would start from the raised
        // value, so it belongs once after a side is built.
        unit->ChangeAnger(eOPERATE::Set, Increased(unit->getCurAnger(), unit->getCurAnger(), bonus));
    }
}
