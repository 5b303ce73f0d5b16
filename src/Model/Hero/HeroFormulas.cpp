/*
 * Works out a hero's properties from an initial value and the three base properties. One table
 * ties each property to the add value that feeds it and to its formula, and the lookups in both
 * directions go through that table. Initial values come from the hero's table row, apart from
 * anger, which is a constant. The functions keep no state, so callers decide which bonuses are
 * already part of the base properties they pass in.
 */
#include "Model/Hero/HeroFormulas.h"

#include "Data/ParserManager.h"
#include "Model/Lookup.h"

namespace {

using Property = eHERO_PROPERTY_TYPE;
using Add = eHERO_ADDVAL_TYPE;
using Main = eHERO_BASE_PROPERTY;

constexpr float kFullAnger = 1000.0f;

// The initial value is ignored here and in the two functions below, because the base property
// passed in is already the full figure.
float calFunc_HERO_PROPERTY_FORCE(float, const BaseProperties& base, Main) {
    return base.force;
}

float calFunc_HERO_PROPERTY_MAGIC(float, const BaseProperties& base, Main) {
    return base.magic;
}

float calFunc_HERO_PROPERTY_SKILL(float, const BaseProperties& base, Main) {
    return base.skill;
}

float calFunc_HERO_PROPERTY_HP(float initial, const BaseProperties& base, Main) {
    return initial + 18.0f * base.force;
}

// The hero's main property picks both the source and the factor. From an initial 50 and a main
// property of 100, a skill hero gets 50 + 140 = 190, while a force or magic hero gets 50 + 120 =
// 170.
float calFunc_HERO_PROPERTY_PHYATC(float initial, const BaseProperties& base, Main main) {
    if (main == Main::Skill) return initial + 1.4f * base.skill;
    return initial + 1.2f * (main == Main::Force ? base.force : base.magic);
}

float calFunc_HERO_PROPERTY_MGCATC(float initial, const BaseProperties& base, Main) {
    return initial + 2.4f * base.magic;
}

// Force counts twice as much as skill: an initial 30 with force 100 and skill 50 gives 30 + 20 + 5
// = 55.
float calFunc_HERO_PROPERTY_PHYDFNC(float initial, const BaseProperties& base, Main) {
    return initial + 0.2f * base.force + 0.1f * base.skill;
}

float calFunc_HERO_PROPERTY_MGCDFNC(float initial, const BaseProperties& base, Main) {
    return initial + 0.1f * base.magic;
}

float calFunc_HERO_PROPERTY_PHYCRIT(float initial, const BaseProperties& base, Main) {
    return initial + 0.4f * base.skill;
}

float InitialValueOnly(float initial, const BaseProperties&, Main) {
    return initial;
}

struct Formula {
    Property type;
    Add fedBy;
    float (*calculate)(float initial, const BaseProperties& base, Main main);
};

// In property order.
constexpr Formula s_CALFUNLIST[kPropertyCount] = {
    {Property::Force, Add::Force, calFunc_HERO_PROPERTY_FORCE},
    {Property::Magic, Add::Magic, calFunc_HERO_PROPERTY_MAGIC},
    {Property::Skill, Add::Skill, calFunc_HERO_PROPERTY_SKILL},
    {Property::HP, Add::HP, calFunc_HERO_PROPERTY_HP},
    {Property::Anger, Add::None, InitialValueOnly},
    {Property::PhysicalAttack, Add::PhysicalAttack, calFunc_HERO_PROPERTY_PHYATC},
    {Property::MagicAttack, Add::MagicAttack, calFunc_HERO_PROPERTY_MGCATC},
    {Property::PhysicalDefense, Add::PhysicalDefense, calFunc_HERO_PROPERTY_PHYDFNC},
    {Property::MagicDefense, Add::MagicDefense, calFunc_HERO_PROPERTY_MGCDFNC},
    {Property::PhysicalCrit, Add::PhysicalCrit, calFunc_HERO_PROPERTY_PHYCRIT},
    {Property::MagicCrit, Add::MagicCrit, InitialValueOnly},
    {Property::HPRestore, Add::HPRestore, InitialValueOnly},
    {Property::AngerRestore, Add::AngerRestore, InitialValueOnly},
    {Property::IgnorePhysicalDefense, Add::IgnorePhysicalDefense, InitialValueOnly},
    {Property::IgnoreMagicDefense, Add::IgnoreMagicDefense, InitialValueOnly},
    {Property::HPDrain, Add::HPDrain, InitialValueOnly},
    {Property::Hit, Add::Hit, InitialValueOnly},
    {Property::Dodge, Add::Dodge, InitialValueOnly},
    {Property::Treatment, Add::Treatment, InitialValueOnly},
    {Property::ExpBonus, Add::ExpBonus, InitialValueOnly},
};

// The property's number is used directly as the index, so the table must keep the order of the
// enum. The callers treat null as a property that does not exist.
const Formula* FormulaOf(Property type) {
    return ElementAt(s_CALFUNLIST, static_cast<size_t>(type));
}

uint32_t InitialColumn(const _tagRES_HERO& row, Property type) {
    switch (type) {
    case Property::Force:
    case Property::Magic:
    // The property number doubles as the column index, which holds only while these three come
    // first in the enum and in the row's array.
    case Property::Skill: return row.baseProperties[static_cast<size_t>(type)];
    case Property::HP: return row.hp;
    case Property::PhysicalAttack: return row.physicalAttack;
    case Property::MagicAttack: return row.magicAttack;
    case Property::PhysicalDefense: return row.physicalDefense;
    case Property::MagicDefense: return row.magicDefense;
    case Property::PhysicalCrit: return row.physicalCrit;
    case Property::MagicCrit: return row.magicCrit;
    case Property::HPRestore: return row.hpRestore;
    case Property::AngerRestore: return row.angerRestore;
    // Properties without a column in the hero's row start from nothing and live on add values
    // alone.
    default: return 0;
    }
}

}  // namespace

