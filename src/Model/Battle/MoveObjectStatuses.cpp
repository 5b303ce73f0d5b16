// A unit's five status slots.
#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

namespace {

using Ability = eABILITY_TYPE;

// The later skill slots start at a lower level, which a level-scaled chance makes up for.
constexpr uint32_t kSlotLevelBonus[kSkillSlots] = {0, 0, 0, 20, 40};

// What an acting ability works with: the unit that carries the status, the slot and the strength
// of one effect. It holds references, so it must not outlive the call.
struct Action {
    MoveObject& holder;
    const _tagBUFFER_INFO& slot;
    AbilityTotal strength;

    // Starts from 0, so the result is the amount to add or take off and not the new total.
    uint32_t Of(uint32_t base) const { return Increased(0, base, strength); }
};

void Heal(const Action& action, uint32_t base) {
    action.holder.ChangeHP(eOPERATE::Add, action.Of(base), true);
}

void Hurt(const Action& action, MoveObject& victim, uint32_t amount) {
    // Without this check, a victim that was already dead would earn the caster another reward.
    if (victim.IsDead()) return;
    victim.ChangeHP(eOPERATE::Subtract, amount, true);
    // AddBufferState stores a MoveObject as the caster, which is what makes this downcast valid.
    auto* caster = static_cast<MoveObject*>(action.slot.caster);
    if (victim.IsDead() && caster && action.slot.casterHero) caster->RewardKill();
}

void Burn(const Action& action, bool ownCamp) {
    // Worked out once, from the holder's HP and not each victim's. The holder can be among its own
    // victims, and recomputing inside the loop would then hurt the later ones less.
    const uint32_t amount = action.Of(action.holder.getCurHP());
    for (MoveObject* victim : action.holder.GetRangeEnemyArroudMeByBuf(action.slot, ownCamp))
        Hurt(action, *victim, amount);
}

// A share is taken of the current anger, so a unit with none neither gains nor loses by it.
void ShiftAnger(const Action& action, eOPERATE operation) {
    action.holder.ChangeAnger(operation, action.Of(action.holder.getCurAnger()));
}

// The group is the cleansing status's own, so that status ends along with the others of its group.
// Group 0 cleanses nothing.
void Cleanse(const Action& action) {
    if (const uint32_t group = action.slot.status->group; group != 0) action.holder.BreakupBufferStateByGroup(group);
}

// The abilities that do something when applied and each period. The others count through the unit's totals, or are
// looked for by the rule or the view that they concern.
constexpr struct ActingAbility {
    Ability ability;
    void (*act)(const Action&);
} kActingAbilities[] = {
    {Ability::Cleanse, Cleanse},
    {Ability::HPUp, [](const Action& a) { Heal(a, a.holder.getCurHP()); }},
    {Ability::HPUpByMax, [](const Action& a) { Heal(a, a.holder.GetMaxHP()); }},
    {Ability::HPDown, [](const Action& a) { Hurt(a, a.holder, a.Of(a.holder.getCurHP())); }},
    {Ability::HPDownByMax, [](const Action& a) { Hurt(a, a.holder, a.Of(a.holder.GetMaxHP())); }},
    {Ability::AngerUp, [](const Action& a) { ShiftAnger(a, eOPERATE::Add); }},
    {Ability::AngerDown, [](const Action& a) { ShiftAnger(a, eOPERATE::Subtract); }},
    {Ability::BurnAllies, [](const Action& a) { Burn(a, true); }},
    {Ability::BurnEnemies, [](const Action& a) { Burn(a, false); }},
};

bool IsFlat(const _tagRES_STATUS::Effect& effect) {
    return Truncate(effect.dataType) == static_cast<int32_t>(eRES_DATA_TYPE::Flat);
}

// Statuses of any other kind act only when they are applied.
bool IsPeriodic(const _tagRES_STATUS& status) {
    return status.periodicKind == 1 || status.periodicKind == 2;
}

float ValueOf(const _tagRES_STATUS& status, Ability ability, eRES_DATA_TYPE type) {
    return status.GetAblityValueByType(static_cast<int>(ability), static_cast<int>(type));
}

// Without a caster's hero the level counts as 0, which drops the part that grows with level.
float SkillLevelOf(const _tagBUFFER_INFO& slot) {
    return slot.casterHero ? static_cast<float>(slot.casterHero->GetSkillLevelByID(slot.skillId)) : 0.0f;
}

// A gain of 20 per level at skill level 5 adds 100; a zero or negative gain adds nothing.
float LevelGain(const _tagBUFFER_INFO& slot, const _tagRES_STATUS::Effect& effect) {
    return effect.valuePerLevel > 0 ? effect.valuePerLevel * SkillLevelOf(slot) : 0.0f;
}

// Fills either the flat part or the share, never both. A flat effect of 100 that gains 20 per
// level gives 200 at skill level 5. A flat effect without a positive flat value falls through to
// the share.
AbilityTotal StrengthOf(const _tagBUFFER_INFO& slot, const _tagRES_STATUS::Effect& effect) {
    const float flat = ValueOf(*slot.status, AbilityOf(effect), eRES_DATA_TYPE::Flat);
    if (IsFlat(effect) && flat > 0) return {.flat = Truncate(flat + LevelGain(slot, effect))};
    const float share = ValueOf(*slot.status, AbilityOf(effect), eRES_DATA_TYPE::PerTenThousand);
    return {.perTenThousand = share > 0 ? Truncate(share + LevelGain(slot, effect)) : 0};
}

// Empty slots are passed over, and the ability may stand in any of the status's effects, not just
// the first.
auto Holding(Ability ability) {
    return [ability](const _tagBUFFER_INFO& slot) {
        return slot.status && std::ranges::any_of(slot.status->effects, [ability](const auto& effect) {
                   return AbilityOf(effect) == ability;
               });
    };
}

// Stored times count kFixedPointOne to the second, so the seconds are scaled before they are taken
// off.
uint32_t Shortened(uint32_t time, float seconds) {
    return TruncateAmount(static_cast<float>(time) - seconds * kFixedPointOne);
}

}  // namespace

