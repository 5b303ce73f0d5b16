/*
 * Shows one own unit's state and turns a touch on its head into a cast. The glow is the central
 * state: UpdateAngerBar creates it at 100 percent and removes it below that, and CanClicked
 * accepts a touch only while it is visible. After a successful cast the glow plays its burst, and
 * only then does DelWithTouch remove it and take the anger from the unit. InitView must come
 * first, because the cast and the anger both find the unit through m_index.
 */
#include "View/Battle/AngerSkillView.h"

#include "Common/Format.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/UnitHPBar.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/StarLevelView.h"

namespace {
enum Tag { kFiveStars = 5, kHead = 11, kHPBar = 21, kAngerBar = 31, kAngerLabel = 32, kFrame = 41 };

constexpr Vec2 kGlowPosition{57, 97};
constexpr Vec2 kWarningPosition{62, 21};
constexpr const char* kGlowRises = "Animation1";
constexpr const char* kGlowLoops = "Animation2";
constexpr const char* kGlowBursts = "Animation3";
constexpr const char* kLoopTimer = "loop";
constexpr float kGuideLead = 0.05F;  // the guide's pointer comes just before the glow has risen
constexpr int kMostStars = 5;

bool IsGuidingHeads() {
    const GuideStep step = NewbieGuide::singleton()->GetExecuteProgress().Id();
    return step >= GSN_EARLY_ACTIVE_SKILL_1 && step <= GSN_EARLY_ACTIVE_SKILL_5;
}
}  // namespace

void AngerSkillView::InitView(uint8_t index) {
    m_index = index;
    const MoveObject* unit = Scene::singleton()->GetFightingHeroByIndex(eCampType::Own, index);
    const Hero* hero = unit ? unit->getHero() : nullptr;
    if (!hero) return;
    SetPicture(kHead, Hero::GetHeroHeadName(hero->GetID()));
    SetPicture(kFrame, Hero::GetQualityFrameName(hero->GetQuality()));
    const int stars = hero->GetStarLevel();
    // More than five stars would give a tag below kFiveStars, outside the star rows.
    if (stars > kMostStars) return;
    // Each star count has its own row, counted down from five: five stars use tag 5, and three
    // stars use 5 + 5 - 3 = 7.
    Widget& row = Get(kFiveStars + kMostStars - stars);
    row.setEnabled(true);
    StarLevelView_3::AddHeroStarLevelView(&row, {}, stars);
}

Vec2 AngerSkillView::GetHeadCenter() const {
    return CenterOf(kHead);
}

void AngerSkillView::UpdateHPBar(int percent) {
    Get<ProgressBar>(kHPBar).setPercent(percent);
    // The threshold itself still warns, but zero does not, so a dead unit shows no warning. The
    // comparison stays correct if the constant is unsigned.
    SetDeadWarningTips(percent > 0 && std::cmp_less_equal(percent, GetConstValue(kConstLowHpWarningPercent)));
    // Zero returns before the grey is lifted, so a dead head stays grey. Any other value gives
    // head and frame their colours back.
    if (percent == 0) return DelLightObject();
    Get(kHead).setGrey(false);
    Get(kFrame).setGrey(false);
}

void AngerSkillView::UpdateAngerBar(int percent, bool mayCast) {
    if (percent == 100) {
        AddLightObject(mayCast);
    } else {
        DelLightObject();
    }
    auto& bar = Get<ProgressBar>(kAngerBar);
    // An emptied bar slides down to zero. Every other value first stops a slide still under way,
    // which would otherwise go on moving the bar after the new value is set.
    if (percent == 0) return SlideBar(bar, 0);
    bar.stopAllActions();
    bar.setPercent(percent);
}

void AngerSkillView::SetAngerText(uint32_t current, uint32_t maximum) {
    SetText(kAngerLabel, StringWithFormat("%u/%u", current, maximum));
}

void AngerSkillView::HeroDead() {
    UpdateAngerBar(0, false);
    Get(kHead).setGrey(true);
    Get(kFrame).setGrey(true);
}

// The glow is made even while the unit may not cast, so that it is there to show when the status ends.
void AngerSkillView::AddLightObject(bool mayCast) {
    // An existing glow is left alone, so repeated updates at full anger restart neither the
    // animation nor the sound. They do not change its visibility either; that is HideLightObject's
    // part.
    if (m_glow) return;
    m_glow = LightObjectView::CreateLightObject(this, "uieffect_biankuang_liuti", kGlowPosition,
                                                {.type = ELightType::Kept, .action = kGlowRises});
    SkeletonView* glow = m_glow->getLightEffect();
    const float rise = glow->GetRunningSequenceTime(kGlowRises);
    // The rising animation hands over to the loop when its time is up. The timer runs on the glow
    // itself and has a name, so that a cast can cancel it before the burst.
    m_glow->scheduleOnce(kLoopTimer, rise, [glow] { glow->Play(kGlowLoops); });
    m_glow->setVisible(mayCast);
    // From now on update watches for the end of the wave, until the glow is removed or a cast
    // begins.
    scheduleUpdate();
    if (!mayCast) return;
    SoundMgr::singleton()->playEffect("battle_fury_full.mp3");
    // The lead is taken off only when the rise is longer than it: 0.5 s gives 0.45 s, while a rise
    // of 0.03 s is used whole and the delay never turns negative.
    scheduleOnce(rise > kGuideLead ? rise - kGuideLead : rise, [this] { ActiveSkillReleaseGuide(); });
}

