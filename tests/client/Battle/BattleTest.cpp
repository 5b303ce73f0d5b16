/*
 * Builds the five-against-five battle that the tests start from and moves it from wave to wave.
 * The constructor adds the table rows once, then Reset writes their default contents and starts a
 * battle. A test may edit rows and call Start to build from them, or Reset to drop the edits. Both
 * go through NextWave, which lets the scene create the units and then gives each living one a
 * dummy body.
 */
#include "tests/client/Battle/BattleTest.h"

#include "Core/Random.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Team/Team.h"

BattleTest::BattleTest() {
    for (uint32_t index = 0; index < kTeamSize; ++index) {
        for (const uint32_t id : {OwnId(index), EnemyId(index)}) {
            _tagRES_HERO hero{};
            hero.id = id;
            hero.mainProperty = 1;
            // Reach grows with the index, so the order by reach is also the order by index.
            hero.attackDistance = 100 + 100 * index;
            hero.hp = 1000;
            hero.physicalAttack = 200;
            hero.magicAttack = 100;
            hero.physicalDefense = 20;
            hero.magicDefense = 5;
            hero.hpRestore = 30;
            hero.angerRestore = 70;
            for (uint32_t slot = 0; slot < kSkillSlots; ++slot) {
                hero.skillIds[slot] = id * 100 + slot;
                // The row is blank for now but must exist, because ResetRows edits rows in place
                // and cannot add them.
                AddRow(tables().skill_base(), hero.skillIds[slot], {});
            }
            AddRow(tables().hero(), id, hero);
        }
        Own(OwnId(index));
        for (const TEAM_TYPE team : {TEAM_TYPE::Attack, TEAM_TYPE::ZorevEvadid, TEAM_TYPE::FriendCopy})
            Team::singleton()->AddTeamer(team, OwnId(index));
    }
    _tagRES_BATTLE stage{};
    for (uint32_t wave = 0; wave < 3; ++wave) {
        stage.fightIds[wave] = kFirstFight + wave;
        AddRow(tables().fights(), kFirstFight + wave, {});
    }
    AddRow(tables().battle(), kStage, stage);
    scene().SetScreen(m_screen.get());
    // This comes last: it needs the rows, the teams and the screen set up above.
    Reset();
}

BattleTest::~BattleTest() {
    // The scene is a singleton that outlives the fixture. This body runs before the members are
    // destroyed, so the screen and the bodies still exist while the scene is reset.
    scene().Init();
    FightReplayManager::singleton()->ClearData();
}

void BattleTest::ResetRows() {
    for (uint32_t wave = 1; wave <= 3; ++wave) {
        fight(wave) = {};
        fight(wave).enemyLevel = 1;
        for (uint32_t index = 0; index < kTeamSize; ++index) fight(wave).enemyIds[index] = EnemyId(index);
    }
    for (uint32_t index = 0; index < kTeamSize; ++index) {
        for (const uint32_t hero : {OwnId(index), EnemyId(index)}) {
            for (uint32_t id = hero * 100; id < hero * 100 + kSkillSlots; ++id) {
                skill(id) = {};
                skill(id).id = id;
                skill(id).attackType = skill(id).aimType = 1;
                // Factors are in ten-thousandths, so 10000 leaves the damage as computed.
                skill(id).damageFactor = 10000;
            }
        }
    }
}

void BattleTest::Reset(eSceneType type) {
    ResetRows();
    Start(type);
}

void BattleTest::Start(eSceneType type) {
    const uint32_t fightId = type == eSceneType::FriendCopy ? kFirstFight : type == eSceneType::Arena ? 0u : kStage;
    scene().SetSelfArmyData({.sceneId = 7, .fightId = fightId, .sceneType = type});
    NextWave();
    // Seeding after the wave is built makes the first strike meet the known stream, whatever
    // building it drew. NextWave alone does not reseed, so later waves continue the stream.
    Random::shared().seed(1);
}

void BattleTest::NextWave() {
    scene().NewFightWaveStart();
    scene().SetEnemyArmyData();
    // The old bodies are released only after the scene has set up the new wave. Units that live on
    // from the last wave get a new body too.
    m_bodies.clear();
    for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
        for (MoveObject* unit : scene().GetLivingUnits(camp)) {
            Dummy* dummy = m_bodies.emplace_back(makeRef<Dummy>());
            const auto index = static_cast<float>(unit->getObjIndex());
            dummy->facesRight = camp == eCampType::Own;
            dummy->position = {dummy->facesRight ? 500 - 100 * index : 600 + 100 * index, 300 + 20 * index};
            unit->setMoveObjectView(dummy);
        }
        FightReplayManager::singleton()->BeginSide(camp);
    }
    // The passives wait until both sides stand on the field with their bodies.
    scene().InitTeamPassive();
    scene().InitTeamXianYuan();
}

_tagRES_STATUS& BattleTest::NewStatus(std::initializer_list<Effect> effects) {
    _tagRES_STATUS status{};
    // The counter is not set back by Reset, so a status never reuses the key of an earlier one in
    // the same test.
    status.id = m_nextStatus++;
    status.duration = 100'000;
    std::ranges::copy(effects, status.effects);
    AddRow(tables().status_base(), status.id, status);
    // The reference is to the row in the table, not to the local copy, so a caller's changes take
    // effect.
    return Edit(tables().status_base(), status.id);
}

void BattleTest::Afflict(MoveObject& unit, std::initializer_list<Effect> effects) {
    unit.AddBufferState(NewStatus(effects).id, &own(0), kBlow);
}

std::string BattleTest::Names(const UnitList& units) {
    std::string names;
    for (const MoveObject* unit : units) {
        names += names.empty() ? "" : " ";
        names += (unit->getObjCamp() == eCampType::Own ? "o" : "e") + std::to_string(unit->getObjIndex());
    }
    return names;
}
