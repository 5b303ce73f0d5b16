// A hero's computed numbers. The server computes the same, so every step keeps its type, order and truncation.
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroFormulas.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arithmetic.h"
#include "Model/Status/StatusManager.h"

namespace {

using Ability = eABILITY_TYPE;
using Add = eHERO_ADDVAL_TYPE;
using Base = eHERO_BASE_PROPERTY;
using Property = eHERO_PROPERTY_TYPE;

// These numbers are compared with attackType in the skill table and decide whom a passive skill
// affects.
enum SkillKind : uint32_t { kPassiveForSelf = 11, kPassiveForOwnTeam = 12, kPassiveForEnemyTeam = 13 };

// The same factor stands as a float in the hit point formula. GetHP multiplies in integers with
// this one while GetAttributeValue goes through the formula, so the two must change together.
constexpr int32_t kHPPerForce = 18;
// Returned by several of the 16-bit getters for a hero without a table row. The attack getters
// return 1 in that case, and hit points and physical defense return 0.
constexpr uint16_t kValueWithoutRow = 100;

// A change in two parts, a fixed amount and a share of the value; a share of 500 means five
// percent.
struct Effect {
    int32_t flat = 0;
    int32_t share = 0;  // per ten thousand
};

// None in either place means that no ability moves the value in that direction.
struct AbilityPair {
    Ability raises = Ability::None;
    Ability lowers = Ability::None;
};

AbilityPair AbilitiesOf(Base property) {
    switch (property) {
    case Base::Force: return {Ability::ForceUp, Ability::ForceDown};
    case Base::Magic: return {Ability::MagicUp, Ability::MagicDown};
    case Base::Skill: return {Ability::SkillUp, Ability::SkillDown};
    }
    return {};
}

AbilityPair AbilitiesOf(Add type) {
    switch (type) {
    case Add::IgnorePhysicalDefense: return {Ability::IgnorePhysicalDefenseUp, Ability::IgnorePhysicalDefenseDown};
    case Add::IgnoreMagicDefense: return {Ability::IgnoreMagicDefenseUp, Ability::IgnoreMagicDefenseDown};
    case Add::Treatment: return {Ability::TreatmentUp, Ability::TreatmentDown};
    case Add::HPRestore: return {Ability::HPRestoreUp, Ability::HPRestoreDown};
    case Add::AngerRestore: return {Ability::AngerRestoreUp, Ability::AngerRestoreDown};
    case Add::HPDrain: return {Ability::HPDrainUp, Ability::HPDrainDown};
    case Add::Dodge: return {Ability::DodgeUp, Ability::DodgeDown};
    case Add::Hit: return {Ability::HitUp, Ability::None};
    // Add values not listed here have no abilities, so passives and buffers leave them as stored.
    default: return {};
    }
}

// The cast relies on both enums giving force, magic and skill the same numbers.
Add AddTypeOf(Base property) {
    return AddTypeFromPropertyType(static_cast<Property>(property));
}

float Real(int32_t value) {
    return static_cast<float>(value);
}

// Keeps the value modulo 65536, so 70000 becomes 4464 and -1 becomes 65535. Several getters depend
// on this wrap at intermediate steps, not just on the final result.
uint16_t Low16(int32_t value) {
    return static_cast<uint16_t>(value);
}

// Reads the low 16 bits as a signed number, so 40000 becomes -25536.
int16_t Signed16(int32_t value) {
    return static_cast<int16_t>(value);
}

// The fraction is dropped after each addition and not once at the end: adding 0.6 twice to 1
// leaves 1, where a single sum of 2.2 would give 2. Merging calls would therefore change results.
void Accumulate(int32_t& sum, float amount) {
    sum = Truncate(Real(sum) + amount);
}

// `sign` is 1 to add the status's values for the ability and -1 to take them away.
void AccumulateStatus(Effect& effect, const _tagRES_STATUS& status, Ability ability, float sign = 1.0f) {
    // Without this return, None would be passed on to the status as if it were an ability number.
    if (ability == Ability::None) return;
    const auto value = [&](eRES_DATA_TYPE type) {
        return status.GetAblityValueByType(static_cast<int>(ability), static_cast<int>(type));
    };
    Accumulate(effect.flat, sign * value(eRES_DATA_TYPE::Flat));
    Accumulate(effect.share, sign * value(eRES_DATA_TYPE::PerTenThousand));
}

// The hero's own passives go in first and the team's are added on top, the latter only for a hero
// that has a battle unit. The order matters because the sums are truncated along the way.
Effect PassiveEffect(const Hero& hero, const BattleUnit* unit, Ability ability) {
    Effect effect;
    if (ability == Ability::None) return effect;
    hero.GetPassiveSkillEffectValue(ability, effect.flat, effect.share);
    if (unit) unit->GetTeamPassiveSkillEffectValue(ability, effect.flat, effect.share);
    return effect;
}

// The share is applied before the flat amount, and the lowering share works on the raised value.
// Starting from 1000 with 50 percent and 50 up, then 50 percent and 20 down, the value goes 1500,
// 1550, 775, 755.
int32_t RaiseThenLower(int32_t value, Effect up, Effect down) {
    value = Sum32(Truncate(Real(value) + ShareOf(value, up.share)), up.flat);
    return Difference32(Truncate(Real(value) - ShareOf(value, down.share)), down.flat);
}

// The computer's own armies, and everyone in the scripted first battles, grow twice as fast.
bool GrowsDouble(const BattleUnit& unit) {
    using enum eSceneType;
    const eSceneType scene = unit.GetSceneType();
    // Tested before the camp, because in these scenes both sides grow twice as fast.
    if (IsNewbieScene(scene)) return true;
    return unit.getObjCamp() == eCampType::Enemy &&
           (scene == Campaign || scene == Peach || scene == Tower || scene == FriendCopy);
}

// The plain value applies at level 0. An attribute of 30 with 4 per level gives 50 at level 5.
int32_t ValueAtLevel(const _tagRES_ITEM_TYPE::Attribute& attribute, uint8_t level) {
    return Sum32(attribute.value, attribute.valuePerLevel * level);
}

// These statuses belong to the player and not to a battle, so the getters apply them whether or
// not a unit is given.
const StatusManager& RoleStatuses() {
    return *Player::singleton()->GetStatusManager();
}

// Anything that reads as negative in 16 bits becomes 0, which makes 32767 the highest possible
// result.
uint16_t NonNegative16(int32_t value) {
    return static_cast<uint16_t>(std::max<int16_t>(Signed16(value), 0));
}

}  // namespace