_tagBUFFER_INFO* MoveObject::GetBufferStateByIndex(size_t index) {
    return ElementAt(m_buffers, index);
}

_tagBUFFER_INFO* MoveObject::GetBuffByType(eABILITY_TYPE ability) {
    return FindFirst(m_buffers, Holding(ability));
}

const _tagRES_STATUS* MoveObject::GetBuffResByType(eABILITY_TYPE ability) const {
    const _tagBUFFER_INFO* slot = FindFirst(m_buffers, Holding(ability));
    return slot ? slot->status : nullptr;
}

// Adds to what the caller passes in, so both sums need a starting value.
void MoveObject::CaculateBufferStateValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const {
    for (const _tagBUFFER_INFO& slot : m_buffers) {
        if (!slot.status) continue;
        for (const auto& effect : slot.status->effects) {
            if (AbilityOf(effect) != ability) continue;
            int32_t& sum = IsFlat(effect) ? flat : perTenThousand;
            const auto type = IsFlat(effect) ? eRES_DATA_TYPE::Flat : eRES_DATA_TYPE::PerTenThousand;
            // The sum is truncated after every effect, so fractions do not build up: 10 plus 2.6
            // gives 12, and another 2.6 gives 14, not 15.
            sum = Truncate(static_cast<float>(sum) + ValueOf(*slot.status, ability, type) + LevelGain(slot, effect));
        }
    }
}

// The chance is compared with Roll. The caller must have checked that this unit has a hero, as the
// level scaling reads it.
float MoveObject::StatusChance(const _tagRES_HERO_SKILL& skill, const MoveObject& target,
                               HERO_SKILL_DATA column) const {
    // Comes before the immunity check, so in this scene even an immune target can be given a
    // status.
    if (GetSceneType() == eSceneType::FirstNewbie) return kFixedPointOne;
    if (column == HERO_SKILL_DATA::SelfStatus) return static_cast<float>(skill.selfStatusChance);
    // Immunity also keeps out statuses from the unit's own camp, but not those of the self column,
    // which returned above.
    if (target.HasStatus(Ability::StatusImmunity)) return 0;

    const auto chance = static_cast<float>(skill.targetStatusChance);
    if (target.m_camp == m_camp || skill.chanceScalesWithLevel == 0) return chance;
    const int slot = m_hero->GetSkillIndex(skill.id);
    const uint32_t level = m_hero->GetSkillLevelByID(skill.id) + (slot >= 0 ? kSlotLevelBonus[slot] : 0);
    // A skill of level 10 in slot 3 counts as level 30; against a target of level 60, a chance of
    // 4000 becomes 2000. A higher level never raises the chance, and a target of level 0 never
    // reaches the division.
    return level >= target.m_level ? chance : chance * (static_cast<float>(level) / static_cast<float>(target.m_level));
}

// Either column puts its status on `target`, so for a self status the caller passes the unit that
// is to receive it.
bool MoveObject::AddAimBufferSate(const _tagRES_HERO_SKILL* skill, MoveObject* target, HERO_SKILL_DATA column,
                                  bool recorded) {
    if (!skill || IsDead() || !target || target->IsDead() || !m_hero) return false;
    const bool onTarget = column == HERO_SKILL_DATA::TargetStatus;
    const uint32_t statusId = onTarget ? skill->targetStatusId : skill->selfStatusId;
    if (statusId == 0 || !ParserManager::singleton()->Get_RES_STATUS_Data(statusId)) return false;

    // Rolled even when the record decides, so a replay makes the same draw here as a battle does.
    const bool rolled = static_cast<float>(Roll()) < StatusChance(*skill, *target, column);
    const bool holds = onTarget && GetSceneType() == eSceneType::Replay ? recorded : rolled;
    if (holds) target->AddBufferState(statusId, this, skill->id);
    return holds;
}

