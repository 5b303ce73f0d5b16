// When a unit acts. The order of the steps in _update and Act is part of the battle's rules.
#include "View/Battle/MoveObjectView.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/NewbieScript.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/SkeletonView.h"

namespace {
// Keeps the division in ApplyAttackSpeed away from zero and negative paces. At this floor a
// cooldown becomes 100 times as long.
constexpr float kSlowestPace = 0.01F;

bool IsReplay() {
    return Scene::singleton()->getSceneType() == eSceneType::Replay;
}
}  // namespace

// The frame counter rises once per call, however many substeps follow. The substeps split dt
// evenly, so 0.04 seconds in 4 steps gives 0.01 each, and ticking is tested before each one
// because a step can stop it.
void MoveObjectView::update(float dt) {
    ++m_keyFrame;
    const int steps = BattleSubSteps();
    for (int step = 0; step < steps && isTicking(); ++step) _update(dt / static_cast<float>(steps));
}

void MoveObjectView::_update(float dt) {
    if (!IsAlive()) return;
    // Comes before the test for the fighting state, so the script can also trigger while the scene
    // is in another state, such as the walk in.
    TriggerNewbieScript();
    if (m_screen.getSceneState() != ECLientSceneState::Fighting) return;

    UpdateKillReward(dt);
    m_unit->UpdateBuffer(dt);
    // A status that ticks in UpdateBuffer can kill the unit, so life is tested again before it may
    // act.
    if (!IsAlive()) return;
    // The cooldown stands still during an anger skill and goes on once StopAngerSkill clears
    // m_casting.
    if (!m_casting && m_restCooldown > 0) m_restCooldown -= dt;
    // A replay starts its actions where the recorded battle did, after the statuses, so that these tick alike in both.
    if (KeyFrameAttack() || UpdateAngerHits(dt) || m_walking) return;
    Act();
    // A unit that neither walks nor started anything else in Act would keep running on the spot.
    if (!m_walking && IsPlaying(BodyAction::kRun)) PlayAnimation(BodyAction::kStand);
}

void MoveObjectView::Act() {
    const Scene& scene = *Scene::singleton();
    // With no enemy left or a winner decided, the unit goes to its stand, but an attack in
    // progress may finish its animation.
    if (m_screen.Empty(m_unit->GetEnmyCampType()) || scene.getWinCampType() != eCampType::None) {
        if (!IsAttacking()) PlayAnimation(BodyAction::kStand);
        return;
    }
    if (scene.BeAttacked(*m_unit) || m_airborne || m_stone) return;
    for (const auto ability : {eABILITY_TYPE::Stun, eABILITY_TYPE::Sleep, eABILITY_TYPE::KnockUp}) {
        if (m_unit->HasStatus(ability)) return;
    }
    // A replay goes no further, since its attacks are started by KeyFrameAttack. OutTarget is
    // evaluated first and therefore runs in a replay too.
    if (OutTarget() || IsReplay()) return;
    // The anger skill has priority, and a normal attack is tried only if it did not start. Either
    // one is recorded as a new action; UpdateAngerHits passes true for the further hits.
    if (AutoUseAngerSkill() || FightByCDTime()) FightReplayManager::singleton()->AddAttackKey(*m_unit, false);
}

// Each scripted battle stops for its dialogue as its hero walks in.
void MoveObjectView::TriggerNewbieScript() {
    const eSceneType type = m_screen.getSceneType();
    if (!IsNewbieScene(type) || m_camp != eCampType::Own) return;
    // Until the unit has walked this far to the right, the script waits and is tested again on the
    // next step.
    if (getPosition().x < static_cast<float>(GetConstValue(kConstNewbieGuideTriggerX))) return;

    NewbieGuide& guide = *NewbieGuide::singleton();
    if (type == eSceneType::FirstNewbie) {
        // Finishing the guide step below ends this condition, so the scene stops only once.
        if (m_unit->getMoveObjID() != kNewbieLeadHero || !guide.IsGuiding(GSN_EARLY_START_NEWBIE_BATTLE)) return;
        m_screen.StopAllAni();
        guide.FinishCurrentGuideStep(GSN_EARLY_START_NEWBIE_BATTLE);
    } else if (m_unit->getMoveObjID() == NewbieDuelHero() && !guide.HasStepActived(GSN_EARLY_BATTLE2_RULAI_SAY) &&
               !guide.HasStepExecuted(GSN_EARLY_BATTLE2_RULAI_SAY)) {
        m_screen.StopAllAni();
        guide.SetStepActive(GSN_EARLY_BATTLE2_RULAI_SAY, true);
    }
}

