/*
 * Covers the screen while home or a battle is brought in or a battle is left, and changes the
 * views underneath. update walks through the steps from Covering to Hiding, with at most one
 * change of step per frame. Clearing the old view and building the new one fall in separate
 * frames, and m_type decides what is done in each. HideLoadingView ends the run by closing this
 * view and deciding whether the home page may show.
 */
#include "View/Login/LoadingView.h"

#include "Core/Clock.h"
#include "Core/Random.h"
#include "Data/GetMSG.h"
#include "Model/Battle/Scene.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/HomePageView.h"

namespace {
enum Tag { kDots = 2, kHint = 14 };

// The hints are 50 consecutive messages, 10652 to 10701.
constexpr uint32_t kFirstHint = 10652;
constexpr uint32_t kHintCount = 50;
constexpr size_t kMostDots = 6;
constexpr float kDotSeconds = 0.1F;
constexpr float kCoverSeconds = 0.6F;
constexpr float kSettleSeconds = 0.4F;
constexpr float kPauseSeconds = 0.1F;

bool IsGuideAtItsStart() {
    return NewbieGuide::singleton()->GetExecuteProgress() == GSN_EARLY_START_NEWBIE_BATTLE;
}
}  // namespace

bool LoadingView::init() {
    // While set, the Hiding step doesn't close the view by itself.
    m_closeDelayed =
        m_type == eLOADING_GUI_TYPE::IntoHome && NewbieGuide::singleton()->IsEnabled() && IsGuideAtItsStart();
    Random& random = Random::shared();
    random.seed(WallClock::seed());
    random.next();  // the first draws of close seeds are alike
    if (GetWidgetByTag(kHint)) SetText(kHint, GetMSG(kFirstHint + random.below(kHintCount)));
    return true;
}

void LoadingView::SetLoadStep(Step step) {
    m_step = step;
    // Restarted so that the next step's time limit counts from its own beginning.
    m_stepSeconds = 0;
}

void LoadingView::update(float dt) {
    AnimateDots(dt);
    m_stepSeconds += dt;
    switch (m_step) {
    case Step::Covering:
        if (m_stepSeconds >= kCoverSeconds) SetLoadStep(Step::Clearing);
        break;
    case Step::Clearing:
        ClearGui();
        SetLoadStep(Step::Cleared);
        break;
    // Gives the cleared state a frame of its own before the loading pause begins.
    case Step::Cleared: SetLoadStep(Step::Loading); break;
    case Step::Loading:
        if (m_stepSeconds <= kPauseSeconds) break;
        LoadGui();
        SetLoadStep(Step::Settling);
        break;
    case Step::Settling:
        if (m_stepSeconds >= kSettleSeconds) SetLoadStep(Step::Hiding);
        break;
    case Step::Hiding:
        if (!m_closeDelayed && m_stepSeconds > kPauseSeconds) HideLoadingView();
        break;
    }
}

void LoadingView::AnimateDots(float dt) {
    m_dotSeconds += dt;
    if (m_dotSeconds < kDotSeconds) return;
    m_dotSeconds = 0;
    // Runs from 1 to 6 and starts over: 0 gives 1, 5 gives 6, and 6 gives 1.
    m_dots = m_dots % kMostDots + 1;
    SetText(kDots, std::string(m_dots, '.'));
}

void LoadingView::ClearGui() {
    if (m_type == eLOADING_GUI_TYPE::OutOfBattle) CloseFightSceneView();
}

void LoadingView::LoadGui() {
    switch (m_type) {
    case eLOADING_GUI_TYPE::IntoHome:
        if (IsGuideAtItsStart()) NewbieGuide::singleton()->SetStepActive(GSN_EARLY_START_NEWBIE_BATTLE, true);
        GuiMgr::Open<HomePageView>();
        // Built out of sight; HideLoadingView makes it visible unless a battle covers it.
        if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->setVisible(false);
        OpenTitleUILayer();
        break;
    case eLOADING_GUI_TYPE::IntoBattle: OpenFightSceneView(); break;
    case eLOADING_GUI_TYPE::OutOfBattle: CloseFightSceneView(); break;
    }
}

void LoadingView::HideLoadingView() {
    GuiMgr* gui = GuiMgr::singleton();
    gui->setVisible(true);
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>(); battle && m_type == eLOADING_GUI_TYPE::IntoBattle)
        battle->PlaySelfCardEnterSceneAnimation(true);
    // What needs m_type comes before this, because closing may destroy the view; the lines after
    // it use no members.
    GuiMgr::Close<LoadingView>();
    // A battle covers the whole town, which would only slow its frames.
    const bool covered =
        GuiMgr::Find<FightSceneView>() || Scene::singleton()->getSceneType() == eSceneType::FirstNewbie;
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->setVisible(!covered);
}
