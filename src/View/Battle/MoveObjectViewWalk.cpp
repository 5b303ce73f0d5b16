// Walking in, closing on a target, and walking out.
#include "View/Battle/MoveObjectView.h"

#include "Actions/Actions.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Widgets/SkeletonView.h"

namespace {
constexpr float kWalkSpeed = 170;
constexpr float kLeavingSpeed = 340;
constexpr float kLeavingPace = 1.5F;
constexpr float kLeavingX = kFieldWidth + 100;
constexpr float kShortestStep = 10;
constexpr float kLongStep = 40;
constexpr float kElbowRoom = 30;

// Half of a long way, since the target is probably coming too.
float Stride(float way) {
    // A way of 30 is taken whole, one of 100 is cut to 50; a later step covers the rest.
    return way < kLongStep ? way : way / 2;
}
}  // namespace

// Lower units are drawn in front, and within a row those further left.
void MoveObjectView::SortByDepth(Vec2 at) {
    // One unit of height outweighs the whole width of the field, so x decides between units on the
    // same row.
    setZOrder(Truncate(-(at.y * kFieldWidth + at.x)));
}

// With the target exactly level, each camp looks its own way.
void MoveObjectView::FaceTowards(float x) {
    Face(m_camp == eCampType::Own ? getPosition().x <= x : getPosition().x < x);
}

// False when the nearest enemy can be attacked now; otherwise the unit waits, or sets off towards it.
bool MoveObjectView::OutTarget() {
    // A busy unit is left alone, so a step under way is not planned afresh at each call.
    if (m_casting || m_walking || IsAttacking()) return true;
    const MoveObject* enemy = m_unit->GetNearestEnmy();
    const auto* target = enemy ? m_screen.GetMoveObjViewByIndex(enemy->getObjCamp(), enemy->getObjIndex()) : nullptr;
    if (!target) return true;

    FaceTowards(target->getPosition().x);
    // Measured to the ground under the target, so a tossed enemy does not seem further off.
    const Vec2 away = getPosition() - target->GroundPosition();
    const float distance = away.length();
    const float range = m_unit->getHero()->GetAttackDistance();
    // Whole units are compared, so 150.9 counts as within a range of 150. In a duel the attack
    // also waits while an enemy target is casting.
    if (Truncate(distance) <= Truncate(range))
        return target->m_camp == eCampType::Enemy && IsDuel(m_screen.getSceneType()) && target->m_casting;

    const float across = std::abs(std::trunc(away.x));
    const float down = std::abs(std::trunc(away.y));
    // The part of the horizontal way that lies out of range: 300 across at a distance of 500 with
    // a range of 100 leaves 240, of which Stride takes 120.
    const float step = std::max(across - range * across / distance, kShortestStep);
    Vec2 to = getPosition() + Vec2{m_facesRight ? Stride(step) : -Stride(step), 0};
    if (across == down) {
        const bool forward = m_facesRight == (m_camp == eCampType::Own);
        const float rise = Stride(down - (distance - range) * down / distance);
        to.y += forward == (away.y > 0) ? -rise : rise;
    }
    WalkForwardInFightScene(to, true);
    return true;
}

void MoveObjectView::WalkForwardInFightScene(Vec2 target, bool forceRun) {
    // Must come first, because it clears m_walking.
    StopRunningAction();
    m_walking = true;
    m_body->SetOpacity(255);
    // Without forceRun a body that plays something other than standing keeps its animation while
    // it moves.
    if (forceRun || IsPlaying(BodyAction::kStand)) PlayAnimation(BodyAction::kRun);
    SortByDepth(target);
    const Vec2 way = target - getPosition();
    // Timed by the horizontal way alone unless there is none: 340 across takes 2 seconds however
    // much the unit rises.
    const float seconds = std::abs(way.x != 0 ? way.x : way.y) / kWalkSpeed;
    runAction(act::sequence(act::moveTo(seconds, target), act::call([this] { SetStandAction(); })), kWalkAction);
}

void MoveObjectView::StopRunningAction() {
    // Stopping the action also drops the call at its end, so the flag has to be cleared here.
    stopActionsByTag(kWalkAction);
    m_walking = false;
}

void MoveObjectView::SetStandAction() {
    m_walking = false;
    if (!IsAlive()) return;
    // In a fight the driver ends the run, unless it takes another step at once.
    const bool mayRunOn = IsPlaying(BodyAction::kRun) && m_screen.getSceneState() == ECLientSceneState::Fighting;
    if (!mayRunOn && !IsAttacking()) PlayAnimation(BodyAction::kStand);
    m_screen.RefreshAngerGlow(*this);
    // A tossed unit's height is not its place, so it pushes nobody aside while in the air.
    if (!m_airborne) MakeRoom();
    SortByDepth(GroundPosition());
}

// An idle friend on the same spot steps aside: one upwards and one downwards at most.
void MoveObjectView::MakeRoom() {
    const Vec2 here = getPosition();
    MoveObjectView* above = nullptr;
    MoveObjectView* below = nullptr;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        MoveObjectView* other = m_screen.GetMoveObjViewByIndex(m_camp, slot);
        if (!other || other == this || !other->IsAlive() || other->m_walking || other->m_airborne) continue;
        if (other->m_stone || other->m_unit->getCurSkillID() != 0 || other->m_unit->getAngerSkillID() != 0) continue;
        const Vec2 there = other->getPosition();
        const Vec2 gap{std::trunc(there.x) - std::trunc(here.x), std::trunc(there.y) - std::trunc(here.y)};
        // Less than 30 apart both ways counts as the same spot; an exact match goes above, and a
        // later slot replaces an earlier one.
        if (std::abs(gap.x) < kElbowRoom && std::abs(gap.y) < kElbowRoom) (gap.y >= 0 ? above : below) = other;
    }
    // The friend keeps its x and ends 30 from this unit's row; its own SetStandAction then makes
    // room in turn, so a crowd spreads step by step.
    if (above) above->WalkForwardInFightScene({above->getPosition().x, here.y + kElbowRoom}, false);
    if (below) below->WalkForwardInFightScene({below->getPosition().x, here.y - kElbowRoom}, false);
}

void MoveObjectView::ReStoreOldAnimation() {
    if (m_walking) {
        PlayAnimation(BodyAction::kRun);
    } else {
        SetStandAction();
    }
}

float MoveObjectView::TimeCostWalkIntoFightScene() const {
    const float way = std::trunc(getPosition().x) - std::trunc(m_screen.GetStandPoint(*this).x);
    // Whole seconds, rounded down: 500 units give 2.
    return std::trunc(std::abs(way) / kWalkSpeed);
}

void MoveObjectView::WalkIntoFightScene() {
    m_walkedOut = false;
    WalkForwardInFightScene(m_screen.GetStandPoint(*this), true);
}

void MoveObjectView::WalkOutOfFightScene(float delay) {
    After(delay, [this] {
        // Checked after the delay, since the unit may die while it waits.
        if (!IsAlive()) return;
        StopRunningAction();
        m_walking = true;
        Face(true);
        PlayAnimation(BodyAction::kRun);
        m_body->SetSpeedScale(kLeavingPace);
        const Vec2 target{kLeavingX, getPosition().y};
        SortByDepth(target);
        // Zero when the unit is already past the edge, which keeps the time from going negative.
        const float seconds = std::max(0.0F, target.x - getPosition().x) / kLeavingSpeed;
        const auto arrive = [this] {
            m_walkedOut = true;
            m_body->SetSpeedScale(1);
        };
        runAction(act::sequence(act::moveTo(seconds, target), act::call(arrive)), kWalkAction);
    });
}
