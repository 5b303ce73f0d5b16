/*
 * Holds one combatant's HP, anger, state and attack count, and works out its battle values from
 * its hero. A value starts from the hero's figure, is changed by the abilities that
 * GetAbilityTotal gathers from statuses, passives and bonds, and then by the rules of the scene.
 * ChangeHP and ChangeAnger alter the stored amounts and pass them to the view and the screen if
 * there are any. Camp, index and id must be set before Init, because the starting HP and anger
 * depend on them.
 */
#include "Model/Battle/MoveObject.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ServerConstants.h"

namespace {

using Ability = eABILITY_TYPE;

constexpr size_t kNormalAttackSlot = 0;
constexpr size_t kFirstTurnSkillSlot = 2;
constexpr uint8_t kBossConfigIndex = 4;

// The first scripted battle is tuned by a group of server constants for each stand index.
enum Coefficient : uint32_t { kOwnHP, kEnemyHP, kOwnAttack, kEnemyAttack, kEnemyAnger, kCoefficientCount };

// The constants lie in groups of five, one group for each stand index. Index 2 with kOwnAttack
// reads the first constant plus 2 x 5 + 2 = 12. An index outside the team gets `otherwise`.
uint32_t ScriptedValue(const MoveObject& unit, Coefficient which, uint32_t otherwise) {
    if (unit.getObjIndex() >= kTeamSize) return otherwise;
    return GetConstValue(kConstFirstUnitCoefficient + unit.getObjIndex() * kCoefficientCount + which);
}

// The fallback share of 10000 leaves the value as it is. A constant of 15000 turns 200 into 300.
uint32_t ScaleIfScripted(const MoveObject& unit, uint32_t value, Coefficient own, Coefficient enemy) {
    if (unit.GetSceneType() != eSceneType::FirstNewbie) return value;
    return ScaleAmount(value, ScriptedValue(unit, unit.getObjCamp() == eCampType::Own ? own : enemy, kWholeShare));
}

// Only the scripted battle, the campaign and friend copies let enemies start with anger, and the
// last two take it from the fight row.
uint32_t EnemyStartAnger(const MoveObject& unit) {
    const eSceneType type = unit.GetSceneType();
    if (type == eSceneType::FirstNewbie) return ScriptedValue(unit, kEnemyAnger, 0);
    if (type != eSceneType::Campaign && type != eSceneType::FriendCopy) return 0;
    const _tagRES_FIGHT* fight = Scene::singleton()->GetEnemyFightRow();
    return fight ? fight->enemyAnger : 0;
}

bool HasRaisedHP(eSceneType type) {
    using enum eSceneType;
    // Replay belongs here because it plays arena records, and without it units would have less
    // maximum HP than in the recorded battle.
    return type == Arena || type == ZorevEvadid || type == FactionMember || type == FactionWar || type == Escort ||
           type == Replay;
}

// A round before the first fires too, when it lies a whole number of cycles back.
bool FiresInRound(const _tagRES_HERO_SKILL* skill, uint16_t round) {
    if (!skill || skill->firstRound == 0) return false;
    // With firstRound 5 and roundInterval 2 the cycle is 3 rounds, so it fires in rounds 5, 8 and
    // 11, and also in 2, as -3 % 3 is 0. The signed 64-bit difference makes that work, and the + 1
    // keeps the divisor from being zero.
    return (int64_t{round} - skill->firstRound) % (int64_t{skill->roundInterval} + 1) == 0;
}

// Healing draws on magic attack and magic critical ratio.
bool UsesMagic(const _tagRES_HERO_SKILL& skill) {
    return AttackTypeOf(skill) == AttackType::Magic || AttackTypeOf(skill) == AttackType::Heal;
}

}  // namespace

