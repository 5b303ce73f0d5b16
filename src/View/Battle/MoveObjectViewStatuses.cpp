// What a status does to the body when it lands.
#include "View/Battle/MoveObjectView.h"

#include "Actions/Actions.h"
#include "Model/Battle/Scene.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Widgets/LightObjectView.h"

namespace {
constexpr float kFlySeconds = 0.4F;
constexpr float kHangSeconds = 2.2F;
constexpr float kShoveSeconds = 0.1F;
// A shove stops this far inside either edge of the field.
constexpr float kEdgeMargin = 75;
constexpr float kPullGap = 100;
constexpr float kReappearSeconds = 0.1F;
// About 70 percent of 255: a hidden body comes back half-seen, and is made opaque again when it
// lands from a flight or starts a walk.
constexpr uint8_t kReappearedOpacity = 178;
constexpr uint32_t kTransformedHero = 201000;
}  // namespace

// Shows each status that has not been shown yet.
void MoveObjectView::AddBeAttackedBuffer() {
    if (!IsAlive()) return;
    for (size_t index = 0; index < m_unit->GetBuffers().size(); ++index) {
        _tagBUFFER_INFO* slot = m_unit->GetBufferStateByIndex(index);
        // The shown flag lets this be called again and again: a slot that has had its reaction and
        // its light is passed over.
        if (!slot || !slot->Counts() || slot->shown) continue;
        const _tagRES_STATUS& status = *slot->status;
        for (const _tagRES_STATUS::Effect& effect : status.effects) {
            const eABILITY_TYPE ability = AbilityOf(effect);
            if (ability == eABILITY_TYPE::Stun && m_unit->HasStatus(eABILITY_TYPE::StatusImmunity)) return;
            React(ability, effect.value, *slot);
        }
        slot->shown = true;
        const LightOptions options{.camp = m_camp, .seconds = TableSeconds(status.duration)};
        // The light is tagged with the status id, which is how OnShieldBroken finds it again.
        if (Node* effect = PlayEffect(m_buffs, status.effectObject, {}, options))
            effect->setTag(static_cast<int>(status.id));
        m_screen.AddBufInfoToScene(m_camp, status, getPosition());
    }
}

void MoveObjectView::React(eABILITY_TYPE ability, float value, const _tagBUFFER_INFO& slot) {
    using enum eABILITY_TYPE;
    // Null when no view belongs to the caster's hero; the cases that need a direction or a place
    // then do nothing.
    const MoveObjectView* caster = CasterOf(slot);
    const float x = getPosition().x;
    // Signed so that adding it leads off from the caster: with the caster at 300 and a value of
    // 80, a unit at 500 gets 80 and a unit at 200 gets -80.
    const float away = caster && x > caster->getPosition().x ? value : -value;
    const float duration = TableSeconds(slot.status->duration);
    switch (ability) {
    case Stun:
        Interrupt();
        BlockCasting(slot.statusId);
        break;
    case KnockUp:
    case ShortKnockUp: Toss(value, ability == ShortKnockUp); break;
    case KnockBack:
        if (!caster || m_stone) break;
        // The landing place is clamped, then turned back into a shift: from x 100 with away -80,
        // 20 is raised to 75, so the unit moves by -25.
        runAction(act::moveBy(kShoveSeconds, {std::clamp(x + away, kEdgeMargin, kFieldWidth - kEdgeMargin) - x, 0}));
        break;
    case JumpBack:
        if (!caster || m_stone || m_airborne) break;
        // The curve ends two values away at the height where it began, so that the landing is on
        // the ground again: a value of 60 carries the unit 120.
        TakeOff(act::bezierBy(kFlySeconds, {0, value}, {2 * away, value}, {2 * away, 0}));
        break;
    case Petrify: TurnToStone(slot); break;
    case Transform: ChangeMode(kTransformedHero, TableSeconds(slot.remainingTime)); break;
    case Hide: FadeFromSight(value / kFixedPointOne, duration); break;
    case Pull:
        if (caster && !m_stone) PullTowards(*caster, value, duration);
        break;
    case Turn:
        // Only a unit that faces its caster is turned, to look the way that the caster does.
        if (!caster || caster->m_facesRight == m_facesRight) break;
        if (caster->m_facesRight ? x < caster->getPosition().x : x > caster->getPosition().x) break;
        Face(caster->m_facesRight);
        if (m_facesRight) BlockCasting(slot.statusId);
        break;
    default: break;
    }
}

