// The body: how it is built, posed, held and disguised.
#include "View/Battle/MoveObjectView.h"

#include "Actions/Actions.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/UnitHPBar.h"
#include "View/Widgets/LightObjectView.h"

namespace {
constexpr Vec2 kHPBarPosition{0, 120};
constexpr Vec2 kBuffPosition{0, 10};
constexpr int kBuffZOrder = 100;
constexpr int kHPBarZOrder = 101;
constexpr Color3 kDim{97, 97, 97};

// Table scales are fixed-point numbers: kFixedPointOne itself means 1, and half of it means 0.5.
float ScaleOf(uint32_t tableValue) {
    return static_cast<float>(tableValue) / kFixedPointOne;
}

void Tint(SkeletonView& body, Color3 shade) {
    const _tagRES_HEROSKELETON* row = body.getSkeletonData();
    body.SetClr(row ? ColorXColor(shade, row->tint) : shade);
}

// A negative horizontal scale mirrors the body to face left, so code that needs its size must read
// the vertical scale.
void ScaleBody(SkeletonView& body, float scale, bool facesRight) {
    body.setScaleX(facesRight ? scale : -scale);
    body.setScaleY(scale);
}

// A hero without a row of "hero_animation" fights unseen.
SkeletonView* CreateBody(uint32_t heroId, bool facesRight) {
    SkeletonView* body = SkeletonView::CreateArmature(heroId, BodyAction::kStand);
    // An empty view stands in for the missing body, so m_body is never null and callers check only
    // the skeleton row.
    if (!body) return make<SkeletonView>("hero_" + std::to_string(heroId));
    ScaleBody(*body, ScaleOf(body->getSkeletonData()->scale), facesRight);
    Tint(*body, kWhite);
    return body;
}
}  // namespace

MoveObjectView::MoveObjectView(FightSceneView& screen, MoveObject& unit, Vec2 position)
    : m_screen(screen), m_unit(&unit), m_camp(unit.getObjCamp()), m_maxHP(unit.GetMaxHP()), m_hp(unit.getCurHP()),
      m_facesRight(m_camp == eCampType::Own) {
    setPosition(position);
    unit.setMoveObjectView(this);
    if (const _tagRES_HERO* row = unit.getHero()->GetResHero()) m_cooldown = TableSeconds(row->attackCooldown);

    m_body = addChild(CreateBody(unit.getHero()->GetID(), m_facesRight));
    m_wounds = addChild(make<Node>());
    m_buffs = addChild(make<Node>(), kBuffZOrder);
    m_buffs->setPosition(kBuffPosition);
    if (!m_facesRight) m_buffs->setScaleX(-1);
    m_hpBar = addChild(make<UnitHPBar>(m_camp, BarPercent(m_hp, m_maxHP)), kHPBarZOrder);
    m_hpBar->setPosition(kHPBarPosition);
    scheduleUpdate();
}

MoveObjectView::~MoveObjectView() {
    SkeletonView::RemoveArmaureFileInfo(m_body->getSkeletonName());
}

bool MoveObjectView::IsAlive() const {
    return m_unit->IsAlive();
}

// The bar rises in proportion to the body: with scale 1 and bossScale 1.5 it moves from 120 to
// 180. A row scale of 0 leaves the bar where it is, as it would be the divisor.
void MoveObjectView::MakeBoss() {
    const _tagRES_HEROSKELETON* row = m_body->getSkeletonData();
    ScaleBody(*m_body, row ? ScaleOf(row->bossScale) : 1, m_facesRight);
    if (row && row->scale != 0) m_hpBar->setPositionY(kHPBarPosition.y * m_body->getScaleY() / ScaleOf(row->scale));
    LightObjectView::CreateLightObject(this, "bossjiaodiguanghuan", {}, {.type = ELightType::Kept})
        ->setZOrder(m_body->getZOrder() - 1);
}

// The wait is an action of this node, so pausing the view pauses the countdown. A tag lets the
// callback be cancelled before it runs; a negative delay counts as zero.
void MoveObjectView::After(float seconds, std::function<void()> callback, int tag) {
    runAction(act::sequence(act::delay(std::max(seconds, 0.0F)), act::call(std::move(callback))), tag);
}

LightObjectView* MoveObjectView::PlayEffect(Node* parent, std::string_view name, Vec2 position,
                                            const LightOptions& options) {
    LightObjectView* light = LightObjectView::CreateLightObject(parent, name, position, options);
    m_screen.AddLightObjectView(light, *this);
    return light;
}