void MoveObject::Init(Hero* hero) {
    m_hero = hero;
    // Must come before GetMaxHP below, which reads the statuses.
    m_buffers = {};
    ClearPassiveInfo();
    ClearXianYuanInfo();
    if (!hero) {
        m_state = eObjectState::Dead;
        m_id = 0;
        // Also drops the attacks that were under way.
        setMoveObjectView(nullptr);
        return;
    }
    m_skillId = 0;
    m_angerSkillId = 0;
    m_attackRounds = 0;
    m_relivedFriend = false;
    m_hp = GetMaxHP();
    m_anger = m_camp == eCampType::Enemy ? EnemyStartAnger(*this) : 0;
    m_carriedHP = 0;
    m_carriedAnger = 0;
    m_state = eObjectState::Fighting;
}

eSceneType MoveObject::GetSceneType() const {
    return Scene::singleton()->getSceneType();
}

// In the newbie scenes every enemy counts as a boss. In the campaign it takes both the boss's
// config index and the id that the fight row names.
bool MoveObject::EnmyBoss() const {
    if (m_camp != eCampType::Enemy) return false;
    if (IsNewbieScene(GetSceneType())) return true;
    if (GetSceneType() != eSceneType::Campaign || m_configIndex != kBossConfigIndex) return false;
    const _tagRES_FIGHT* fight = Scene::singleton()->GetCurFightRes();
    return fight && fight->bossId == m_id;
}

// The attacks in progress belong to the old view, so a new one starts without them.
void MoveObject::setMoveObjectView(WeakLink<UnitActor> view) {
    m_view = std::move(view);
    m_normalAttack = {};
    m_angerAttack = {};
}

Vec2 MoveObject::GetPosition() const {
    const UnitActor* view = getMoveObjectView();
    return view ? view->GetFieldPosition() : Vec2{};
}

void MoveObject::ShowNumber(eAttackObjectState display, uint32_t value) {
    if (BattleScreen* screen = Scene::singleton()->GetScreen())
        screen->AddDamageInfoToScene(m_camp, GetPosition(), display, value, this);
}

void MoveObject::ChangeHP(eOPERATE operation, uint32_t value, bool show) {
    // Healing cannot bring back a dead unit.
    if (IsDead()) return;
    if (operation == eOPERATE::Set) {
        // Set stores the value as given, without the cap, and leaves m_state alone.
        m_hp = value;
    } else if (operation == eOPERATE::Add) {
        m_hp = std::min(AddAmounts(m_hp, value), GetMaxHP());
    } else if (m_hp > value) {
        // The cap matters here too, since the maximum may have fallen since the last change. With
        // 1000 HP, 100 damage and a maximum now at 800, the unit is left with 800.
        m_hp = std::min(m_hp - value, GetMaxHP());
    } else {
        // Damage equal to the remaining HP already kills.
        m_hp = 0;
        m_state = eObjectState::Dead;
    }
    if (UnitActor* view = getMoveObjectView()) view->UpdateHP(m_hp);
    if (show && operation != eOPERATE::Set)
        ShowNumber(operation == eOPERATE::Add ? eAttackObjectState::Heal : eAttackObjectState::Damage, value);
}

void MoveObject::ChangeAnger(eOPERATE operation, uint32_t value, bool show) {
    if (operation == eOPERATE::Set) {
        m_anger = value;
    } else if (operation == eOPERATE::Add) {
        // The guide decides when the player's bars fill.
        if (GetSceneType() == eSceneType::FirstNewbie && m_camp == eCampType::Own) return;
        m_anger = std::min(AddAmounts(m_anger, value), kFullAnger);
    } else {
        // The share is cut first, then the flat part. A loss of 300 with a cut of 2000 and a flat
        // 40 becomes 240, then 200. The reduced value is also the one shown.
        const AbilityTotal cut = GetAbilityTotal(Ability::AngerLossCut);
        const uint32_t left = TruncateAmount(static_cast<float>(value) - PartOf(value, cut.perTenThousand));
        value = ClampAmount(int64_t{left} - cut.flat);
        // Taking at most what is there keeps the unsigned anger from wrapping below zero.
        m_anger -= std::min(m_anger, value);
    }
    if (UnitActor* view = getMoveObjectView()) view->UpdateAnger(m_anger);
    if (show && operation != eOPERATE::Set)
        ShowNumber(operation == eOPERATE::Add ? eAttackObjectState::AngerGained : eAttackObjectState::AngerLost, value);
}

