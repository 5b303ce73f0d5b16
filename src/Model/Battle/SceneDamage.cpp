// The damage formula and its special rules.
#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"

namespace {

// Scales defense against attack in the divisor of CaculateDamage, so a defense of one tenth of the
// attack halves the base damage.
constexpr uint64_t kDefenseWeight = 10;
constexpr eHERO_QUALITY kLastQualityWithoutElements = 10;
constexpr float kOvercomingBonus = 0.2f;
// The affinity lead that adds the whole damage once more. A lead of 150 adds half of it.
constexpr float kAffinityPerDoubling = 300.0f;

bool HasElements(const MoveObject& unit) {
    return unit.getHero() && unit.getHero()->GetQuality() > kLastQualityWithoutElements;
}

// Applies the element bonus first and the affinity lead to the raised number, so the two multiply.
// With 1000 damage, overcoming gives 1200, and a lead of 150 then adds 600 for 1800. A missing
// table row for either unit leaves the damage as it came.
uint32_t WithElements(uint32_t damage, const MoveObject& attacker, const MoveObject& target) {
    if (!HasElements(attacker)) return damage;
    const ParserManager& tables = *ParserManager::singleton();
    const auto* own = tables.Get_RES_WUXING_HERO_Data(attacker.getMoveObjID());
    const auto* other = tables.Get_RES_WUXING_HERO_Data(target.getMoveObjID());
    const auto* element = own ? tables.Get_RES_WUXING_TYPE_Data(own->element) : nullptr;
    if (!other || !element) return damage;

    const auto raise = [&damage](float gain) { damage = TruncateAmount(static_cast<float>(damage) + gain); };
    // A target without elements counts as overcome, whatever its row says.
    if (other->element == element->overcomes || !HasElements(target)) {
        raise(static_cast<float>(damage) * kOvercomingBonus);
    } else if (other->element == element->overcomeBy) {
        // An attacker whose element is overcome loses its affinity bonus too, but is not otherwise
        // punished.
        return damage;
    }
    // An element of 0 wraps to a huge index, which the bound check rejects.
    if (const size_t index = own->element - 1; index < std::size(own->affinities)) {
        // The lead is signed: a target with more affinity than the attacker lowers the damage.
        const int64_t lead = int64_t{own->affinities[index]} - (HasElements(target) ? other->affinities[index] : 0);
        raise(static_cast<float>(damage) * static_cast<float>(lead) / kAffinityPerDoubling);
    }
    return damage;
}

uint32_t DefenseAgainst(const MoveObject& attacker, const MoveObject& target, const _tagRES_HERO_SKILL& skill) {
    using enum eHERO_ADDVAL_TYPE;
    const bool physical = AttackTypeOf(skill) == AttackType::Physical;
    // Every attack type other than Physical is measured against magic defense.
    const int64_t defense = physical ? target.GetPhysicalDefense() : target.GetMagicDefense();
    return ClampAmount(defense -
                       std::max(attacker.GetAddValue(physical ? IgnorePhysicalDefense : IgnoreMagicDefense), 0));
}

bool IsHarmlessInTower(TowerCheckpoint checkpoint, const MoveObject& attacker, const _tagRES_HERO_SKILL& skill) {
    // This checkpoint binds front row heroes of both camps, while the other two bind only the
    // player's own.
    if (checkpoint == TowerCheckpoint::RangedOnly)
        return attacker.getHero() && attacker.getHero()->GetStandPostionType() == eHeroPostion::Front;
    if (attacker.getObjCamp() != eCampType::Own) return false;
    const bool physical = AttackTypeOf(skill) == AttackType::Physical;
    return checkpoint == (physical ? TowerCheckpoint::MagicOnly : TowerCheckpoint::PhysicalOnly);
}

}  // namespace

uint32_t Scene::CaculateDamage(const MoveObject* attacker, const MoveObject* target, const _tagRES_HERO_SKILL* skill) {
    if (!attacker || !target || !skill || target->HasStatus(eABILITY_TYPE::Invulnerable)) return 0;
    const uint64_t attack = attacker->GetAttack(skill);
    const uint64_t divisor = attack + kDefenseWeight * DefenseAgainst(*attacker, *target, *skill);
    // With attack 1000 and defense 100 this is 1000000 / 2000 = 500. The divisor is never below
    // the attack, so the quotient fits back into 32 bits if the attack did; the floor of 1 covers
    // attack and defense both being 0.
    const auto base = static_cast<uint32_t>(attack * attack / std::max<uint64_t>(divisor, 1));

    const int64_t level = attacker->getHero() ? attacker->getHero()->GetSkillLevelByID(skill->id) : 0;
    // The cast to a signed number lets a skill lose damage per level.
    const int64_t growth = static_cast<int32_t>(skill->damagePerLevel) * level;
    const uint32_t damage = std::max(ClampAmount(ScaleAmount(base, skill->damageFactor) + growth), 1u);
    return AttackTypeOf(*skill) == AttackType::Heal ? damage : WithElements(damage, *attacker, *target);
}

bool Scene::IsMustCrit(uint32_t skillId, const MoveObject* attacker, const MoveObject* target) {
    if (!attacker || !target || !IsOnField(*attacker) || !IsOnField(*target)) return false;
    const bool facesRight = attacker->getMoveObjectView()->getLeftDir();
    if (target->getMoveObjectView()->getLeftDir() != facesRight) return false;
    // A backstab needs both units facing the same way with the attacker behind or level. Facing
    // right at x 200 against a target at 260, the lead is -60 and passes.
    const float lead = attacker->GetPosition().x - target->GetPosition().x;
    if (facesRight ? lead > 0 : lead < 0) return false;

    const ParserManager& tables = *ParserManager::singleton();
    const auto* skill = tables.Get_RES_HERO_SKILL_Data(skillId);
    const auto* status = skill ? tables.Get_RES_STATUS_Data(skill->selfStatusId) : nullptr;
    return status && AbilityOf(status->effects[0]) == eABILITY_TYPE::Backstab;
}

uint32_t Scene::FixDamageInTowerFightScene(const MoveObject& attacker, const _tagRES_HERO_SKILL& skill,
                                           uint32_t damage) const {
    if (getSceneType() != eSceneType::Tower) return damage;
    return IsHarmlessInTower(m_choices.towerCheckpoint, attacker, skill) ? 0 : damage;
}
