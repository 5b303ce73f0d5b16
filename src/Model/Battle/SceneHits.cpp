// One use of a skill, from its targets to the attacker's record. The order of the draws is part of the rules.
#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

namespace {

using Ability = eABILITY_TYPE;
using Display = eAttackObjectState;

// Share of the target's maximum HP from which a result counts as heavy: with 5000 HP, 600 is heavy
// and 400 is not.
constexpr double kHeavyHitShare = 0.1;
constexpr uint32_t kSkillThatNeverHolds = 12070201;

// A cut that is larger than the damage does nothing.
uint32_t Cut(uint32_t damage, AbilityTotal by) {
    // The share comes off first and the flat part is compared with what remains. From 1000, a
    // share of 250 leaves 750; a flat 700 then leaves 50, but a flat 800 changes nothing.
    const float share = PartOf(damage, by.perTenThousand);
    if (share > 0 && share <= static_cast<float>(damage)) damage = TruncateAmount(static_cast<float>(damage) - share);
    const auto flat = static_cast<uint32_t>(by.flat);
    return flat <= damage ? damage - flat : damage;
}

// Works out the targets of one attack, one after the other.
class Attack {
public:
    // Holds references only, so attacker, skill and record must outlive it. The record has to be
    // cleared beforehand, because Strike appends at effectCount.
    Attack(MoveObject& attacker, const _tagRES_HERO_SKILL& skill, _tagATTACK_INFO& record)
        : m_attacker(attacker), m_skill(skill), m_record(record) {}

    // `recorded` is given in a replay, and stands in for what would be rolled.
    DAMAGE_INFO Strike(MoveObject& target, const DAMAGE_INFO* recorded) {
        // The recording and the result belong to one target and are replaced here, while
        // m_reflected carries over to the next target.
        m_recorded = recorded;
        m_result = {};
        const auto [display, value] = Resolve(target);
        // The target's damage is only written down as value; the ChangeHP calls in this class are
        // all on the attacker. The rest describes the target as it stands after Resolve.
        m_record.effects[m_record.effectCount++] = {.value = value,
                                                    .hp = target.getCurHP(),
                                                    .anger = static_cast<uint8_t>(target.getCurAnger()),
                                                    .camp = target.getObjCamp(),
                                                    .index = target.getObjIndex(),
                                                    .display = target.IsDead() ? Display::AlreadyDead : display,
                                                    .state = target.getObjState(),
                                                    .heavyHit = value >= kHeavyHitShare * target.GetMaxHP()};
        // A miss brings no status. In a live battle neither does an invulnerable target, but in a
        // replay the recording decides and invulnerability is not consulted.
        if (!m_result.missed && (recorded || !target.HasStatus(Ability::Invulnerable))) {
            m_result.statusApplied = m_attacker.AddAimBufferSate(&m_skill, &target, HERO_SKILL_DATA::TargetStatus,
                                                                 recorded && recorded->statusApplied);
        }
        return m_result;
    }

    // Call once, after the last Strike. The skill's own status is applied before HP, state and
    // anger are read, so the record shows the attacker with that status, the reflected damage and
    // the stolen life already counted.
    void Finish() {
        m_record.reflected = m_reflected;
        m_record.lifeSteal = m_lifeSteal;
        m_attacker.AddAimBufferSate(&m_skill, &m_attacker, HERO_SKILL_DATA::SelfStatus);
        m_record.hp = m_attacker.getCurHP();
        m_record.state = m_attacker.getObjState();
        m_record.anger = static_cast<uint8_t>(m_attacker.getCurAnger());
    }

private:
    struct Shown {
        Display display;
        uint32_t value;
    };

    // In the first scripted battle everything hits and is critical.
    bool IsScripted() const { return m_attacker.GetSceneType() == eSceneType::FirstNewbie; }
    // The roll stands first so that a number is drawn even when the script has already decided;
    // swapping the operands would shift every later draw.
    bool RollCrit() const { return Roll() < m_attacker.GetCritRatio(m_skill.id) || IsScripted(); }

    // Settles one number of the result: as computed, or as recorded.
    uint32_t Settle(uint32_t DAMAGE_INFO::*field, uint32_t computed) {
        // The computed number is worked out before this call, so a replay still makes the rolls
        // behind it and only the outcome is replaced. The settled number is also kept in m_result,
        // which Strike returns.
        return m_result.*field = m_recorded ? m_recorded->*field : computed;
    }

