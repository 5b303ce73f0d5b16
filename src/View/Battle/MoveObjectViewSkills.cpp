// A skill from its start to its numbers: start, the hit that the rules resolve, the effects' flight, the landing.
#include "View/Battle/MoveObjectView.h"

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Scene/Stage.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Battle/NewbieScript.h"
#include "View/Battle/UnitHPBar.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Text : uint32_t { kKill = 10159, kKillAnger = 10160 };

constexpr uint32_t kAngerPerAttack = 110;
// Losing the whole of the maximum HP is worth this much anger, and smaller losses earn their part
// of it.
constexpr uint64_t kAngerPerFullHP = 400;
constexpr uint32_t kThornsSkill = 23000003;
constexpr float kCasterScale = 1.25F;
constexpr float kBulletSpeed = 1500;
constexpr float kShortestFlight = 0.1F;
constexpr float kHitEffectSeconds = 0.8F;
constexpr float kNewbieEndDelay = 1.5F;
constexpr float kDashLeftEnd = 10;
constexpr float kDashRightEnd = 1100;
constexpr int kFrontmostGround = 100;
constexpr uint32_t kMostSegments = 100;
constexpr Vec2 kChestOffset{30, 40};
constexpr Vec2 kKillTextOffset{0, 110};
constexpr Vec2 kKillAngerOffset{0, 80};

const _tagRES_CLIENT_SKILL* LookOf(uint32_t skillId) {
    return ParserManager::singleton()->Get_RES_CLIENT_SKILL_Data(skillId);
}

const _tagRES_HERO_SKILL* SkillOf(uint32_t skillId) {
    return ParserManager::singleton()->Get_RES_HERO_SKILL_Data(skillId);
}

void PlaySound(std::string_view name) {
    if (!name.empty()) SoundMgr::singleton()->playEffect(name);
}

// A distance of 750 takes half a second. Zero or less gets the shortest flight, so the effect
// still has some duration.
float FlightSeconds(float distance) {
    return distance > 0 ? distance / kBulletSpeed : kShortestFlight;
}

void EndSecondNewbieBattle() {
    NewbieGuide::singleton()->SetStepActive(GSN_EARLY_STORY_2, true);
    CloseFightSceneView();
}
}  // namespace

// Starts the animation and sound, and leaves the outcome to a delayed call after the hit delay.
// Returns false, with nothing scheduled for the hit, when the skill has no client row.
bool MoveObjectView::DelayPlaySkillResult(bool normal) {
    const uint32_t skillId = normal ? m_unit->getCurSkillID() : m_unit->GetSkillID(kAngerSkillSlot);
    if (skillId == kNewbieFinalSkill && m_screen.getSceneType() == eSceneType::SecondNewbie &&
        m_unit->getMoveObjID() == NewbieDuelHero()) {
        // Timed on the screen and not on this unit, so stopping the unit's own actions does not
        // cancel it.
        m_screen.After(kNewbieEndDelay, EndSecondNewbieBattle);
    }
    const _tagRES_CLIENT_SKILL* look = LookOf(skillId);
    if (!look) return false;

    if (!normal) SetHeldForCloseUp(false);
    PlayAnimation(look->action);
    // The last decimal digit of a skill number is its slot: 23000003 is slot 3. Slot 0 has no
    // ready effect. The others show theirs one layer behind the body.
    if (const uint32_t slot = skillId % 10; slot != 0) {
        const char* ready = slot == kAngerSkillSlot ? "skill_ready_attack3" : "skill_ready_attack2";
        PlayEffect(this, ready, {}, {.camp = m_camp})->setZOrder(m_body->getZOrder() - 1);
    }
    PlaySound(look->sound);

    if (normal) {
        // The end of the previous normal attack may still be pending and would cut this one short.
        stopActionsByTag(kNormalEndAction);
        After(TableSeconds(look->hitDelay), [this] { CaculateMoveObjectNormalAttackResult(); });
    } else {
        // Comes before the delayed hit is scheduled, because it calls StopRunningAction and resets
        // the hit count that this hit then raises.
        BeginAngerSkill(*look);
        After(TableSeconds(look->hitDelay), [this] { CaculateMoveObjectAngerSkillAttackResult(); });
    }
    return true;
}