void AngerSkillView::DelLightObject() {
    if (m_glow) std::exchange(m_glow, nullptr)->removeFromParent();
    unscheduleUpdate();
}

void AngerSkillView::HideLightObject(bool visible) {
    if (m_glow) m_glow->setVisible(visible);
    // A glow that becomes visible here may be the first one the player can touch, so the first
    // stage's lesson is tried again.
    TeachInFirstStage();
}

bool AngerSkillView::CanClicked() const {
    return m_glow && m_glow->isVisible();
}

void AngerSkillView::SetDeadWarningTips(bool shown) {
    if (!shown && m_warning) std::exchange(m_warning, nullptr)->removeFromParent();
    if (shown && !m_warning) {
        m_warning = LightObjectView::CreateLightObject(this, "uieffect_xueliangjianshao_tixing", kWarningPosition,
                                                       {.type = ELightType::Kept});
    }
}

void AngerSkillView::update(float) {
    // Once a camp has won, the glow is hidden, which makes CanClicked false and so blocks further
    // casts from this head.
    if (Scene::singleton()->CalWinCampType() != eCampType::None) HideLightObject(false);
}

void AngerSkillView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    if (phase == TouchPhase::Began && sender->getTag() == kHead) OnEvent_HeadClicked();
}

void AngerSkillView::OnEvent_HeadClicked() {
    Scene& scene = *Scene::singleton();
    NewbieGuide& guide = *NewbieGuide::singleton();
    if (IsHandsOff(scene.getSceneType()) || !CanClicked()) return;
    // The tap that ends a guide step arrives when the guide is already waiting for the next head.
    const bool unasked = IsGuidingHeads() && !guide.IsCurExeStepActive() && !guide.HasTouchToSimulate();
    // In the first scripted battle a touch during the head steps counts only when the guide has
    // its step active or a touch to simulate. Elsewhere the guide does not hold back a cast.
    if (scene.getSceneType() == eSceneType::FirstNewbie && unasked) return;
    // A refused cast leaves the glow and the anger as they were, so the player can touch again.
    if (!scene.MoveObjectAttackWithAngerSkill(eCampType::Own, m_index, AngerCast::ByTouch)) return;

    // The win check must stop here, or a cast that ends the wave would hide the glow in the middle
    // of its burst.
    unscheduleUpdate();
    if (m_glow) {
        // Without this, a touch during the rise would let the pending loop replace the burst.
        m_glow->unschedule(kLoopTimer);
        m_glow->getLightEffect()->Play(kGlowBursts);
        scheduleOnce(m_glow->getLightEffect()->GetRunningSequenceTime(kGlowBursts), [this] { DelWithTouch(); });
    }
    if (scene.getFightID() == kFirstStage) guide.FinishCurrentGuideStep(GSN_ACTIVE_SKILL_FORCE);
}

void AngerSkillView::DelWithTouch() {
    DelLightObject();
    MoveObject* unit = Scene::singleton()->GetFightingHeroByIndex(eCampType::Own, m_index);
    if (!unit || !unit->IsAlive()) return;
    // One full bar is subtracted instead of setting the anger to zero. If what is left still makes
    // a full bar, a new glow starts at once.
    unit->ChangeAnger(eOPERATE::Subtract, kFullAnger);
    if (unit->getCurAnger() >= kFullAnger) AddLightObject(true);
}

void AngerSkillView::ActiveSkillReleaseGuide() const {
    const FightSceneView* screen = GuiMgr::Find<FightSceneView>();
    if (!screen || screen->getSceneType() != eSceneType::FirstNewbie) return TeachInFirstStage();
    if (!IsGuidingHeads()) return;
    // The screen gives the head to fill next, so the one just filled lies one place before it.
    // Adding kTeamSize - 1 steps back without going below zero: 3 gives 2, and 0 wraps round to
    // the last place.
    const size_t fill = (screen->getnextIdxToSetFullAnger() + kTeamSize - 1) % kTeamSize;
    NewbieGuide::singleton()->SetStepActive(static_cast<GuideStep>(GSN_EARLY_ACTIVE_SKILL_1 + fill), true);
}

void AngerSkillView::TeachInFirstStage() const {
    const Scene& scene = *Scene::singleton();
    // The lesson needs the campaign's first stage and a visible glow, and it is skipped once its
    // step has been active.
    if (scene.getSceneType() != eSceneType::Campaign || scene.getFightID() != kFirstStage || !CanClicked()) return;
    const FightSceneView* screen = GuiMgr::Find<FightSceneView>();
    NewbieGuide& guide = *NewbieGuide::singleton();
    if (!screen || screen->IsForbidForceSkillGuide() || guide.HasStepActived(GSN_ACTIVE_SKILL_FORCE)) return;
    // The pointer's place is set before the step becomes active, so that the step starts with this
    // head's position.
    guide.SetGuidePoint(GSN_ACTIVE_SKILL_FORCE, GetHeadCenter());
    guide.SetStepActive(GSN_ACTIVE_SKILL_FORCE, true);
}
