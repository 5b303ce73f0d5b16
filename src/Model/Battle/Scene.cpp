// The battle's units, rows and progress.
#include "Model/Battle/Scene.h"

#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

namespace {

constexpr auto kSceneWithoutFights = static_cast<eSceneType>(7);
constexpr size_t kMostRoundResults = 20;
constexpr float kPauseAfterBattle = 3.5f;
constexpr float kPauseAfterWave = 2.0f;

const ParserManager& Tables() {
    return *ParserManager::singleton();
}

}  // namespace

Scene::Scene() {
    // The units are made once and used again by every battle; Init only resets them. No slot is
    // ever null, so the rest of the class reads them without a check.
    for (Army* army : {&m_own, &m_friends, &m_enemies}) {
        for (auto& unit : *army) unit = makeRef<MoveObject>();
    }
}

// The fight id is not part of Battle and outlasts this call too, so whoever starts a battle sets
// it afterwards.
void Scene::Init() {
    m_battle = {};
    for (Army* army : {&m_own, &m_friends, &m_enemies}) {
        for (auto& unit : *army) unit->Init(nullptr);
    }
}

// Runs between waves as well, so the wave number, the winner, the drops and the kept end of each
// wave are left alone.
void Scene::ClearDataBattleOver() {
    for (auto& unit : m_enemies) unit->Init(nullptr);
    m_battle.rounds.clear();
    m_battle.endInfo = {};
}

const Scene::Army* Scene::ArmyOf(eCampType camp) const {
    if (camp == eCampType::Enemy) return &m_enemies;
    if (camp != eCampType::Own) return nullptr;
    // With friendFirst 1, wave 1 gives true == true and the friends fight, and wave 2 gives false
    // == true and the own army does. With friendFirst 0 the two change places.
    const bool friendsTurn = (m_battle.wave == 1) == (m_battle.friendFirst != 0);
    return getSceneType() == eSceneType::FriendCopy && friendsTurn ? &m_friends : &m_own;
}

MoveObject* Scene::GetFightingHeroByIndex(eCampType camp, size_t index) const {
    const Army* army = ArmyOf(camp);
    return army && index < army->size() ? (*army)[index].get() : nullptr;
}

uint8_t Scene::GetFightingHeroNum(eCampType camp) const {
    const Army* army = ArmyOf(camp);
    if (!army) return 0;
    return static_cast<uint8_t>(
        std::ranges::count_if(*army, [](const auto& unit) { return unit->getMoveObjID() != 0; }));
}

UnitList Scene::GetLivingUnits(eCampType camp) const {
    UnitList living;
    if (const Army* army = ArmyOf(camp)) {
        for (const auto& unit : *army) {
            if (unit->IsAlive()) living.Add(unit);
        }
    }
    return living;
}

void Scene::SetAllHeroDead(eCampType camp) {
    // Any other camp is turned away here, since the choice below would take it for the enemy. The
    // own camp means m_own itself, not the army whose turn it is, so the friends are never
    // touched.
    if (camp != eCampType::Own && camp != eCampType::Enemy) return;
    for (auto& unit : camp == eCampType::Own ? m_own : m_enemies) unit->setObjState(eObjectState::Dead);
}

bool Scene::IsWipedOut(const Army& army) {
    return std::ranges::none_of(army, [](const auto& unit) { return unit->IsAlive(); });
}

uint32_t Scene::GetAttackSkillID(MoveObject* unit) {
    // The unit's own call counts the turn, so the test for a dead unit has to come first.
    return unit && !unit->IsDead() ? unit->GetAttackSkillID() : 0;
}

const _tagRES_FIGHT* Scene::GetNormalFightData(uint8_t wave) const {
    const auto* stage = Tables().Get_RES_BATTLE_Data(m_fightId);
    if (!stage) return nullptr;
    // Wave 2 reads fightIds[1] and wave 3 reads fightIds[2]. Wave 0, wave 1 and anything above
    // kMostWaves read the first entry, and CampaignAlternate uses that entry for all its waves.
    const bool laterWave = wave > 1 && wave <= kMostWaves && getSceneType() != eSceneType::CampaignAlternate;
    return Tables().Get_RES_FIGHT_Data(stage->fightIds[laterWave ? wave - 1 : 0]);
}

const _tagRES_FIGHT* Scene::GetCurFightRes() const {
    const auto* stage = getSceneType() != kSceneWithoutFights ? Tables().Get_RES_BATTLE_Data(m_fightId) : nullptr;
    if (!stage) return nullptr;
    const uint8_t wave = m_battle.wave;
    const int column = wave >= 1 && wave <= kMostWaves ? kBattleDataFirstWave + wave - 1 : kBattleDataRequiredLevel;
    return Tables().Get_RES_FIGHT_Data(stage->GetBattleData(column));
}

const _tagRES_FIGHT* Scene::GetEnemyFightRow() const {
    // In the friend copy the fight id names a row of "fights" directly. Elsewhere it names a
    // stage, whose row leads to the fight of the wave.
    return getSceneType() == eSceneType::FriendCopy ? Tables().Get_RES_FIGHT_Data(m_fightId)
                                                    : GetCurFightData(m_battle.wave);
}

uint32_t Scene::GetZorevEvadidFightID(uint32_t stage) {
    (void)ENGINE_CHECK(stage >= 1 && stage <= kZorevEvadidStages);
    const auto* row = Tables().noisy_welkin_stages().FindData(stage);
    return row ? row->fightId : 0;
}