// Returns true when a recorded action was carried out in this step, which makes _update skip the
// unit's own decisions.
bool MoveObjectView::KeyFrameAttack() {
    const ReplayAction action = FightReplayManager::singleton()->KeyFrameAttack(*m_unit);
    if (action == ReplayAction::None) return false;
    // The recording decides the moment, so what is left of the cooldown must not matter.
    m_restCooldown = 0;
    if (action == ReplayAction::FurtherAngerHit) {
        CaculateMoveObjectAngerSkillAttackResult();
        return true;
    }
    // The recorded unit had turned to its target first.
    if (const MoveObject* enemy = m_walking ? nullptr : m_unit->GetNearestEnmy()) FaceTowards(enemy->GetPosition().x);
    // An anger skill that fails to start falls through to a normal attack.
    return (action == ReplayAction::AngerSkill && AutoUseAngerSkill()) || FightByCDTime();
}

// Outside a replay, an anger skill or a running cooldown holds the attack back. The hit animation
// does so in both.
bool MoveObjectView::FightByCDTime() {
    if (!IsReplay() && (m_casting || m_restCooldown > 0)) return false;
    if (m_body->IsHit()) return false;
    m_restCooldown = std::max(0.0F, m_cooldown - ApplyAttackSpeed());
    const uint32_t skillId = Scene::GetAttackSkillID(m_unit);
    // Set before DelayPlaySkillResult, which reads the skill back from the unit. The replay
    // manager is given the scene's choice and its answer is the one used.
    m_unit->setCurSkillID(FightReplayManager::singleton()->GetAttackSkillID(*m_unit, skillId));
    DelayPlaySkillResult(true);
    return true;
}

// Returns the seconds to take off the cooldown, negative when slowed. With a cooldown of 2 and
// haste of half, pace is 1.5 and the result 0.67, leaving 1.33. Slowed by half, pace is 0.5 and
// the result -2, leaving 4. Flat seconds are added on top.
float MoveObjectView::ApplyAttackSpeed() {
    const AbilityTotal haste = m_unit->GetAbilityTotal(eABILITY_TYPE::Haste);
    const AbilityTotal slow = m_unit->GetAbilityTotal(eABILITY_TYPE::Slow);
    const int32_t seconds = Difference32(haste.flat, slow.flat);
    const int32_t share = Difference32(haste.perTenThousand, slow.perTenThousand);
    const float pace = std::max(1 + static_cast<float>(share) / kFixedPointOne, kSlowestPace);
    // AnalyzeSkillEffect reads this to tell whether the cooldown was already adjusted when the
    // attack began.
    m_speedChanged = seconds != 0 || share != 0;
    // Haste speeds up the animation, but a slowed unit still moves at normal speed and only waits
    // longer.
    m_body->SetSpeedScale(std::max(pace, 1.0F));
    return m_cooldown * (1 - 1 / pace) + static_cast<float>(seconds);
}

bool MoveObjectView::AutoUseAngerSkill() {
    if (!IsReplay()) {
        // The player casts for the own side unless auto fight is on. A confused unit is out of the
        // player's control and casts by itself.
        if (m_camp == eCampType::Own && !m_screen.getAutoFight() && !m_unit->IsConfused()) return false;
        if (m_unit->getCurAnger() < kFullAnger) return false;
    }
    return Scene::singleton()->MoveObjectAttackWithAngerSkill(m_camp, m_unit->getObjIndex(), AngerCast::Automatic);
}