void MoveObjectView::BeginAngerSkill(const _tagRES_CLIENT_SKILL& look) {
    m_unit->setAngerSkillID(look.skillId);
    m_casting = true;
    m_sinceAngerHit = 0;
    m_angerHits = 0;
    PlaySound(Hero::GetHeroVoiceName(m_unit->getHero()->GetID(), HeroVoice::Skill));
    m_hpBar->setVisible(false);
    StopRunningAction();
    // Lasts until something sets the scale again, as SetDead does.
    if (!m_unit->EnmyBoss()) setScale(kCasterScale);
    m_screen.BeginCloseUp(*this, TableSeconds(look.closeUpTime));
}

// Must be called once for each hit, because outside a replay it also records the skill and whether
// the hit was broken. A replay takes the answer from the recording and does not look at the unit's
// state.
bool MoveObjectView::IsHitBroken(uint32_t skillId) {
    FightReplayManager& replay = *FightReplayManager::singleton();
    if (m_screen.getSceneType() == eSceneType::Replay) return replay.IsAttackBreaked(*m_unit);
    replay.AddAttackSkillID(*m_unit, skillId);
    const bool broken =
        !IsAlive() || m_stone || m_unit->HasStatus(eABILITY_TYPE::Sleep) || m_unit->HasStatus(eABILITY_TYPE::Stun);
    if (broken) replay.SetAttackBreaked(*m_unit);
    return broken;
}

void MoveObjectView::CaculateMoveObjectNormalAttackResult() {
    const uint32_t skillId = m_unit->getCurSkillID();
    // Given before the hit is tested, so a living unit gains anger even from an attack that is
    // then broken.
    if (IsAlive()) m_unit->ChangeAnger(eOPERATE::Add, kAngerPerAttack);
    const bool broken = IsHitBroken(skillId);
    const _tagRES_CLIENT_SKILL* look = LookOf(skillId);
    if (!look) return StopNormalSkill();

    // An anger skill that began during the windup takes the place of this hit. In a replay the
    // recording alone decides.
    const bool overtaken = m_casting && m_screen.getSceneType() != eSceneType::Replay;
    // A broken or overtaken attack resolves nothing, but its end is still scheduled below so that
    // the skill gets cleared.
    if (!broken && !overtaken) {
        if (Scene::ObjAttactOtherObj(m_unit, skillId) <= 0) return StopNormalSkill();
        After(TableSeconds(look->hitDelay) - TableSeconds(look->closeUpTime), [this] { AnalyzeSkillEffect(true); });
    }
    // With an animation of 1.2, a hit delay of 0.5 and a close-up of 0.3 seconds, the effects
    // leave after 0.2 and the attack ends after 0.9. Taking the larger value keeps the end from
    // coming before the effects when the animation is short.
    const float swing = std::max(m_body->GetRunningSequenceTime(look->action), TableSeconds(look->hitDelay));
    After(
        swing - TableSeconds(look->closeUpTime), [this] { StopNormalSkill(); }, kNormalEndAction);
}

// Called for the first hit by DelayPlaySkillResult and for further ones by UpdateAngerHits or a
// replay. Resetting the time here makes the next interval count from this hit.
void MoveObjectView::CaculateMoveObjectAngerSkillAttackResult() {
    m_sinceAngerHit = 0;
    ++m_angerHits;
    const uint32_t skillId = m_unit->GetSkillID(kAngerSkillSlot);
    const _tagRES_CLIENT_SKILL* look = LookOf(skillId);
    const _tagRES_HERO_SKILL* skill = SkillOf(skillId);
    // The order matters: IsHitBroken comes first so that it records every hit, and
    // ObjAttactOtherObj runs only when all else allows it. Any failure ends the whole skill,
    // including hits still to come.
    if (IsHitBroken(skillId) || !look || !skill || Scene::ObjAttactOtherObj(m_unit, skillId) <= 0)
        return StopAngerSkill();

    // Skills with a hit count get their end from UpdateAngerHits after the last hit. This one has
    // no more to wait for than the rest of its animation.
    if (skill->hitCount == 0) {
        const float rest = m_body->GetRunningSequenceTime(look->action) - TableSeconds(look->hitDelay);
        After(
            rest, [this] { StopAngerSkill(); }, kAngerEndAction);
    }
    After(0, [this] { AnalyzeSkillEffect(false); });
}