// The reward text appears even where ChangeAnger adds nothing, as for the own side in FirstNewbie.
void MoveObject::RewardKill() {
    ChangeAnger(eOPERATE::Add, kAngerPerKill);
    if (UnitActor* view = getMoveObjectView()) view->ShowKillEnemyRewardText(1);
}

// Each source adds to the same two sums, so effects of the same ability stack, and shares are
// added rather than multiplied.
AbilityTotal MoveObject::GetAbilityTotal(eABILITY_TYPE ability) const {
    AbilityTotal total;
    CaculateBufferStateValue(ability, total.flat, total.perTenThousand);
    if (m_hero) m_hero->GetPassiveSkillEffectValue(ability, total.flat, total.perTenThousand);
    GetTeamPassiveSkillEffectValue(ability, total.flat, total.perTenThousand);
    return total;
}

void MoveObject::GetTeamPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const {
    for (const _tagPASSIVE_INFO& passive : m_passives) {
        // An owner that has been bound to another hero since no longer gives it.
        const auto* owner = static_cast<const MoveObject*>(passive.unit);
        const Hero* hero = passive.hero;
        // The owner is checked on each query, so its passive stops counting when it dies, and a
        // changed skill level takes effect at once.
        if (owner && !owner->IsDead() && hero && hero == owner->getHero() && passive.status)
            AddPassiveEffect(*passive.status, hero->GetSkillLevel(passive.slot), ability, flat, perTenThousand);
    }
    // Bonds have no owner to check and count as long as they are in the list.
    for (const _tagRES_XIANYUAN* bond : m_bonds) {
        if (static_cast<Ability>(bond->ability) != ability) continue;
        const auto type = static_cast<eRES_DATA_TYPE>(bond->dataType);
        if (type == eRES_DATA_TYPE::Flat) flat = Sum32(flat, bond->value);
        if (type == eRES_DATA_TYPE::PerTenThousand) perTenThousand = Sum32(perTenThousand, bond->value);
    }
}

// Appends without looking for duplicates, so adding the same passives twice doubles their effect.
void MoveObject::AddPassiveInfo(const std::vector<_tagPASSIVE_INFO>& passives) {
    m_passives.insert(m_passives.end(), passives.begin(), passives.end());
}

uint32_t MoveObject::WithAbilities(uint32_t base, eABILITY_TYPE up, eABILITY_TYPE down) const {
    const AbilityTotal raised = GetAbilityTotal(up);
    const AbilityTotal lowered = GetAbilityTotal(down);
    // Raising and lowering shares are offset before they are applied. A base of 1000 with 3000 up
    // and 1000 down gains 200, and flat parts of 50 and 20 then make it 1230. A sum below zero
    // ends as 0. The 64-bit share also makes the product below 64 bits wide.
    const int64_t share = Difference32(raised.perTenThousand, lowered.perTenThousand);
    return ClampAmount(base + base * share / kWholeShare + raised.flat - lowered.flat);
}

// The steps build on each other: for an enemy of 1000 HP, an hpFactor of 15000 gives 1500, and a
// boss's fifth then makes 1800. The scripted share and the raise for fights between players come
// last and apply to both camps.
uint32_t MoveObject::GetMaxHP() const {
    if (!m_hero) return 1;
    uint32_t hp = WithAbilities(m_hero->GetHP(&m_buffers, this), Ability::MaxHPUp, Ability::MaxHPDown);
    if (m_camp == eCampType::Enemy) {
        const _tagRES_FIGHT* fight = Scene::singleton()->GetEnemyFightRow();
        if (fight && fight->hpFactor != 0) hp = ScaleAmount(hp, fight->hpFactor);
        if (EnmyBoss()) hp = AddFifth(hp);
    }
    hp = ScaleIfScripted(*this, std::max(hp, 1u), kOwnHP, kEnemyHP);
    // The scripted share can bring the amount down to 0, so the minimum of 1 is applied again.
    return std::max(HasRaisedHP(GetSceneType()) ? AddFifth(hp) : hp, 1u);
}