// Adds one passive's contribution to the totals that the caller passes in, so they must be
// initialised beforehand. Only the status's first effect decides whether the ability matches, and
// only that effect grows with skill level. A flat value of 20 with 5 per level adds 35 at level 3.
void AddPassiveEffect(const _tagRES_STATUS& status, uint32_t skillLevel, eABILITY_TYPE ability, int32_t& flat,
                      int32_t& perTenThousand) {
    const auto& first = status.effects[0];
    if (Truncate(first.ability) != static_cast<int32_t>(ability)) return;
    Effect effect{flat, perTenThousand};
    AccumulateStatus(effect, status, ability);
    // The growth follows the first effect's data type; any type other than flat goes to the share.
    const bool growsFlat = Truncate(first.dataType) == static_cast<int32_t>(eRES_DATA_TYPE::Flat);
    Accumulate(growsFlat ? effect.flat : effect.share, first.valuePerLevel * static_cast<float>(skillLevel));
    flat = effect.flat;
    perTenThousand = effect.share;
}

// Yields the status behind a passive skill, or null when the hero has no row, the slot is not
// open, the skill has no row or its kind is not wanted. A caller interested in just one kind
// passes it twice.
const _tagRES_STATUS* Hero::PassiveStatus(size_t slot, uint32_t kind, uint32_t otherKind) const {
    if (!m_row || !GetSkillOpenState(slot)) return nullptr;
    const ParserManager* tables = ParserManager::singleton();
    const auto* skill = tables->Get_RES_HERO_SKILL_Data(m_row->skillIds[slot]);
    if (!skill || (skill->attackType != kind && skill->attackType != otherKind)) return nullptr;
    return tables->Get_RES_STATUS_Data(skill->targetStatusId);
}