float CalculateProperty(eHERO_PROPERTY_TYPE type, float initial, const BaseProperties& base, eHERO_BASE_PROPERTY main) {
    const Formula* formula = FormulaOf(type);
    return formula ? formula->calculate(initial, base, main) : 0.0f;
}

float CalculatePropertyChange(eHERO_PROPERTY_TYPE type, float initial, const BaseProperties& base,
                              eHERO_BASE_PROPERTY main) {
    // Running the same formula with and without base properties leaves just their share. For hit
    // points with an initial 500 and force 10, that is 680 - 500 = 180. Properties that consist of
    // their initial value alone give 0.
    return CalculateProperty(type, initial, base, main) - CalculateProperty(type, initial, {}, main);
}

float GetHeroPropertyInitVal(eHERO_PROPERTY_TYPE type, uint32_t heroId) {
    const auto* row = ParserManager::singleton()->Get_RES_HERO_Data(heroId);
    // This test comes before the anger case, so a hero without a row gets 0 there too and not the
    // full bar.
    if (!row) return 0.0f;
    return type == Property::Anger ? kFullAnger : static_cast<float>(InitialColumn(*row, type));
}

eHERO_PROPERTY_TYPE PropertyTypeFromAddType(eHERO_ADDVAL_TYPE type) {
    const Formula* formula = FindFirst(s_CALFUNLIST, [type](const Formula& f) { return f.fedBy == type; });
    // None needs its own test because the anger entry carries None as its feeding value, and the
    // search would otherwise answer Anger.
    return formula && type != Add::None ? formula->type : Property::Force;
}

eHERO_ADDVAL_TYPE AddTypeFromPropertyType(eHERO_PROPERTY_TYPE type) {
    const Formula* formula = FormulaOf(type);
    return formula ? formula->fedBy : Add::None;
}