// Matches by hero pointer across both teams, since the slot holds the caster's hero and not its
// view.
MoveObjectView* MoveObjectView::CasterOf(const _tagBUFFER_INFO& slot) const {
    for (size_t index = 0; index < kTeamSize; ++index) {
        for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
            MoveObjectView* view = m_screen.GetMoveObjViewByIndex(camp, index);
            if (view && view->m_unit->getHero() == slot.casterHero.get()) return view;
        }
    }
    return nullptr;
}

// Stops the tagged walk alone; a flight or a pull under way keeps moving.
void MoveObjectView::Interrupt() {
    StopRunningAction();
    PlayAnimation(BodyAction::kStand);
}

// One status id is remembered, so a later block replaces an earlier one, and OnStatusEnded lifts
// it when that same id ends.
void MoveObjectView::BlockCasting(uint32_t statusId) {
    if (m_camp != eCampType::Own) return;
    m_stunStatus = statusId;
    m_screen.RefreshAngerGlow(*this);
}

void MoveObjectView::TakeOff(Action* flight) {
    m_airborne = true;
    // Must be read before the flight changes the height.
    m_groundY = getPosition().y;
    runAction(act::sequence(flight, act::call([this] {
                                m_airborne = false;
                                if (IsAlive()) m_body->SetOpacity(255);
                            })));
}

// Rises and falls by the same height, so the unit lands where it left: 0.8 seconds in all when
// brief, 3 seconds with the hang.
void MoveObjectView::Toss(float height, bool brief) {
    if (m_airborne || m_stone) return;
    Interrupt();
    TakeOff(act::sequence(act::moveBy(kFlySeconds, {0, height}, brief ? Ease::BackOut : Ease::SineOut),
                          act::delay(brief ? 0 : kHangSeconds), act::moveBy(kFlySeconds, {0, -height}, Ease::SineIn)));
}

// Stone takes no steps, so the time is taken off its statuses and its cooldown in advance.
void MoveObjectView::TurnToStone(const _tagBUFFER_INFO& slot) {
    // A second petrifying changes nothing; otherwise the time would be taken off twice.
    if (std::exchange(m_stone, true)) return;
    const float seconds = TableSeconds(slot.remainingTime);
    BlockCasting(slot.statusId);
    ApplyHolds();
    m_screen.After(seconds, guarded(this, [this] { ChangeStoneOver(); }));
    m_unit->SubAllBufferTime(seconds);
    // May fall below zero: 2 seconds of cooldown less 3 of stone leaves -1.
    m_restCooldown -= seconds;
}

void MoveObjectView::ChangeStoneOver() {
    if (!std::exchange(m_stone, false)) return;
    ApplyHolds();
    Interrupt();
}

void MoveObjectView::FadeFromSight(float fadeSeconds, float seconds) {
    // Drops the pending return of an earlier hide, which would bring the body back in the middle
    // of this one.
    stopActionsByTag(kHideAction);
    m_body->RunAction(act::fadeTo(std::max(fadeSeconds, 0.0F), 0));
    const auto reappear = [this] { m_body->RunAction(act::fadeTo(kReappearSeconds, kReappearedOpacity)); };
    // Counted from now, so with a 1 second fade and 5 seconds of hiding the body starts to return
    // after 4.
    After(seconds - fadeSeconds, reappear, kHideAction);
}

void MoveObjectView::PullTowards(const MoveObjectView& caster, float distance, float seconds) {
    const Vec2 from = getPosition();
    const Vec2 anchor = caster.GroundPosition();
    // The pull stops here: with the caster at 300, a unit at 600 pulled by 500 halts at 400 and
    // not at 100.
    const float nearest = anchor.x + kPullGap;
    const float x = from.x > anchor.x ? std::max(from.x - distance, nearest) : std::min(from.x + distance, nearest);
    // A unit in the air must come down where it took off.
    const Vec2 way{x - from.x, m_airborne ? 0 : anchor.y - from.y};
    runAction(act::sequence(act::moveBy(seconds, way), act::call([this] {
                                StopRunningAction();
                                SetStandAction();
                            })));
}

void MoveObjectView::OnShieldBroken(uint32_t statusId) {
    m_buffs->removeChildByTag(static_cast<int>(statusId));
}

void MoveObjectView::OnStatusEnded(uint32_t statusId) {
    if (m_stunStatus == statusId) m_stunStatus = 0;
    m_screen.RefreshAngerGlow(*this);
}

void MoveObjectView::RemoveAllBuffer() {
    m_buffs->removeAllChildren();
}