// Adds to the two totals without clearing them. Passives aimed at the enemy team are left out,
// since they do not change this hero.
void Hero::GetPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const {
    for (size_t slot = 0; slot < kSkillSlots; ++slot) {
        if (const auto* status = PassiveStatus(slot, kPassiveForSelf, kPassiveForOwnTeam))
            AddPassiveEffect(*status, GetSkillLevel(slot), ability, flat, perTenThousand);
    }
}

std::vector<_tagPASSIVE_INFO> Hero::GetTeamPassiveSkillList(uint32_t skillKind, BattleUnit* unit) {
    std::vector<_tagPASSIVE_INFO> passives;
    // Without a unit the loop does not start and the list stays empty.
    for (uint8_t slot = 0; unit && slot < kSkillSlots; ++slot) {
        if (const auto* status = PassiveStatus(slot, skillKind, skillKind))
            passives.push_back({status, this, unit, slot});
    }
    return passives;
}

std::vector<_tagPASSIVE_INFO> Hero::GetSelfTeamPassiveSkillList(BattleUnit* unit) {
    return GetTeamPassiveSkillList(kPassiveForOwnTeam, unit);
}

std::vector<_tagPASSIVE_INFO> Hero::GetEnemyTeamPassiveSkillList(BattleUnit* unit) {
    return GetTeamPassiveSkillList(kPassiveForEnemyTeam, unit);
}

// Growth per level: the row's figure is scaled by the star factor and then brought back from fixed
// point. An unknown property or a missing row gives no growth.
float Hero::GetMature(eHERO_BASE_PROPERTY property) const {
    const auto index = static_cast<size_t>(property);
    if (!m_row || index >= kBasePropertyCount) return 0.0f;
    return static_cast<float>(m_row->growths[index]) * StarFactor() / kFixedPointOne;
}

// Builds a base property in stages: row value plus growth by level, then passives, then buffers.
// Without a unit the passives are skipped, the hero's own included.
int32_t Hero::GetPropertyVal(eHERO_BASE_PROPERTY property, const BufferSlots* buffers, const BattleUnit* unit) const {
    const auto index = static_cast<size_t>(property);
    const float base = m_row && index < kBasePropertyCount ? static_cast<float>(m_row->baseProperties[index]) : 0.0f;
    const float growth = GetMature(property) * static_cast<float>(GetLevel());
    // Only the growth is doubled, not the row value. With a base of 20, growth of 2.5 and level 10
    // the result is 45, or 70 for a unit that grows double. Truncation happens once, after the
    // sum.
    int32_t value = Truncate(base + growth * (unit && GrowsDouble(*unit) ? 2.0f : 1.0f));

    const auto [raises, lowers] = AbilitiesOf(property);
    if (unit) value = RaiseThenLower(value, PassiveEffect(*this, unit, raises), PassiveEffect(*this, unit, lowers));
    if (buffers) {
        // Each buffer is applied to the result of the one before, so shares compound and slot
        // order can matter. Two buffers of 50 percent take 100 to 150 and then 225.
        for (const _tagBUFFER_INFO& buffer : *buffers) {
            if (!buffer.Counts()) continue;
            Effect up, down;
            AccumulateStatus(up, *buffer.status, raises);
            AccumulateStatus(down, *buffer.status, lowers);
            value = RaiseThenLower(value, up, down);
        }
    }
    return std::max(value, 0);
}