// The further hits of an anger skill, and its end after the last. True when one was due.
bool MoveObjectView::UpdateAngerHits(float dt) {
    // The first hit comes from the delayed call in DelayPlaySkillResult, so nothing is due while
    // the count is 0.
    if (!m_casting || m_angerHits == 0) return false;
    m_sinceAngerHit += dt;
    const ParserManager& tables = *ParserManager::singleton();
    const _tagRES_HERO_SKILL* skill = tables.Get_RES_HERO_SKILL_Data(m_unit->getAngerSkillID());
    // A skill with a hit count of 0 strikes once, and CaculateMoveObjectAngerSkillAttackResult
    // sets its end.
    if (!skill || skill->hitCount == 0) return false;

    const float interval = TableSeconds(skill->hitInterval);
    if (m_angerHits < skill->hitCount) {
        // A replay waits for the recorded hit, which KeyFrameAttack delivers, instead of the
        // interval.
        if (m_sinceAngerHit < interval || IsReplay()) return false;
        FightReplayManager::singleton()->AddAttackKey(*m_unit, true);
        CaculateMoveObjectAngerSkillAttackResult();
        return true;
    }
    // This point is passed on every step after the last hit, so the pending end action is looked
    // for to schedule it only once.
    if (const auto* look = tables.Get_RES_CLIENT_SKILL_Data(skill->id); look && !hasAction(kAngerEndAction)) {
        // What is left of the animation after the last hit: with a length of 2, a hit delay of 0.5
        // and 3 hits 0.2 apart, 2 - 0.5 - 0.4 = 1.1 seconds.
        const float rest = m_body->GetRunningSequenceTime(look->action) - TableSeconds(look->hitDelay) -
                           static_cast<float>(m_angerHits - 1) * interval;
        After(
            rest, [this] { StopAngerSkill(); }, kAngerEndAction);
    }
    return false;
}

// A kill can land after the anger skill has ended, so its reward has a timer of its own.
void MoveObjectView::UpdateKillReward(float dt) {
    if (m_angerKills == 0) return;
    const auto* look = ParserManager::singleton()->Get_RES_CLIENT_SKILL_Data(m_unit->GetSkillID(kAngerSkillSlot));
    if (!look) return;
    // The timer runs only while kills are waiting, and it pays out after the length of the
    // animation less the close-up.
    if (m_killRewardTime < m_body->GetRunningSequenceTime(look->action) - TableSeconds(look->closeUpTime)) {
        m_killRewardTime += dt;
        return;
    }
    m_killRewardTime = 0;
    CollectKillReward(m_angerKills);
}

// Takes the counter by reference and empties it as it pays, so several callers can collect the
// same kills without paying twice.
void MoveObjectView::CollectKillReward(uint8_t& kills) {
    if (kills != 0) m_unit->ChangeAnger(eOPERATE::Add, std::exchange(kills, 0) * kAngerPerKill);
}

void MoveObjectView::StopNormalSkill() {
    stopActionsByTag(kNormalEndAction);
    m_unit->setCurSkillID(0);
    // A dead unit must not stand up again, and it collects no anger for its kills.
    if (!IsAlive()) return;
    PlayAnimation(BodyAction::kStand);
    CollectKillReward(m_normalKills);
}

// Serves as the normal end, the break-off and the clean-up at death. Clearing m_casting lets the
// cooldown and normal attacks resume.
void MoveObjectView::StopAngerSkill() {
    stopActionsByTag(kAngerEndAction);
    m_unit->setAngerSkillID(0);
    m_casting = false;
    m_sinceAngerHit = 0;
    m_angerHits = 0;
    if (!IsAlive()) return;
    PlayAnimation(BodyAction::kStand);
    CollectKillReward(m_angerKills);
}

// Brings a unit to rest from any state. All actions are stopped first, and the two stop methods
// come last so that they can play the stand and pay out waiting kills.
void MoveObjectView::SetExitBattleState() {
    stopAllActions();
    // Must come before the flag is cleared, or a unit caught in mid-air would stay there.
    if (m_airborne) setPositionY(m_groundY);
    m_airborne = m_walking = m_stone = false;
    m_stunStatus = 0;
    m_absorbed.clear();
    if (Armature* armature = m_body->getArmature()) armature->stopAllActions();
    m_body->SetOpacity(255);
    RetoreNormalMode();
    ApplyHolds();
    StopAngerSkill();
    StopNormalSkill();
}