uint32_t Scene::GetZorevEvadidFightIdx(uint32_t fightId) {
    // The way back from GetZorevEvadidFightID: a walk through the table that stops at the first
    // stage with this fight, and gives 0 when none has it.
    for (const auto& row : Tables().noisy_welkin_stages()) {
        if (row.fightId == fightId) return row.stage;
    }
    return 0;
}

uint8_t Scene::GetMaxWaveNum() const {
    switch (getSceneType()) {
    case eSceneType::ZorevEvadid:
    case eSceneType::SecondNewbie: return 1;
    case eSceneType::FirstNewbie: return 2;
    // The second army is needed only while enemies are left. If the first one kills them all, the
    // maximum drops to 1 and SetFightEndFlag takes wave 1 for the last.
    case eSceneType::FriendCopy: return IsAllEnemyDead() ? 1 : 2;
    default: return kMostWaves;
    }
}

eCampType Scene::CalWinCampType() const {
    // Defeat is tested first, so the enemy wins when both sides fall together. In the friend copy
    // it takes the loss of both armies.
    if (getSceneType() == eSceneType::FriendCopy ? IsMeAndFriendArmyDead() : IsSelfDead()) return eCampType::Enemy;
    return IsAllEnemyDead() ? eCampType::Own : eCampType::None;
}

void Scene::SetFightEndFlag(eCampType endFlag) {
    // Has to happen before the heroes' state is collected, because GetNwkHeroState reads the anger
    // they hold by then. The dead get nothing.
    if (getSceneType() == eSceneType::ZorevEvadid) {
        for (MoveObject* unit : GetLivingUnits(eCampType::Own)) {
            const uint32_t anger = ClampAmount(unit->GetAddValue(eHERO_ADDVAL_TYPE::AngerRestore));
            if (anger != 0) unit->ChangeAnger(eOPERATE::Add, anger, true);
        }
    }
    // A lost wave ends the battle at once, except in the friend copy, where the other army may
    // still have its turn. A won wave ends it only when it is the last: with three waves, Own at
    // wave 2 leaves winCamp at None, and at wave 3 sets it.
    const bool defeated = endFlag == eCampType::Enemy && getSceneType() != eSceneType::FriendCopy;
    if (defeated || (endFlag != eCampType::None && m_battle.wave >= GetMaxWaveNum())) m_battle.winCamp = endFlag;

    // Comes after winCamp is settled, since the info carries a copy of it.
    SetBattleEndInfo(m_battle.wave, {.wave = m_battle.wave,
                                     .endFlag = endFlag,
                                     .winCamp = m_battle.winCamp,
                                     .starGrade = CaculateBattleStarGrade()});
    if (BattleScreen* screen = GetScreen())
        screen->SetExitBattleTime(m_battle.winCamp != eCampType::None ? kPauseAfterBattle : kPauseAfterWave);
}

uint8_t Scene::CaculateBattleStarGrade() const {
    return StarsForDeaths(GetScreen() ? GetScreen()->getSelfDeadNum() : 0);
}

void Scene::SetBattleEndInfo(uint8_t wave, const _tagFIGHT_ENDINFO& info) {
    // Waves count from 1 and the index from 0. Wave 0 wraps to 255, which lies outside waveEnds,
    // so such an info is kept in endInfo only.
    m_battle.endInfoIndex = static_cast<uint8_t>(wave - 1);
    if (auto* kept = ElementAt(m_battle.waveEnds, m_battle.endInfoIndex)) *kept = info;
    m_battle.endInfo = info;
    m_battle.stageWinner = info.winCamp;
}

void Scene::DealWithBattleEndInfo() {
    BattleScreen* screen = GetScreen();
    if (screen && !screen->GetMoveSign()) screen->DealwithSceneMoveState();
}

std::vector<_NWK_HERO_INFO> Scene::GetNwkHeroState() const {
    std::vector<_NWK_HERO_INFO> states;
    if (getSceneType() != eSceneType::ZorevEvadid || m_battle.winCamp == eCampType::None) return states;
    for (const auto& unit : m_own) {
        const uint32_t id = unit->getMoveObjID();
        if (id == 0) continue;
        // The fallen are reported with 0 HP and 0 anger even after a win. The living get restored
        // values after a win, and after a defeat carry on with just what they have.
        if (unit->IsDead()) {
            states.push_back({id, 0, 0});
        } else if (m_battle.winCamp == eCampType::Own) {
            states.push_back(
                {id, Hero::GetRestoreHP(id, unit->getCurHP()), Hero::GetRestoreMP(id, unit->getCurAnger())});
        } else {
            states.push_back({id, unit->getCurHP(), unit->getCurAnger()});
        }
    }
    return states;
}

void Scene::SetPreRoundResult(const _tagFIGHT_RESULT_INROUND& result) {
    // Further results are dropped, which also keeps the count within the byte that getResultNum
    // returns.
    if (m_battle.rounds.size() < kMostRoundResults) m_battle.rounds.push_back(result);
}

_tagDropInfo* Scene::FindDropItem(size_t index) {
    // The pointer leads into the vector, so it must not be held across AddDropItem, which may move
    // the elements.
    return ElementAt(m_battle.drops, index);
}