// Combines the stored bonus with passives, buffers and the faction's skills. Here all changes are
// first gathered into one effect and applied once, so two buffers of 50 percent take 100 to 200,
// unlike in GetPropertyVal.
int32_t Hero::GetHeroAddVal(eHERO_ADDVAL_TYPE type, const BufferSlots* buffers, const BattleUnit* unit) const {
    Effect effect;
    // Passives hang on the buffers as well: with null buffers neither counts, even when a unit is
    // given.
    if (buffers) {
        const auto [raises, lowers] = AbilitiesOf(type);
        const Effect up = PassiveEffect(*this, unit, raises);
        const Effect down = PassiveEffect(*this, unit, lowers);
        effect = {Difference32(up.flat, down.flat), Difference32(up.share, down.share)};
        for (const _tagBUFFER_INFO& buffer : *buffers) {
            if (!buffer.Counts()) continue;
            AccumulateStatus(effect, *buffer.status, raises);
            AccumulateStatus(effect, *buffer.status, lowers, -1.0f);
        }
    }
    // The flat part goes in before the share and is scaled with it. A stored 200 with 30 flat and
    // a share of 5000 gives 230 and then 345.
    const int32_t sum = Sum32(StoredAddVal(type), effect.flat);
    int32_t value = Truncate(Real(sum) + ShareOf(sum, effect.share));
    // The player's faction bonus goes to heroes outside battle and to the own camp, never to an
    // opposing unit. It is added after the share and so is not scaled by it.
    if (!unit || unit->getObjCamp() == eCampType::Own)
        value = Sum32(value, Player::singleton()->GetFactionSkillAddVal(type));
    return std::max(value, 0);
}

int32_t Hero::GetItemAddVal(eHERO_ADDVAL_TYPE type) const {
    int32_t sum = 0;
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
        const uint32_t itemId = GetItemEquiped(slot);
        const auto* item = itemId != 0 ? ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId) : nullptr;
        if (!item) continue;
        for (const auto& attribute : item->attributes) {
            // The level belongs to the slot and not to the item id, and attributes of the same
            // type add up over all slots.
            if (static_cast<Add>(attribute.type) == type) sum = Sum32(sum, ValueAtLevel(attribute, GetItemLvl(slot)));
        }
    }
    return sum;
}

// Passes neither buffers nor a unit, so this part of a property stays the same during a battle
// whatever buffers are active.
int32_t Hero::Bonus(eHERO_ADDVAL_TYPE type) const {
    return Sum32(GetHeroAddVal(type), GetItemAddVal(type));
}

// Buffers reach only the property value. The add value gets null for them, which keeps passives
// out of it too, but it still needs the unit to decide on the faction bonus.
int32_t Hero::CombatTotal(eHERO_BASE_PROPERTY property, const BufferSlots* buffers, const BattleUnit* unit) const {
    const Add type = AddTypeOf(property);
    return Sum32(GetPropertyVal(property, buffers, unit), GetHeroAddVal(type, nullptr, unit), GetItemAddVal(type));
}

uint32_t Hero::GetHP(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return 0;
    // Stays in integers throughout, without the float formula. A row value of 500, a bonus of 100
    // and a force total of 40 give 500 + 100 + 720 = 1320, and the status change is then worked
    // out from that sum and added.
    const auto hp = static_cast<uint32_t>(
        Sum32(m_row->hp, Bonus(Add::HP), Product32(kHPPerForce, CombatTotal(Base::Force, buffers, unit))));
    return hp + RoleStatuses().AffectHP(hp);
}

uint16_t Hero::GetPhyAttack(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return 1;
    const Base main = GetMainPropertyType();
    const Add mainAdd = AddTypeOf(main);
    // The column is read as a signed 16-bit number, so a stored 65526 counts as -10.
    const int32_t base = Sum32(static_cast<int16_t>(m_row->physicalAttack), Bonus(Add::PhysicalAttack));
    // Each of the three parts is cut to 16 bits before they are added. Their sum is at most
    // 196605, which a float still holds exactly.
    const float growth = Real(Low16(GetPropertyVal(main, buffers, unit)) + Low16(GetItemAddVal(mainAdd)) +
                              Low16(GetHeroAddVal(mainAdd, nullptr, unit)));
    const uint16_t attack =
        Low16(Truncate(CalculateProperty(Property::PhysicalAttack, Real(base), {growth, growth, growth}, main)));
    return Low16(Sum32(attack, RoleStatuses().AffectPhyAttackPower(attack)));
}

