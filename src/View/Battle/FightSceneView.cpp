// The battle's clock, its buttons, and the way from one wave to the next.
#include "View/Battle/FightSceneView.h"

#include "Actions/Actions.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Scene/Stage.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FieldTexts.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/MoveObjectView.h"
#include "View/BattleResult/BreakFightView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/LightObjectView.h"

using namespace FightTag;

namespace {
constexpr float kTimeoutDelay = 3;
constexpr float kWalkOutDelay = 0.5F;
constexpr float kMoveSignDelay = 1.5F;
constexpr float kDoubleSpeed = 2;
constexpr int kTextZOrder = 200;
constexpr float kPopFromScale = 0.5F;
constexpr float kPopSeconds = 0.3F;

void Pop(Widget& counter) {
    // Loot can fall faster than a pop ends; the old one is stopped so that two do not pull at the
    // scale together.
    counter.stopAllActions();
    counter.setScale(kPopFromScale);
    counter.runAction(act::scaleTo(kPopSeconds, 1));
}

// A hero catches its breath between waves.
void Recover(MoveObject& unit) {
    // Only a positive bonus is applied, since a negative one would become a huge number in the
    // cast to unsigned.
    if (const int32_t hp = unit.GetAddValue(eHERO_ADDVAL_TYPE::HPRestore); hp > 0)
        unit.ChangeHP(eOPERATE::Add, static_cast<uint32_t>(hp), true);
    if (const int32_t anger = unit.GetAddValue(eHERO_ADDVAL_TYPE::AngerRestore); anger > 0)
        unit.ChangeAnger(eOPERATE::Add, static_cast<uint32_t>(anger), true);
    unit.RemoveAllBufferState();
    unit.setAttackRounds(0);
}
}  // namespace

FightSceneView::FightSceneView()
    : Screen({
          .name = "FightSceneView",
          .type = eUITYPE::FightScene,
          .unique = true,
          .z = kZBattle,
          .plainClose = true,
      }) {}

FightSceneView::~FightSceneView() = default;

bool FightSceneView::init() {
    m_sceneType = Scene::singleton()->getSceneType();
    m_field = &Get<Panel>(kHeroPanel);
    // Floating texts share the units' panel and lie above them by their z-order of 200.
    m_texts = m_field->addChild(make<FieldTexts>(), kTextZOrder);
    // Carries the battle's delayed calls. Pausing this one node stops them and, through the check
    // in update, the battle's own time.
    m_clock = addChild(make<Node>());
    // Must exist before SetShowGoButton below, which sets its visibility.
    m_goMarker =
        LightObjectView::CreateLightObject(this, "uieffect_tubiao_yundong", CenterOf(kGo), {.type = ELightType::Kept});
    SetShowGoButton(false);
    ShowRestTime();

    Widget& speed = Get(kSpeed);
    speed.setVisible(GetConstValue(kConstBattleSpeedSwitch) != 0 && !IsNewbieScene(m_sceneType));
    const bool vip = Player::singleton()->GetRoleVipType() != 0;
    // Without VIP status the speed button may be seen but not pressed.
    speed.setTouchEnabled(vip);
    speed.setBright(vip);

    if (m_sceneType == eSceneType::FirstNewbie) DataAnalysis::singleton()->sendOpenNewPlayerFirstBattle();
    if (m_sceneType == eSceneType::SecondNewbie) DataAnalysis::singleton()->sendOpenNewPlayerSecondBattle();
    return true;
}

void FightSceneView::onEnter() {
    GuiMgr::singleton()->setisCloseHomePageView(false);
    GuiMgr::singleton()->onClearMemory();
    GameUILayer::onEnter();
}

void FightSceneView::ExitScene() {
    // The views go first, so that no unit is still on the field when the effect files are
    // released.
    RemoveViews(eCampType::Own);
    RemoveViews(eCampType::Enemy);
    for (const std::string& file : m_effectFiles) SkeletonView::RemoveArmaureFileInfo(file);
    Scene::singleton()->SetScreen(nullptr);
    // The scheduler is shared with the rest of the game, so it returns to normal speed. The choice
    // kept in Scene stays for the next battle.
    Stage::instance().scheduler().setTimeScale(1);
    SoundMgr::singleton()->stopAllEffect();
    SoundMgr::singleton()->stopBGMusic();
    FightStatisticsManager::singleton()->ClearData();
}