// Gives 0 without a hero or skill, and for skills that are neither physical, magic nor healing.
// For the others the attack is at least 1 before the scripted share.
uint32_t MoveObject::GetAttack(const _tagRES_HERO_SKILL* skill) const {
    if (!m_hero || !skill) return 0;
    uint32_t attack = 0;
    if (AttackTypeOf(*skill) == AttackType::Physical) {
        attack = WithAbilities(m_hero->GetPhyAttack(&m_buffers, this), Ability::PhysicalAttackUp,
                               Ability::PhysicalAttackDown);
    } else if (UsesMagic(*skill)) {
        attack =
            WithAbilities(m_hero->GetMagAttack(&m_buffers, this), Ability::MagicAttackUp, Ability::MagicAttackDown);
    } else {
        return 0;
    }
    return ScaleIfScripted(*this, std::max(attack, 1u), kOwnAttack, kEnemyAttack);
}

uint16_t MoveObject::GetPhysicalDefense() const {
    if (!m_hero) return 0;
    return static_cast<uint16_t>(WithAbilities(m_hero->GetPhysicalDefense(&m_buffers, this), Ability::PhysicalDefenseUp,
                                               Ability::PhysicalDefenseDown));
}

uint16_t MoveObject::GetMagicDefense() const {
    if (!m_hero) return 0;
    return static_cast<uint16_t>(
        WithAbilities(m_hero->GetMagicDefense(&m_buffers, this), Ability::MagicDefenseUp, Ability::MagicDefenseDown));
}

uint16_t MoveObject::GetCritRatio(uint32_t skillId) const {
    const auto* skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(skillId);
    if (!m_hero || !skill) return 0;
    uint32_t ratio = 0;
    if (AttackTypeOf(*skill) == AttackType::Physical) {
        ratio = WithAbilities(m_hero->GetPhyCritRatio(&m_buffers, this), Ability::PhysicalCritUp,
                              Ability::PhysicalCritDown);
    } else if (UsesMagic(*skill)) {
        ratio = WithAbilities(m_hero->GetMagCritRatio(), Ability::MagicCritUp, Ability::MagicCritDown);
    } else {
        return 0;
    }
    // At least 1 for a skill that can be critical, while 0 is kept for the cases above that have
    // no ratio.
    return static_cast<uint16_t>(std::max(ratio, 1u));
}

uint16_t MoveObject::GetDodgeRatio() const {
    return m_hero ? m_hero->GetDodgeRatio(&m_buffers) : 0;
}

uint16_t MoveObject::GetTargetRatio() const {
    return m_hero ? m_hero->GetTargetRatio(&m_buffers) : 0;
}

uint8_t MoveObject::GetStarLevel() const {
    return m_hero ? m_hero->GetStarLevel() : 0;
}

int32_t MoveObject::GetAddValue(eHERO_ADDVAL_TYPE type) const {
    return m_hero ? Sum32(m_hero->GetHeroAddVal(type, &m_buffers), m_hero->GetItemAddVal(type)) : 0;
}

uint32_t MoveObject::GetSkillID(size_t slot) const {
    return m_hero ? m_hero->GetSkillTypeCode(slot) : 0;
}

bool MoveObject::IsAngerSkill(uint32_t skillId) const {
    // An empty slot or a unit without a hero also reads as 0, so without the first test skill 0
    // would pass for the anger skill.
    return skillId != 0 && skillId == GetSkillID(kAngerSkillSlot);
}

uint32_t MoveObject::GetAttackSkillID() {
    // Each call counts as a round, so call this once for each attack. The first call after Init is
    // round 1.
    ++m_attackRounds;
    for (size_t slot = kFirstTurnSkillSlot; m_hero && slot < kSkillSlots; ++slot) {
        if (!FiresInRound(ParserManager::singleton()->Get_RES_HERO_SKILL_Data(GetSkillID(slot)), m_attackRounds))
            continue;
        if (!HasStatus(Ability::Silence) && m_hero->GetSkillOpenState(slot)) return GetSkillID(slot);
        // The first slot whose round has come decides alone. If it is silenced or not open, the
        // unit makes a normal attack, even if a later slot would fire in the same round.
        break;
    }
    return GetSkillID(kNormalAttackSlot);
}