uint16_t Hero::GetMagAttack(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return 1;
    const uint16_t base = Low16(Sum32(m_row->magicAttack, Bonus(Add::MagicAttack)));
    // The item and hero bonuses are cut to 16 bits but the property value is not, in contrast to
    // physical attack, where all three are.
    const int32_t growth = Sum32(Low16(GetItemAddVal(Add::Magic)), Low16(GetHeroAddVal(Add::Magic, nullptr, unit)),
                                 GetPropertyVal(Base::Magic, buffers, unit));
    const uint16_t attack =
        Low16(Truncate(CalculateProperty(Property::MagicAttack, base, {.magic = Real(growth)}, GetMainPropertyType())));
    return Low16(Sum32(attack, RoleStatuses().AffectMagAttackPower(attack)));
}

uint16_t Hero::GetPhysicalDefense(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return 0;
    // The signed type lets bonuses push the base below zero before force and skill are added.
    const int16_t base = Signed16(Sum32(m_row->physicalDefense, Bonus(Add::PhysicalDefense)));
    const BaseProperties totals{.force = Real(CombatTotal(Base::Force, buffers, unit)),
                                .skill = Real(CombatTotal(Base::Skill, buffers, unit))};
    const uint16_t defense =
        Low16(Truncate(CalculateProperty(Property::PhysicalDefense, base, totals, GetMainPropertyType())));
    // A negative total survives the unsigned type: -5 is carried as 65531 and, with no status
    // change, read back as -5 and returned as 0.
    return NonNegative16(Sum32(defense, RoleStatuses().AffectPhysicalDefense(defense)));
}

uint16_t Hero::GetMagicDefense(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return kValueWithoutRow;
    const int16_t base = Signed16(Sum32(m_row->magicDefense, Bonus(Add::MagicDefense)));
    const BaseProperties totals{.magic = Real(CombatTotal(Base::Magic, buffers, unit))};
    const uint16_t defense =
        Low16(Truncate(CalculateProperty(Property::MagicDefense, base, totals, GetMainPropertyType())));
    return NonNegative16(Sum32(defense, RoleStatuses().AffectMagicDefense(defense)));
}

// Works like the defenses but with an unsigned base, and the player's statuses have no part in it.
uint16_t Hero::GetPhyCritRatio(const BufferSlots* buffers, const BattleUnit* unit) const {
    if (!m_row) return kValueWithoutRow;
    const uint16_t base = Low16(Sum32(m_row->physicalCrit, Bonus(Add::PhysicalCrit)));
    const BaseProperties totals{.skill = Real(CombatTotal(Base::Skill, buffers, unit))};
    return Low16(Truncate(CalculateProperty(Property::PhysicalCrit, base, totals, GetMainPropertyType())));
}

uint16_t Hero::GetMagCritRatio() const {
    return m_row ? Low16(Sum32(m_row->magicCrit, Bonus(Add::MagicCrit))) : kValueWithoutRow;
}

// No unit is passed, so the team's passives never count here, and the hero's own count only when
// buffers are given. The faction bonus is included. GetTargetRatio follows the same rules.
uint16_t Hero::GetDodgeRatio(const BufferSlots* buffers) const {
    return m_row ? Low16(Sum32(GetHeroAddVal(Add::Dodge, buffers), GetItemAddVal(Add::Dodge))) : kValueWithoutRow;
}

uint16_t Hero::GetTargetRatio(const BufferSlots* buffers) const {
    return m_row ? Low16(Sum32(GetHeroAddVal(Add::Hit, buffers), GetItemAddVal(Add::Hit))) : kValueWithoutRow;
}