void MoveObjectView::AnalyzeSkillEffect(bool normal) {
    const _tagATTACK_INFO& record = m_unit->getAttackInfo(normal);
    const _tagRES_CLIENT_SKILL* look = LookOf(record.skillId);
    const _tagRES_HERO_SKILL* skill = SkillOf(record.skillId);
    if (!look || !skill) return;

    // Reflected damage has had its number already, as it was taken.
    if (record.lifeSteal > 0)
        m_screen.AddDamageInfoToScene(m_camp, getPosition(), eAttackObjectState::Heal, record.lifeSteal, m_unit);

    const AimType aim = AimTypeOf(*skill);
    // The table's delay holds unless a dash or bullets replace it with their flight time. Area and
    // ground effects take precedence over bullets.
    float delay = TableSeconds(look->damageDelay);
    if (!look->areaEffect.empty() || !look->groundEffect.empty()) {
        delay = aim == AimType::Dash ? PlayDash(*skill, *look) : PlayArea(record, *look);
    } else if (!look->bulletEffect.empty()) {
        delay = PlayBullets(record, *look, aim == AimType::EnemyChain || aim == AimType::AllyChain);
    }
    // Haste that came since the attack began shortens this cooldown already.
    if (!m_speedChanged) {
        // Applies haste or slowness gained since the attack began to the cooldown that is already
        // running. ApplyAttackSpeed sets the flag again as a side effect, so it is cleared
        // afterwards.
        m_restCooldown = std::max(0.0F, m_restCooldown - ApplyAttackSpeed());
        m_speedChanged = false;
    }
    After(delay, [this, normal] { AttackedObjShowDamge(normal); });
}

// Returns the flight time, after which the damage lands. The unit itself is moved to the end point
// at once, while the effect crosses the distance.
float MoveObjectView::PlayDash(const _tagRES_HERO_SKILL& skill, const _tagRES_CLIENT_SKILL& look) {
    const auto reach = static_cast<float>(skill.aimWidth);
    const Vec2 from = GetObjShootPt(look);
    // From a shooting point at 200 with a reach of 300, the dash ends at 500 when facing right and
    // takes 0.2 seconds. The two lines below keep the end inside the field, but the time still
    // follows the full reach.
    float x = m_facesRight ? from.x + reach : from.x - reach;
    if (m_facesRight && x >= kFieldWidth) x = kDashRightEnd;
    if (!m_facesRight && x <= 0) x = kDashLeftEnd;

    const float seconds = FlightSeconds(reach);
    const LightOptions options{.type = ELightType::Between, .camp = FacingCamp(), .seconds = seconds};
    m_screen.AddLightObjectView(
        LightObjectView::CreateMoveLightObject(getParent(), look.areaEffect, from, {x, from.y}, options), *this);
    setPositionX(x);
    return seconds;
}

// Centres the effects between the outermost targets: at 300, 500 and 900 the middle is 600, not
// the average. Without a visible target nothing is drawn, yet the delay is still returned.
float MoveObjectView::PlayArea(const _tagATTACK_INFO& record, const _tagRES_CLIENT_SKILL& look) {
    std::optional<std::pair<float, float>> span;
    // Starting from this bound, the lowest layer among the targets is found, and the ground effect
    // goes one below it so that they all stand on top.
    int rearmost = kFrontmostGround;
    for (const _tagOBJ_EFFECT& effect : record.Targets()) {
        const MoveObjectView* target = m_screen.GetMoveObjViewByIndex(effect.camp, effect.index);
        if (!target) continue;
        const float x = target->getPosition().x;
        span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
        rearmost = std::min(rearmost, target->getZOrder());
    }
    if (span) {
        const Vec2 middle{(span->first + span->second) / 2, Stage::instance().getDesignSize().height / 2};
        if (Node* ground = PlayEffect(getParent(), look.groundEffect, middle, {.camp = FacingCamp()}))
            ground->setZOrder(Difference32(rearmost, 1));
        PlayEffect(getParent(), look.areaEffect, middle, {.camp = FacingCamp()});
    }
    return TableSeconds(look.damageDelay);
}