    // Only the default branch can miss or meet a shield: heals and pure statuses skip evasion,
    // reflection and life steal.
    Shown Resolve(MoveObject& target) {
        switch (AttackTypeOf(m_skill)) {
        case AttackType::StatusOnly: return {Display::NoDamage, Settle(&DAMAGE_INFO::value, 0)};
        case AttackType::Heal: return {Display::Heal, Settle(&DAMAGE_INFO::value, RollHeal())};
        default: break;
        }
        const Display evasion = RollEvasion(target);
        m_result.missed = evasion != Display::None;
        // A miss never reaches Hit, so it leaves the statistics, the shield and the attacker's HP
        // alone and makes no critical roll.
        return m_result.missed ? Shown{evasion, 0} : Hit(target);
    }

    // The amount depends on the attacker and not on who receives it, but the critical roll is made
    // anew for each target. Without a hero only the Treatment value counts.
    uint32_t RollHeal() const {
        const int64_t restored = m_attacker.getHero() ? m_attacker.getHero()->GetHPRestore(m_skill) : 0;
        const uint32_t heal = ClampAmount(restored + m_attacker.GetAddValue(eHERO_ADDVAL_TYPE::Treatment));
        return RollCrit() ? AddAmounts(heal, heal) : heal;
    }

    Display RollEvasion(const MoveObject& target) const {
        // The recording holds a single flag for a miss, so both kinds are shown as a dodge when
        // replayed. No number is drawn here.
        if (m_recorded) return m_recorded->missed ? Display::Dodged : Display::None;
        // Skills other than normal attacks cannot be evaded and draw nothing.
        if (!IsNormalAttack(m_skill.id)) return Display::None;
        // The second roll is made only if the first did not end in a dodge. In the scripted battle
        // both are drawn and neither counts, as the roll stands before the script test.
        if (Roll() < target.GetDodgeRatio() && !IsScripted()) return Display::Dodged;
        if (Roll() < m_attacker.GetTargetRatio() && !IsScripted()) return Display::Missed;
        return Display::None;
    }

    // The order is fixed: the bonus, then the two cuts, then the critical doubling, then the
    // battle's own factors. Each cut is measured against what the step before left, so moving one
    // changes the result.
    Shown Hit(MoveObject& target) {
        uint32_t damage = Scene::CaculateDamage(&m_attacker, &target, &m_skill);
        damage = Increased(damage, m_attacker.GetMaxHP(), m_attacker.GetAbilityTotal(Ability::ExtraDamage));
        damage = Cut(damage, target.GetAbilityTotal(Ability::FirstDamageCut));
        damage = Cut(damage, target.GetAbilityTotal(Ability::DamageCut));
        // The roll comes before the backstab test, so a certain critical still uses up its number.
        const bool critical = RollCrit() || Scene::IsMustCrit(m_skill.id, &m_attacker, &target);
        // A replay swaps in the recorded value here, after doubling and scaling, so neither may be
        // applied again further down.
        damage = Settle(&DAMAGE_INFO::value, ScaleForBattle(critical ? AddAmounts(damage, damage) : damage));

        // Statistics and reflection see the full damage, before the shield takes its part; life
        // steal sees only what gets through.
        FightStatisticsManager::singleton()->AddHeroAttackData(m_attacker, damage);
        FightStatisticsManager::singleton()->AddHeroDefenceData(target, damage);
        Reflect(target, damage);
        damage = Absorb(target, damage);
        StealLife(damage);
        // Depends on Absorb having settled the shield number. A shield hides a critical hit in the
        // display, though the doubled damage still counts.
        return {m_result.shield != 0 ? Display::Shield : critical ? Display::Critical : Display::Damage, damage};
    }

    uint32_t ScaleForBattle(uint32_t damage) const {
        const Scene& scene = *Scene::singleton();
        if (m_attacker.getObjCamp() == eCampType::Enemy) {
            // Only enemies are scaled by the battle's row, where a factor of 0 means no scaling
            // and not no damage.
            const _tagRES_FIGHT* fight = scene.GetEnemyFightRow();
            if (fight && fight->damageFactor != 0) damage = ScaleAmount(damage, fight->damageFactor);
            if (m_attacker.EnmyBoss()) damage = AddFifth(damage);
        }
        // Comes last, so that a hit the tower forbids ends at exactly 0 with no factor applied
        // after it.
        return scene.FixDamageInTowerFightScene(m_attacker, m_skill, damage);
    }