bool MoveObjectView::IsPlaying(std::string_view action) const {
    return m_body->getActionName() == action;
}

bool MoveObjectView::IsAttacking() const {
    return std::ranges::count(BodyAction::kAttacks, m_body->getActionName()) > 0;
}

// Victory passes every gate. Any other action is refused while the unit casts, even with `force`;
// that flag only lets a dead body move again. A walking unit ignores stand and hit, so that it
// keeps running, while death ends the walk first.
void MoveObjectView::PlayAnimation(std::string_view action, bool force) {
    using namespace BodyAction;
    if (action != kVictory) {
        if (m_casting || (!force && IsPlaying(kDead))) return;
        if (m_walking && (action == kStand || action == kHit)) return;
        if (action == kDead) StopRunningAction();
    }
    const bool known = action == kStand || action == kRun || action == kDead || action == kHit || action == kVictory ||
                       std::ranges::count(kAttacks, action) > 0;
    if (!known) return logError("NULL ACTION(%s)", std::string(action).c_str());

    const Armature* armature = m_body->getArmature();
    // An action still in progress is not restarted, but one that has played to its end begins
    // again.
    if (IsPlaying(action) && armature && armature->isPlaying()) return;
    m_body->Play(action);
    // A held or petrified unit must stay frozen although its action has just changed.
    if (isPaused()) m_body->PauseAni();
}

void MoveObjectView::Face(bool right) {
    if (std::exchange(m_facesRight, right) == right) return;
    // Negating keeps the size, including a boss's. The hidden body turns along with the disguise,
    // so it faces the right way when it reappears.
    m_body->setScaleX(-m_body->getScaleX());
    if (m_disguise) m_disguise->setScaleX(-m_disguise->getScaleX());
}

void MoveObjectView::SetHeld(bool held) {
    m_held = held;
    ApplyHolds();
}

void MoveObjectView::SetHeldForCloseUp(bool held) {
    m_dimmed = held;
    ApplyHolds();
}

// Works the state out afresh from the three flags, so lifting one hold cannot free a unit that
// another still keeps. If the battle resumes while a unit is stone, its wounds run on and its body
// stays still.
void MoveObjectView::ApplyHolds() {
    const bool held = m_held || m_dimmed;
    const bool still = held || m_stone;
    held ? m_wounds->pause() : m_wounds->resume();
    still ? pause() : resume();
    for (SkeletonView* body : {m_body.get(), m_disguise.get()}) {
        if (!body) continue;
        still ? body->PauseAni() : body->ResumeAni();
        // Only a close-up or stone dims the body; the plain hold leaves its colour alone.
        Tint(*body, m_dimmed || m_stone ? kDim : kWhite);
    }
}

void MoveObjectView::ChangeMode(uint32_t heroId, float seconds, std::string_view action) {
    // Drops an earlier disguise together with its timer, which would otherwise end the new one too
    // soon.
    RetoreNormalMode();
    m_body->setVisible(false);
    m_disguise = addChild(CreateBody(heroId, m_facesRight));
    m_disguise->Play(action, {.loop = true});
    // The new body starts out playing and undimmed, so holds already in force have to be applied
    // to it.
    ApplyHolds();
    After(
        seconds, [this] { RetoreNormalMode(); }, kDisguiseAction);
}

void MoveObjectView::RetoreNormalMode() {
    if (!m_disguise) return;
    // The member is emptied before the node is removed, so IsTransformed is already false by then.
    std::exchange(m_disguise, nullptr)->removeFromParent();
    m_body->setVisible(true);
    stopActionsByTag(kDisguiseAction);
}

void MoveObjectView::UpdateHP(uint32_t hp) {
    if (std::exchange(m_hp, hp) != hp) {
        m_hpBar->SetPercent(BarPercent(hp, m_maxHP));
        const auto* skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(m_unit->getAngerSkillID());
        // During a cast the bar flashes only if the unit's own anger skill has a hit count other
        // than 0.
        if (!m_casting || (skill && skill->hitCount != 0)) m_hpBar->Flash();
        m_screen.UpdateProcessBar(*this, hp, m_maxHP, true);
    }
    // Stands outside the change test, so a report of 0 reaches SetDead even when the stored value
    // was 0 already.
    if (hp == 0) SetDead();
}

void MoveObjectView::UpdateAnger(uint32_t anger) {
    // The stored value starts at 0, so a first report of 0 does not reach the head panel.
    if (std::exchange(m_anger, anger) != anger) m_screen.UpdateProcessBar(*this, anger, m_unit->getMaxAnger(), false);
}