// A chain leaps from each target to the next.
float MoveObjectView::PlayBullets(const _tagATTACK_INFO& record, const _tagRES_CLIENT_SKILL& look, bool chain) {
    // Stands as the result when no target has a view.
    float seconds = TableSeconds(look.damageDelay);
    const MoveObjectView* source = this;
    for (const _tagOBJ_EFFECT& effect : record.Targets()) {
        const MoveObjectView* target = m_screen.GetMoveObjViewByIndex(effect.camp, effect.index);
        if (!target) continue;
        const Vec2 from = source->GetObjShootPt(look);
        const Vec2 to = target->GetObjLightPtAttacked();
        // Measured from the caster even in a chain. Each target overwrites the value, so the last
        // one sets when the damage of all of them lands.
        seconds = FlightSeconds(std::abs(GetObjShootPt(look).x - to.x));
        // A chain that starts on the caster itself would draw a beam with no length. The flight
        // time above has been taken all the same.
        if (chain && target == source) continue;

        const LightOptions options{.type = chain ? ELightType::Beam : ELightType::DepthSorted,
                                   .camp = to.x < from.x ? eCampType::Enemy : eCampType::Own,
                                   .seconds = seconds};
        auto* bullet = LightObjectView::CreateMoveLightObject(getParent(), look.bulletEffect, from, to, options);
        m_screen.AddLightObjectView(bullet, *this);
        // Bullets outside a chain all leave from the caster, since the source moves on only below
        // this line.
        if (!chain) continue;
        if (const Node* rearmost = m_screen.MinZOrder()) bullet->setZOrder(Difference32(rearmost->getZOrder(), 1));
        source = target;
    }
    return seconds;
}

// Shows just the ground effect, at the hero's attack distance ahead of the unit, for skills that
// aim at an area ahead. It is placed one layer below the rearmost unit.
void MoveObjectView::PlayFixRangeBulletEffectWithoutDamage(const _tagRES_HERO_SKILL& skill) {
    const _tagRES_CLIENT_SKILL* look = LookOf(skill.id);
    if (AimTypeOf(skill) != AimType::AreaAhead || !look) return;
    const float reach = m_unit->getHero()->GetAttackDistance();
    const Vec2 ahead = getPosition() + Vec2{m_facesRight ? reach : -reach, 0};
    Node* ground = PlayEffect(getParent(), look->groundEffect, ahead, {.camp = m_camp});
    const Node* rearmost = m_screen.MinZOrder();
    if (ground && rearmost) ground->setZOrder(Difference32(rearmost->getZOrder(), 1));
}

// The record is read now and not when the effects left: a death in between has emptied it, and nothing lands.
void MoveObjectView::AttackedObjShowDamge(bool normal) {
    // A copy, because a death during the loop empties the unit's own record while its targets are
    // still being walked through.
    const _tagATTACK_INFO record = m_unit->getAttackInfo(normal);
    const _tagRES_CLIENT_SKILL* look = LookOf(record.skillId);
    if (!look) return;
    AddBeAttackedBuffer();
    for (const _tagOBJ_EFFECT& effect : record.Targets()) {
        MoveObjectView* target = m_screen.GetMoveObjViewByIndex(effect.camp, effect.index);
        // A target that died while the effects were in flight shows no number, spark or sound.
        if (!target || !target->IsAlive()) continue;
        target->AnalyzeBeenAttackEffect(effect, record.skillId, !normal, *this);
        PlaySound(look->hitSound);
        const LightOptions options{.camp = FacingCamp(), .seconds = kHitEffectSeconds};
        if (Node* spark = target->PlayEffect(getParent(), look->hitEffect, target->getPosition(), options))
            spark->setZOrder(Sum32(target->getZOrder(), 1));
    }
}

void MoveObjectView::AnalyzeBeenAttackEffect(const _tagOBJ_EFFECT& effect, uint32_t skillId, bool anger,
                                             MoveObjectView& attacker) {
    const _tagRES_HERO_SKILL* skill = SkillOf(skillId);
    if (!skill) return;
    AddBeAttackedBuffer();
    if (m_unit->getHero()->HasSkill(kThornsSkill)) PlayEffect(m_buffs, "bufflight_fantan", {}, {});

    if (effect.display != eAttackObjectState::NoDamage) {
        // At least 1, as the damage is divided by it, and at most kMostSegments, which bounds the
        // actions created.
        const uint32_t segments = std::clamp(skill->hitSegments, 1U, kMostSegments);
        const DamageInfo info{&attacker, effect.display, effect.value / segments, skillId, anger};
        for (uint32_t i = 0; i < segments; ++i) {
            // Damage of 900 in 3 segments 0.2 seconds apart lands as 300 at 0, 0.2 and 0.4
            // seconds. The delays run on m_wounds, so stopping the actions of the view itself does
            // not drop damage still to come.
            m_wounds->runAction(act::sequence(act::delay(TableSeconds(skill->hitInterval) * static_cast<float>(i)),
                                              act::call([this, info] { ShowDamageInfoToScene(info); })));
        }
    }

    const bool blow = AttackTypeOf(*skill) == AttackType::Physical || AttackTypeOf(*skill) == AttackType::Magic;
    // Only a physical or magic blow that is heavy or comes from an anger skill makes the body
    // flinch. A petrified one never does.
    if (!blow || m_stone || !(effect.heavyHit || anger)) return;
    PlayAnimation(BodyAction::kHit);
    After(m_body->GetRunningSequenceTime(BodyAction::kHit), [this] { ReStoreOldAnimation(); });
}