uint16_t Hero::GetHPRestore(const _tagRES_HERO_SKILL& skill) const {
    if (!m_row) return kValueWithoutRow;
    // Uses the attack without buffers or unit, so magic buffers from a battle do not strengthen
    // the healing.
    const float fromAttack = Real(GetMagAttack()) * static_cast<float>(skill.damageFactor) / kFixedPointOne;
    const float fromLevel = static_cast<float>(skill.healPerLevel) * Real(GetSkillLevelByID(skill.id));
    // The treatment bonus scales both parts together: a bonus equal to kFixedPointOne doubles the
    // healing, and one of 0 leaves it as it is.
    return Low16(Truncate((fromAttack + fromLevel) * (Real(Bonus(Add::Treatment)) / kFixedPointOne + 1.0f)));
}

// Computes a property without battle effects and without adding item attributes. Each base total
// also takes in the bonus for all base properties: force 50 with 10 of its own and 5 for all makes
// 65, which turns an initial 500 hit points into 500 + 18 * 65 = 1670 before the hit point bonus.
float Hero::GetAttributeValue(eHERO_PROPERTY_TYPE type) const {
    const auto total = [this](Base property) {
        return Real(Sum32(GetPropertyVal(property), GetHeroAddVal(AddTypeOf(property)), GetHeroAddVal(Add::AllBase)));
    };
    const BaseProperties totals{total(Base::Force), total(Base::Magic), total(Base::Skill)};
    const float value = CalculateProperty(type, GetHeroPropertyInitVal(type, GetID()), totals, GetMainPropertyType());

    const Add fedBy = AddTypeFromPropertyType(type);
    // Force, magic and skill already contain their add value in the totals, and adding it again
    // would count it twice. The comparison needs those three to be the first in the enum.
    const bool inTotals = type <= Property::Skill;
    return inTotals || fedBy == Add::None ? value : value + Real(GetHeroAddVal(fedBy));
}

float Hero::GetAttributeChange(eHERO_PROPERTY_TYPE type, float force, float magic, float skill) const {
    return CalculatePropertyChange(type, GetHeroPropertyInitVal(type, GetID()), {force, magic, skill},
                                   GetMainPropertyType());
}

// Lists what an item would give at the slot's present level, without subtracting the item worn
// there. An unknown item returns false and leaves `changes` untouched; otherwise its old content
// is replaced.
bool Hero::GetPropChangeByItem(PropertyChanges& changes, eEQUIP_POS_INDEX slot, uint32_t itemId) const {
    const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
    if (!item) return false;
    const uint8_t level = GetItemLvl(slot);

    // These three entries stay first and in this order, since the sums are read back by index
    // below. They remain in the list even when they are 0.
    changes = {{Add::Force, 0}, {Add::Magic, 0}, {Add::Skill, 0}};
    for (const auto& attribute : item->attributes) {
        const auto type = static_cast<Add>(attribute.type);
        for (auto& [baseType, sum] : changes) {
            // A bonus for all base properties goes into each of the three sums, so 10 for all and
            // 5 for force give 15, 10 and 10.
            if (type == Add::AllBase || type == baseType) sum = Sum32(sum, ValueAtLevel(attribute, level));
        }
    }

    const BaseProperties gained{Real(changes[0].second), Real(changes[1].second), Real(changes[2].second)};
    // A second pass is needed because the derived values depend on the finished base sums,
    // wherever the attributes stand in the item's row.
    for (const auto& attribute : item->attributes) {
        const auto type = static_cast<Add>(attribute.type);
        if (type <= Add::Skill || attribute.type >= kAddValueCount) continue;
        const float derived =
            GetAttributeChange(PropertyTypeFromAddType(type), gained.force, gained.magic, gained.skill);
        // The item's own value and the effect of its base properties are joined: 100 hit points
        // and 10 force give 100 + 180 = 280. A derived property that the item does not list gets
        // no entry, even if its force, magic or skill would raise it.
        changes.emplace_back(type, Truncate(Real(ValueAtLevel(attribute, level)) + derived));
    }
    return true;
}
