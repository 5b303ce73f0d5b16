// The role's place in the ZorevEvadid climb, and the record that the device keeps of it.
#include "Common/Format.h"
#include "Model/Climb/ClimbBattleResult.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/SaveOwner.h"
#include "Model/Team/Team.h"
#include "Platform/PlatformHelpers.h"

namespace {

// Each unit's entry is found by id, or appended when the hero has none yet, so a hero met again
// overwrites its entry. Units with id 0 are passed over.
void UpdateZorevEvadidHeroRecord(NWRcdT<NWRcdFile_1_1>& record, const ClimbBattleResult& battle) {
    for (const ClimbUnit& unit : battle.own) {
        if (unit.id == 0) continue;
        auto* hero = record.GetHeroRecord(unit.id);
        if (!hero) hero = &record.heroes.emplace_back();
        // Only survivors of a won battle get the restored values. After a loss, or for a dead
        // unit, the battle's own hp and anger are stored as they stand.
        const bool restores = battle.won && !unit.dead;
        *hero = {unit.id, restores ? Hero::GetRestoreHP(unit.id, unit.hp) : unit.hp,
                 restores ? Hero::GetRestoreMP(unit.id, unit.anger) : unit.anger, unit.dead};
        // The dead leave the climb team one by one, and the team is saved once after the loop.
        if (unit.dead) Team::singleton()->RemoveTeamer(TEAM_TYPE::ZorevEvadid, unit.id);
    }
    Team::singleton()->SaveTeamData(TEAM_TYPE::ZorevEvadid);
}

// A later loss does not undo a pass, because `passed` is only ever set here. Enemies keep their
// battle position as their index: if the first two are skipped and the third is not, the list
// grows to three entries.
void UpdateZorevEvadidStageRecord(NWRcdFile_1_1::_STAGE_RECORD& stage, const ClimbBattleResult& battle) {
    if (battle.won) stage.passed = true;
    for (size_t position = 0; position < battle.enemies.size(); ++position) {
        const ClimbUnit& unit = battle.enemies[position];
        if (unit.level == 0 || !unit.hero) continue;
        if (stage.enemies.size() <= position) stage.enemies.resize(position + 1);

        auto& enemy = stage.enemies[position];
        // A unit without an id keeps the id already recorded for its position. If that is 0 too,
        // the entry counts as dead.
        if (unit.id != 0) enemy.unitId = unit.id;
        enemy.unitLevel = unit.level;
        enemy.dead = unit.dead || enemy.unitId == 0;

        _tagSERVER_HERO_INFO hero = unit.hero->GetRecord();
        hero.star = unit.hero->GetStarLevel();
        hero.nwkHP = static_cast<int32_t>(unit.hp);
        hero.nwkAnger = static_cast<int32_t>(unit.anger);
        // The whole hero record is replaced below, so these two recorded values must be carried
        // over first.
        hero.equipExp = enemy.hero.equipExp;
        hero.maturity = enemy.hero.maturity;
        enemy.hero = hero;
    }
}

}  // namespace

bool Player::IsNoisyStageOpen(int stage) const {
    (void)ENGINE_CHECK(stage >= 1 && stage <= kZorevEvadidStages);
    return GetLatestOpenStageIdx() >= stage;
}

uint8_t Player::GetZorevEvadidCurrentStage() const {
    // The low byte holds the stage and the high byte the level: 0x1E05 is stage 5 at level 30. A
    // stage of 0 reads as 1, a level of 0 as the role's own level.
    const auto stage = static_cast<uint8_t>(GetWORDVAL(eUSERWORDVAL_TYPE::ClimbPosition));
    return stage != 0 ? stage : 1;
}

uint8_t Player::GetZorevEvadidCurrentLev() const {
    const auto level = static_cast<uint8_t>(GetWORDVAL(eUSERWORDVAL_TYPE::ClimbPosition) >> 8);
    return level != 0 ? level : GetRoleLevel();
}

NWRcdT<NWRcdFile_1_1>* Player::GetNoisyWelkenRecord() {
    LoadZorevEvadidRecord();
    return &ClimbRecord();
}

void Player::LoadZorevEvadidRecord() {
    if (m_role.climbLoaded) return;
    // A file that cannot be read leaves the record as it was, which may be another role's.
    ClimbRecord().Clear();
    NWRcdFileSelector().ReadFile(ClimbRecord(), GetArchiveFullPath(GetNWRcdFileName()));
    // Set whatever the read gave, so the file is tried once and not on every access.
    m_role.climbLoaded = true;
}

void Player::SaveZorevEvadidRecord() {
    // Going through the getter loads the record first, so that one not yet loaded is not written
    // over the role's file.
    GetNoisyWelkenRecord()->WriteToFile(GetArchiveFullPath(GetNWRcdFileName()));
}

const std::string& Player::GetNWRcdFileName() {
    // Built once and then kept. Role 7 of account 12 on server 3 gives "nwrcd7_12_3.dat", so roles
    // on one device do not share a file.
    if (m_role.climbFileName.empty()) {
        const SaveOwner owner = SaveOwner::Current();
        m_role.climbFileName = StringWithFormat("nwrcd%u_%u_%u.dat", owner.roleId, owner.accountId, owner.server);
    }
    return m_role.climbFileName;
}

// Either source is enough: the hero's own HP at 0, or a recorded life of 0. A hero that is not in
// the list is not dead.
bool Player::IsHeroDeadInNoisyWelken(uint32_t heroId) {
    const Hero* hero = GetHeroInfoFormHeroListByID(heroId);
    if (!hero) return false;
    const auto* recorded = GetNoisyWelkenRecord()->GetHeroRecord(heroId);
    return hero->GetNwkHP() == 0 || (recorded && recorded->life == 0);
}

// The record changes in memory only; SaveZorevEvadidRecord writes it out. The heroes are updated
// even when the stage has no record.
void Player::UpdateNoisyWelkenRecord(int stage, const ClimbBattleResult& battle) {
    auto& record = *GetNoisyWelkenRecord();
    UpdateZorevEvadidHeroRecord(record, battle);
    if (auto* fought = record.GetStageRecord(stage)) UpdateZorevEvadidStageRecord(*fought, battle);
}