// Shows one number and then changes HP and anger. A dead target still gets the number, but nothing
// else changes.
void MoveObjectView::ShowDamageInfoToScene(const DamageInfo& info) {
    MoveObjectView* attacker = info.attacker;
    const uint32_t attackerId = attacker ? attacker->m_unit->getMoveObjID() : 0;
    uint32_t absorbed = 0;
    // lower_bound gives the first entry with a key not below the attacker's, so the key is
    // compared as well. The entry is removed once shown, and the next segment takes the next one.
    // Without an attacker the key is 0.
    if (const auto entry = m_absorbed.lower_bound(attackerId);
        entry != m_absorbed.end() && entry->first == attackerId) {
        absorbed = entry->second;
        m_absorbed.erase(entry);
        m_screen.AddDamageInfoToScene(m_camp, getPosition(), eAttackObjectState::Shield, absorbed, nullptr);
    } else {
        m_screen.AddDamageInfoToScene(m_camp, getPosition(), info.display, info.amount, m_unit);
    }
    if (const auto* look = LookOf(info.skillId); look && look->shake != 0) m_screen.Shake(look->shake);
    if (!IsAlive()) return;

    if (info.display == eAttackObjectState::Heal) return m_unit->ChangeHP(eOPERATE::Add, info.amount);
    // Tested before the HP is taken off, while the remaining amount is still known: 120 damage
    // against 100 HP is a kill.
    if (attacker && info.amount >= m_unit->getCurHP()) {
        uint8_t& kills = info.anger ? attacker->m_angerKills : attacker->m_normalKills;
        // The flag on the victim lets a death count once, even if several segments or attackers
        // would each be enough.
        if (!std::exchange(m_killCounted, true)) ++kills;
        attacker->ShowKillEnemyRewardText(kills);
    }
    m_unit->ChangeHP(eOPERATE::Subtract, info.amount);
    // A unit that this damage killed gains no anger from it.
    if (!IsAlive()) return;
    // Losing 500 of 2000 HP gives 500 * 400 / 2000 = 100 anger. When the damage is 0, the absorbed
    // amount counts instead. The product is taken in 64 bits, since damage above about 10.7
    // million would overflow 32, and the result is capped before it is narrowed.
    const uint64_t anger = (info.amount != 0 ? info.amount : absorbed) * kAngerPerFullHP / m_unit->GetMaxHP();
    m_unit->ChangeAnger(eOPERATE::Add, static_cast<uint32_t>(std::min<uint64_t>(anger, kFullAnger)));
}

// Only shows the reward, as the total for all kills counted so far. The anger itself is paid later
// by CollectKillReward.
void MoveObjectView::ShowKillEnemyRewardText(uint8_t kills) {
    if (kills == 0) return;
    m_screen.ShowFloatTextView(m_camp, GetMSG(kKill), getPosition() + kKillTextOffset);
    m_screen.ShowFloatTextView(m_camp, FormatMSG(kKillAnger, kills * kAngerPerKill), getPosition() + kKillAngerOffset);
}

// A mirrored body has a negative scale, so the offset always points forward.
Vec2 MoveObjectView::GetObjShootPt(const _tagRES_CLIENT_SKILL& look) const {
    // Both the view's and the body's scale apply, so a caster enlarged to 1.25 with a body scale
    // of 1 shoots from 100 ahead where the table says 80.
    return getPosition() + Vec2{static_cast<float>(look.shootX) * getScaleX() * m_body->getScaleX(),
                                static_cast<float>(look.shootY) * getScaleY() * m_body->getScaleY()};
}

Vec2 MoveObjectView::GetObjLightPtAttacked() const {
    // Unlike the shooting point, this offset is fixed and ignores both scale and facing.
    return getPosition() + kChestOffset;
}