    // The attacker pays the running total again after every target.
    void Reflect(MoveObject& target, uint32_t damage) {
        // If the first target reflects 50 and the second 30, the attacker pays 50 and then 80.
        m_reflected = Settle(&DAMAGE_INFO::reflected,
                             Increased(m_reflected, damage, target.GetAbilityTotal(Ability::Reflection)));
        // An attacker already killed by reflection pays no more, so at most one target is rewarded
        // for the kill.
        if (m_reflected == 0 || m_attacker.IsDead()) return;
        m_attacker.ChangeHP(eOPERATE::Subtract, m_reflected, true);
        if (m_attacker.IsDead() && !target.IsDead()) target.RewardKill();
    }

    // Gives the damage that gets through.
    uint32_t Absorb(MoveObject& target, uint32_t damage) {
        // A replay takes the strength of the shield from the recording, so there may be a shield
        // without a slot; hence the check before the slot is written. A shield of 300 against 200
        // damage keeps 100 and lets 0 through, and one of 100 lets 100 of the 200 through.
        _tagBUFFER_INFO* slot = target.GetBuffByType(Ability::Shield);
        const uint32_t shield = Settle(&DAMAGE_INFO::shield, slot ? slot->value : 0);
        if (shield == 0) return damage;
        const uint32_t absorbed = std::min(shield, damage);
        if (slot) slot->value = shield - absorbed;

        // A shield number stands in for each number of the hit, for as long as the shield lasts.
        UnitActor* view = target.getMoveObjectView();
        // Zero segments count as one, which also keeps the division below valid.
        const uint32_t segments = std::max(m_skill.hitSegments, 1u);
        uint32_t left = shield;
        for (uint32_t segment = 0; view && segment < segments && left > 0; ++segment) {
            // With 300 damage in 3 segments and a shield of 250, the numbers are 100, 100 and 50.
            // This affects the display alone: the result comes from absorbed.
            const uint32_t part = std::min(damage / segments, left);
            view->InsertShiledHP(m_attacker.getMoveObjID(), part);
            left -= part;
        }
        return damage - absorbed;
    }

    // Adds the drain from statuses to that of the hero and its items; a unit without a hero has
    // only the first. The rate is summed in 64 bits and clamped before use.
    void StealLife(uint32_t damage) {
        constexpr auto kDrain = eHERO_ADDVAL_TYPE::HPDrain;
        int64_t rate = m_attacker.GetAbilityTotal(Ability::HPDrainUp).flat;
        if (const Hero* hero = m_attacker.getHero())
            rate += Sum32(hero->GetHeroAddVal(kDrain), hero->GetItemAddVal(kDrain));
        m_lifeSteal = Settle(&DAMAGE_INFO::lifeSteal, ScaleAmount(damage, ClampAmount(rate)));
        m_attacker.ChangeHP(eOPERATE::Add, m_lifeSteal);
    }

    MoveObject& m_attacker;
    const _tagRES_HERO_SKILL& m_skill;
    _tagATTACK_INFO& m_record;  // the view clears it should the attacker die half-way
    // The running total over all targets so far, not the share of the current one.
    uint32_t m_reflected = 0;
    // Replaced at every hit, while the HP itself is given to the attacker hit by hit.
    uint32_t m_lifeSteal = 0;

    // Null in a live battle. Borrowed for the duration of one Strike.
    const DAMAGE_INFO* m_recorded = nullptr;
    DAMAGE_INFO m_result;
};

}  // namespace