// Delays run on m_clock, not on the screen, so the break panel can hold them all by pausing it.
void FightSceneView::After(float seconds, std::function<void()> callback) {
    m_clock->runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

// Order matters: the veil runs out even after a winner is known, then the countdown, then the
// change of waves. Newbie battles go on past the winner check.
void FightSceneView::update(float dt) {
    if (m_clock->isPaused()) return;
    if (m_veilShown) {
        m_veilTime -= dt;
        if (m_veilTime <= kTimeTolerance) HideVeil();
    }
    if (Scene::singleton()->getWinCampType() != eCampType::None && !IsNewbieScene(m_sceneType)) return;

    if (m_state == ECLientSceneState::Fighting && !IsNewbieScene(m_sceneType)) CountDown(dt);
    if (m_sceneType == eSceneType::FirstNewbie) UpdateFirstNewbieBattle(dt);
    // DealwithSceneMoveState raises the flag; from then on each frame waits here until the last
    // living hero has left the screen.
    if (!m_movingOn || IsAnybodyWalkingOut()) return;
    if (m_sceneType == eSceneType::FirstNewbie) return LeaveFirstNewbieBattle();
    StartNextWave();
}

void FightSceneView::CountDown(float dt) {
    Scene& scene = *Scene::singleton();
    // Both sides fell together, so the battle ends at once with false as the result.
    if (Empty(eCampType::Own) && Empty(eCampType::Enemy)) return OpenFightResultView(false);
    if (scene.GetCurEndInfo().endFlag != eCampType::None) return;  // a wave that is over cannot run out of time
    if (m_restTime > 0) {
        m_restTime -= dt;
        // Takes less when a step is split: with dt 0.1 and two sub-steps, m_restTime loses 0.1 and
        // this one 0.05.
        m_trueRestTime -= dt / static_cast<float>(BattleSubSteps());
        return ShowRestTime();
    }
    // Reached on the frame after the time is used up. Naming a winner makes update return early
    // from then on, so the timeout happens once.
    scene.setWinCampType(eCampType::Enemy);
    if (m_sceneType == eSceneType::ZorevEvadid) return NoisyWelkenTimeout();
    SetExitBattleTime(kTimeoutDelay);
}

void FightSceneView::ShowRestTime() {
    SetNumber(kRestTime, Truncate(m_restTime));
}

void FightSceneView::OnTap(int tag) {
    switch (tag) {
    case kGo: OnEvent_MoveClicked(); break;
    case kBreak: OnEvent_BreakClicked(); break;
    case kAuto: OnEvent_AutoClicked(); break;
    case kSpeed: OnEvent_TimeScale(); break;
    }
}

void FightSceneView::OnEvent_TimeScale() {
    const bool doubled = !GetWidgetVisible(kSpeedSelected);
    SetWidgetVisible(kSpeedSelected, doubled);
    const float scale = doubled ? kDoubleSpeed : 1;
    // Kept in Scene so that InitView can start the next battle at this speed.
    Scene::singleton()->setTimeScale(scale);
    Stage::instance().scheduler().setTimeScale(scale);
}

// Changes this battle alone. Remembering the choice is left to OnEvent_AutoClicked, so
// InitAutoButton can call this without altering what is stored.
void FightSceneView::SetAutoFight(bool on) {
    m_autoFight = on;
    SetWidgetVisible(kAutoFlag, on);
}

void FightSceneView::OnEvent_AutoClicked() {
    SetAutoFight(!m_autoFight);
    Scene::singleton()->setAuto2Fight(m_autoFight);
    // An offer already on screen is taken at once, as nothing else would press the button.
    if (m_autoFight && m_goMarker->isVisible()) OnEvent_MoveClicked();
}

void FightSceneView::OnEvent_BreakClicked() {
    if (Scene::singleton()->getGuankaWinType() != eCampType::None || !CanPause(m_sceneType)) return;
    if (m_concluded || GuiMgr::Find<BreakFightView>()) return;
    // The field is held only after the panel has opened; otherwise nothing would be there to
    // release it.
    if (!GuiMgr::OpenOn<BreakFightView>(*this)) return;
    StopAllAni();
    m_clock->pause();
}

void FightSceneView::CloseBreakFightView() {
    // Without an open panel nothing is resumed, so a stray call cannot release a field held for
    // another reason.
    if (!GuiMgr::Find<BreakFightView>()) return;
    GuiMgr::Close<BreakFightView>();
    // A battle that has ended stays still after the panel closes.
    if (m_concluded) return;
    ResumeAllAni();
    m_clock->resume();
}

// The offer stands even in automatic mode, since moving on can be refused for want of a network.
void FightSceneView::SetShowGoButton(bool show) {
    EnableWidgt(kGo, show);
    m_goMarker->setVisible(show);
    if (!show) return;
    // Leads through MoveOn back into this function with false, which returns above, so the calls
    // end there. If moving on is refused, the button stays for the player.
    if (m_autoFight) return OnEvent_MoveClicked();
    NewbieGuide& guide = *NewbieGuide::singleton();
    if (guide.GetExecuteProgress().Id() == GSN_EARLY_FIGHT_START_NEXT_WAVE)
        guide.SetStepActive(GSN_EARLY_FIGHT_START_NEXT_WAVE, true);
}

void FightSceneView::OnEvent_MoveClicked() {
    Scene& scene = *Scene::singleton();
    // Checked before anybody recovers, so that repeated taps without a network do not heal the
    // team each time.
    if (!GameController::singleton()->networkReachability(true) || m_wave >= scene.GetMaxWaveNum()) return;
    for (MoveObjectView* view : m_ownViews) {
        if (view && view->IsAlive()) Recover(view->getMoveData());
    }
    MoveOn();
}

void FightSceneView::MoveOn() {
    Scene::singleton()->DealWithBattleEndInfo();
    SetShowGoButton(false);
    RemoveEffects();
}

void FightSceneView::DealwithSceneMoveState() {
    m_leavingWave = true;
    for (MoveObjectView* view : m_ownViews) {
        if (!view || !view->IsAlive()) continue;
        view->SetExitBattleState();
        view->WalkOutOfFightScene(kWalkOutDelay);
    }
    // The sign to move on comes a second after the walk begins. After the last wave it stays
    // false, and update starts no further one.
    After(kMoveSignDelay, [this] { m_movingOn = m_wave < Scene::singleton()->GetMaxWaveNum(); });
}

// Dead heroes are not waited for, and with nobody alive the answer is false.
bool FightSceneView::IsAnybodyWalkingOut() const {
    return std::ranges::any_of(
        m_ownViews, [](const MoveObjectView* view) { return view && view->IsAlive() && !view->getWalkOutScreen(); });
}

// The flags drop first, so update does not come here twice for one wave. Outside Fighting the
// countdown rests while the units walk in. LoadNewMap tells Scene of the new wave before
// InitEnemyData asks for its army, and the old enemies are cleared before the new ones arrive.
void FightSceneView::StartNextWave() {
    m_leavingWave = m_movingOn = false;
    m_state = ECLientSceneState::NotFighting;
    m_casters.clear();
    RemoveEffects();
    LoadNewMap();
    ClearEnemyMoveObj();
    InitEnemyData();
    PlaySelfCardEnterSceneAnimation(false);
}

void FightSceneView::AddDropMoney(uint32_t silver) {
    // Silver adds up over all waves; the plate shows the total, not the latest drop.
    m_dropMoney += silver;
    SetNumber(kGold, m_dropMoney);
    Pop(Get(kGold));
}

void FightSceneView::AddDropItemNum() {
    SetNumber(kItems, ++m_dropItems);
    Pop(Get(kItems));
    SoundMgr::singleton()->playEffect("battle_add_loot.mp3");
}