void MoveObject::AddBufferState(uint32_t statusId, MoveObject* caster, uint32_t skillId) {
    const auto* status = ParserManager::singleton()->Get_RES_STATUS_Data(statusId);
    if (!status) return;
    // A status that is already held is renewed in its own slot, with the newest caster and skill
    // and a fresh period, so it does not take up a second one.
    auto* slot = FindFirst(m_buffers, [statusId](const auto& held) { return held.statusId == statusId; });
    if (!slot) slot = FindFirst(m_buffers, [](const auto& held) { return !held.status; });
    if (!slot) return;

    *slot = {.statusId = statusId,
             .remainingTime = std::max(slot->remainingTime, status->duration),
             .timeToNextAction = status->period,
             .skillId = skillId,
             .status = status,
             .casterHero = caster ? caster->getHero() : nullptr,
             .caster = caster};
    // Must follow the assignment, since the skill level is looked up through the slot's new hero
    // and skill.
    slot->value = TruncateAmount(status->effects[0].value + status->effects[0].valuePerLevel * SkillLevelOf(*slot));
    // Every status acts at once on being applied; a periodic one then waits a full period.
    AnalyseBufferState(*slot);
}

void MoveObject::AnalyseBufferState(const _tagBUFFER_INFO& slot) {
    if (!slot.status) return;
    const _tagBUFFER_INFO acting = slot;  // a cleansing or a death empties the slot itself
    for (const auto& effect : acting.status->effects) {
        // Effects whose ability is not in the table do nothing here.
        const auto* entry =
            FindFirst(kActingAbilities, [&](const ActingAbility& known) { return known.ability == AbilityOf(effect); });
        if (entry) entry->act({*this, acting, StrengthOf(acting, effect)});
    }
}

void MoveObject::UpdateBuffer(float dt) {
    // Death is checked before each slot because a periodic status may have just killed the unit.
    for (size_t index = 0; index < m_buffers.size() && !IsDead(); ++index) {
        _tagBUFFER_INFO& slot = m_buffers[index];
        if (!slot.status) continue;
        const _tagRES_STATUS& status = *slot.status;
        // Goes through seconds and back, so rounding can differ from that of Shortened and shift
        // the sub-step in which a status ends.
        slot.remainingTime =
            TruncateAmount((static_cast<float>(slot.remainingTime) / kFixedPointOne - dt) * kFixedPointOne);
        // Checked before the periodic action, so a status that runs out in the sub-step when it is
        // due to act ends without acting.
        if (slot.remainingTime == 0) {
            EndStatus(index);
            continue;
        }
        // A used-up shield keeps its slot for now: its time is set to 0, the view hears of the
        // break, and the next call ends it.
        if (AbilityOf(status.effects[0]) == Ability::Shield && slot.value == 0) {
            slot.remainingTime = 0;
            if (UnitActor* view = getMoveObjectView()) view->OnShieldBroken(slot.statusId);
        }
        slot.timeToNextAction = Shortened(slot.timeToNextAction, dt);
        if (IsPeriodic(status) && slot.timeToNextAction == 0) {
            // Reset before acting, because acting may empty this slot. Any overshoot is dropped:
            // with a period of 1 second and steps of 0.3, it acts on the fourth step and then
            // waits a whole second again.
            slot.timeToNextAction = status.period;
            AnalyseBufferState(slot);
        }
    }
}

// Leaves the periods alone. A status brought to 0 stays in its slot until UpdateBuffer ends it and
// tells the view.
void MoveObject::SubAllBufferTime(float seconds) {
    for (_tagBUFFER_INFO& slot : m_buffers) {
        if (slot.status) slot.remainingTime = Shortened(slot.remainingTime, seconds);
    }
}

// Does not tell the view; EndStatus does both.
void MoveObject::RemoveBufferStateByIndex(size_t index) {
    if (auto* slot = GetBufferStateByIndex(index)) *slot = {};
}

void MoveObject::EndStatus(size_t index) {
    // Read first, because emptying the slot clears the id that the view needs.
    const uint32_t statusId = m_buffers[index].statusId;
    RemoveBufferStateByIndex(index);
    if (UnitActor* view = getMoveObjectView()) view->OnStatusEnded(statusId);
}

void MoveObject::RemoveAllBufferState() {
    m_buffers = {};
    if (UnitActor* view = getMoveObjectView()) view->RemoveAllBuffer();
}

// Ending a status empties its slot without moving the others, so the loop can go on by index.
void MoveObject::BreakupBufferStateByGroup(uint32_t group) {
    for (size_t index = 0; index < m_buffers.size(); ++index) {
        if (m_buffers[index].status && m_buffers[index].status->group == group) EndStatus(index);
    }
}

// The area is that of the skill that brought the status; with no such skill nobody is reached. The
// holder counts among its own camp's victims but is left out when enemies are sought, even if
// confusion makes its own camp the target.
UnitList MoveObject::GetRangeEnemyArroudMeByBuf(const _tagBUFFER_INFO& slot, bool ownCamp) const {
    const auto* skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(slot.skillId);
    if (!skill) return {};
    return ownCamp ? ObjectsAroundMe(m_camp, HalfAreaOf(*skill), nullptr)
                   : ObjectsAroundMe(GetTargetCamp(), HalfAreaOf(*skill), this);
}