// Returns -1 when the attack cannot take place, otherwise the number of targets found. That number
// is taken before the cut to kMaxHitTargets, so it may exceed the number of units struck.
int Scene::ObjAttactOtherObj(MoveObject* attacker, uint32_t skillId) {
    const auto* skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(skillId);
    if (!attacker || !IsOnField(*attacker) || !skill) return -1;

    FightReplayManager& replays = *FightReplayManager::singleton();
    // A replay brings both targets and results from the recording. A live attack chooses its
    // targets now and leaves the results empty, which makes Strike compute them.
    const ReplayedHit hit = attacker->GetSceneType() == eSceneType::Replay
                                ? replays.GetAttackData(*attacker, skillId)
                                : ReplayedHit{FindAimObjArray(attacker, skill), {}};
    std::array<DAMAGE_INFO, kMaxHitTargets> results;
    const UnitList struck = hit.targets.First(kMaxHitTargets);
    if (struck.empty()) {
        // Without targets only the effect is played, and the attacker's previous record stays as
        // it was.
        attacker->getMoveObjectView()->PlayFixRangeBulletEffectWithoutDamage(*skill);
    } else {
        // Anger skills have a record of their own, so one does not overwrite that of an ordinary
        // attack still in progress. Clearing it resets effectCount, on which Strike relies.
        _tagATTACK_INFO& record = attacker->getAttackInfo(!attacker->IsAngerSkill(skillId));
        record = {};
        record.skillId = skillId;
        record.camp = attacker->getObjCamp();
        record.index = attacker->getObjIndex();
        record.firstTargetCamp = struck[0]->getObjCamp();
        record.firstTargetIndex = struck[0]->getObjIndex();

        Attack attack(*attacker, *skill, record);
        // Targets are struck in list order, and each one makes its own draws, so the order of the
        // list affects the outcome.
        for (size_t i = 0; i < struck.size(); ++i) results[i] = attack.Strike(*struck[i], ElementAt(hit.results, i));
        attack.Finish();
    }
    // Attacks that found nobody are stored as well, with an empty list.
    replays.AddAttackData(*attacker, struck, results, skillId);
    return static_cast<int>(hit.targets.size());
}

// True if the record lists this unit with 0 HP. Units are matched by camp and index, not by
// address. A skill id of 0 marks a record that is not in use.
bool Scene::InAttackedArray(const MoveObject& unit, const _tagATTACK_INFO& record) {
    if (record.skillId == 0 || record.skillId == kSkillThatNeverHolds) return false;
    return std::ranges::any_of(record.Targets(), [&unit](const _tagOBJ_EFFECT& effect) {
        return effect.camp == unit.getObjCamp() && effect.index == unit.getObjIndex() && effect.hp == 0;
    });
}

bool Scene::BeAttacked(const MoveObject& unit) const {
    // Both records are searched, since the unit may be listed under the ordinary attack or under
    // the anger skill. Attackers that are dead or off the field hold nobody.
    const auto holds = [&unit](MoveObject& attacker) {
        return attacker.IsAlive() && IsOnField(attacker) &&
               (InAttackedArray(unit, attacker.getAttackInfo(true)) ||
                InAttackedArray(unit, attacker.getAttackInfo(false)));
    };
    const Army& own = *ArmyOf(eCampType::Own);
    for (size_t index = 0; index < kTeamSize; ++index) {
        if (!own[index]->IsDead() && (holds(*own[index]) || holds(*m_enemies[index]))) return true;
    }
    return false;
}

// Every refusal comes before the first change, so a false result leaves anger and view untouched.
bool Scene::MoveObjectAttackWithAngerSkill(eCampType camp, size_t index, AngerCast cast) {
    const BattleScreen* screen = GetScreen();
    MoveObject* unit = GetFightingHeroByIndex(camp, index);
    if (!screen || screen->getSceneState() != ECLientSceneState::Fighting) return false;
    if (!unit || !unit->IsAlive() || !IsOnField(*unit) || unit->GetSkillID(kAngerSkillSlot) == 0) return false;

    UnitActor& view = *unit->getMoveObjectView();
    const bool hindered = unit->HasStatus(Ability::Silence) || unit->HasStatus(Ability::Stun) || view.getStone() ||
                          view.getAttackedJumpUp();
    // Replays and the scripted battle skip the checks for hindrance and full anger, but still need
    // a living unit on the field, an anger skill and an enemy present.
    const bool preordained = getSceneType() == eSceneType::Replay || getSceneType() == eSceneType::FirstNewbie;
    if (!preordained && (hindered || unit->getCurAnger() < kFullAnger)) return false;
    if (view.getUsingAngerSkill() || screen->Empty(unit->GetEnmyCampType())) return false;

    // Anger is taken here for automatic casts and for enemies. For a manual cast by the player's
    // side with auto fight off, this method takes none.
    const bool paysNow = cast == AngerCast::Automatic || screen->getAutoFight() || camp == eCampType::Enemy;
    view.DelayPlaySkillResult(false);
    if (paysNow) unit->ChangeAnger(eOPERATE::Subtract, kFullAnger);
    return true;
}
