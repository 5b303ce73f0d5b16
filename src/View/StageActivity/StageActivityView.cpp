/*
 * Drives the peach garden and tower screens, which share one body and differ by m_tower.
 * RequestState locks the panels and asks the server; InitView, run after the reply, unlocks them
 * and greys the closed checkpoints. A tap passes touchEvent and OnTap to reach
 * OnCheckpointTouched, which opens the stage choice or the opening tips. PutAside takes the screen
 * out of the gui for a battle and BringBack returns it, so FindStageActivityView looks among the
 * open screens first and then in the gui's memory.
 */
#include "View/StageActivity/StageActivityView.h"

#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/StageActivity.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/SceneTypes.h"
#include "View/Stage/FightInfoView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/StageActivity/ActivityCheckPointView.h"
#include "View/StageActivity/ActivityOpenTips.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

#include <algorithm>

namespace {
// The panels' tags; the skeleton in each is made in code.
enum Tag { kFirstPanel = 11, kSecondPanel = 12, kThirdPanel = 13 };
constexpr int kArmatureTag = 10009;  // made in code

constexpr StageActivityView::Panel kPeachPanels[] = {
    {kFirstPanel, eACTIVITY_CHECKPOINT::PeachSky},
    {kSecondPanel, eACTIVITY_CHECKPOINT::PeachGround},
};
constexpr StageActivityView::Panel kTowerPanels[] = {
    {kFirstPanel, eACTIVITY_CHECKPOINT::TowerPhysical},
    {kSecondPanel, eACTIVITY_CHECKPOINT::TowerMagic},
    {kThirdPanel, eACTIVITY_CHECKPOINT::TowerFar},
};

constexpr const char* kStand = "stand";

// The reply that the waiting view opened by RequestState waits for; it must match the request sent
// there.
MsgKey ReplyOf(bool tower) {
    return tower ? MSG_CG_TOWER_ACTIVITY_G2C::kKey : MSG_CG_PEACH_ACTIVITY_G2C::kKey;
}

// The state is requested only once the screen exists. Its panels stay untouchable from init until
// InitView runs after the reply.
template <class T>
bool OpenActivity() {
    T* screen = GuiMgr::Open<T>();
    if (!screen) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    screen->RequestState();
    return true;
}
}  // namespace

StageActivityView::StageActivityView(ScreenTraits traits, bool tower)
    : GameUILayer(std::move(traits)), m_tower(tower) {}

void StageActivityView::setActivityCheckPointView(ActivityCheckPointView* view) {
    m_stageChoice.Set(view);
}

void StageActivityView::setActivityOpenTips(ActivityOpenTips* tips) {
    m_openTips.Set(tips);
}

std::span<const StageActivityView::Panel> StageActivityView::Panels() const {
    if (m_tower) return kTowerPanels;
    return kPeachPanels;
}

bool StageActivityView::init() {
    SetPanelsTouchable(false);
    return true;
}

void StageActivityView::SetPanelsTouchable(bool touchable) const {
    for (const Panel& panel : Panels()) Get(panel.tag).setTouchEnabled(touchable);
}

void StageActivityView::SetCooldowns(std::span<const uint32_t> seconds) {
    // Cleared first, so a short list leaves zeros and a long one is cut: 30, 60 is kept as 30, 60,
    // 0, and a fourth value is dropped.
    m_cooldowns = {};
    std::copy_n(seconds.begin(), std::min(seconds.size(), m_cooldowns.size()), m_cooldowns.begin());
}

void StageActivityView::RequestState() {
    // Locked until InitView, so that no tap is judged by an m_kind the server is about to replace.
    SetPanelsTouchable(false);
    if (m_tower) {
        PackSend::singleton()->SendTowerActivityRequest(m_kind);
    } else {
        PackSend::singleton()->SendPeachActivityRequest(m_kind);
    }
    TimeLostView::OpenTimeLostView({ReplyOf(m_tower)});
}

void StageActivityView::InitView() {
    SetPanelsTouchable(true);
    for (const Panel& panel : Panels()) {
        Widget& place = Get(panel.tag);
        // InitView runs after each successful reply, so the skeleton from the last run goes first;
        // otherwise they would pile up in the panel.
        place.removeChildByTag(kArmatureTag);
        const ActivityCheckpointRule* rule = FindActivityCheckpoint(panel.checkpoint);
        SkeletonView* armature = SkeletonView::CreateArmature(rule->armature, kStand);
        if (!armature) continue;
        // Centred on the panel's bottom edge: a panel 200 wide puts it at x 100, y 0.
        armature->setPosition({place.getSize().width / 2, 0});
        place.addChild(armature, 0, kArmatureTag);
        if (!OpensCheckpoint(m_kind, panel.checkpoint)) {
            armature->StopAni();
            armature->ChangeToGray();
        }
    }
    ReadEnterNum();
}

void StageActivityView::ReadEnterNum() {
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(m_clicked);
    // With no checkpoint clicked, or one that belongs to the other screen, m_enterNum keeps its
    // last value.
    if (!rule || rule->tower != m_tower) return;
    m_enterNum = Player::singleton()->GetDWORDVAL(rule->entries);
}

void StageActivityView::touchEvent(Widget* sender, TouchPhase phase) {
    // Drops the touch before the base class sees it, so neither OnTap nor any other handling there
    // runs while the stage information is open.
    if (!m_viewEnable) return;
    GameUILayer::touchEvent(sender, phase);
}

void StageActivityView::OnTap(int tag) {
    // Panels() returns a span over a constant array, so the iterator outlives the temporary span
    // and can be compared with the end of a second call.
    const auto panel = std::ranges::find(Panels(), tag, &Panel::tag);
    if (panel != Panels().end()) OnCheckpointTouched(panel->checkpoint);
}

void StageActivityView::OnCheckpointTouched(eACTIVITY_CHECKPOINT checkpoint) {
    if (!OpensCheckpoint(m_kind, checkpoint)) {
        setActivityOpenTips(ActivityOpenTips::OpenActivityOpenTips(*this, checkpoint));
        return;
    }
    // Set before ReadEnterNum, which picks the entry counter by it. A tap on a closed checkpoint
    // returns earlier and leaves the previous choice in place.
    m_clicked = checkpoint;
    ReadEnterNum();
    setActivityCheckPointView(ActivityCheckPointView::OpenActivityCheckPointView(*this, checkpoint));
}

void StageActivityView::OpenActivityCheckPointView() {
    if (getActivityCheckPointView() || !FindActivityCheckpoint(m_clicked)) return;
    setActivityCheckPointView(ActivityCheckPointView::OpenActivityCheckPointView(*this, m_clicked));
}

bool StageActivityView::BackToStageChoice() {
    // Without an open stage information there is nothing to step back from, and false lets
    // CloseScreen close the whole screen.
    if (!GuiMgr::Find<FightInfoView>()) return false;
    CloseFightInfoView(true);
    OpenActivityCheckPointView();
    return true;
}

void StageActivityView::OnPopFromMemory() {
    RequestState();
}

void StageActivityView::BattleIsSuccess(bool win) {
    // A loss is not reported, nor is a win when m_clicked names no known checkpoint.
    if (!win || !FindActivityCheckpoint(m_clicked)) return;
    if (m_tower) {
        PackSend::singleton()->SendTowerWin(m_clicked);
    } else {
        PackSend::singleton()->SendPeachWin(m_clicked);
    }
}

void StageActivityView::PutAside(UI_MEMORY_OPEN_TAG& memory) {
    memory.screen = this;
    // Both popups close before the screen is detached; the stage choice can be opened again later
    // from m_clicked.
    m_stageChoice.ClosePlain();
    m_openTips.ClosePlain();
    GuiMgr& gui = *GuiMgr::singleton();
    if (gui.GetBackUI() == this) gui.PopUI();
    detach();
    // Once forgotten, GuiMgr::Find no longer returns this screen, and BringBack can tell whether
    // another one has been opened in the meantime.
    ForgetScreen(m_tower ? ScreenKey<TowerActivityView>() : ScreenKey<PeachActivityView>());
}

bool StageActivityView::BringBack(UI_MEMORY_OPEN_TAG& /*memory*/) {
    GuiMgr& gui = *GuiMgr::singleton();
    if (m_tower ? GuiMgr::Find<TowerActivityView>() != nullptr : GuiMgr::Find<PeachActivityView>() != nullptr) {
        return false;
    }
    m_stageChoice.ClosePlain();
    if (m_tower) {
        // The casts rely on m_tower, which each subclass passes to the constructor: true for
        // TowerActivityView, false for PeachActivityView.
        GuiMgr::Remember(static_cast<TowerActivityView*>(this));
    } else {
        GuiMgr::Remember(static_cast<PeachActivityView*>(this));
    }
    gui.addChild(this, Traits().z);
    gui.AddUI(this);
    SetBattleSceneType(m_tower ? eSceneType::Tower : eSceneType::Peach);
    gui.ReLoadTitleUI(false);
    // Opening the stage information turned touches off before the battle, so they are turned on
    // again here. The panels themselves stay locked until the reply to the request below.
    m_viewEnable = true;
    OnPopFromMemory();
    return true;
}

void PeachActivityView::CloseScreen() {
    if (!BackToStageChoice()) Screen::CloseScreen();
}

void TowerActivityView::CloseScreen() {
    if (!BackToStageChoice()) Screen::CloseScreen();
}

bool OpenPeachActivityView() {
    return OpenActivity<PeachActivityView>();
}

bool OpenTowerActivityView() {
    return OpenActivity<TowerActivityView>();
}

void ClosePeachActivityView() {
    // The qualified call skips PeachActivityView::CloseScreen, which could step back to the stage
    // choice instead of closing.
    if (PeachActivityView* screen = GuiMgr::Find<PeachActivityView>()) screen->Screen::CloseScreen();
}

void CloseTowerActivityView() {
    if (TowerActivityView* screen = GuiMgr::Find<TowerActivityView>()) screen->Screen::CloseScreen();
}

StageActivityView* FindStageActivityView(eSceneType battle) {
    GuiMgr& gui = *GuiMgr::singleton();
    switch (battle) {
    case eSceneType::Peach:
        if (PeachActivityView* open = GuiMgr::Find<PeachActivityView>()) return open;
        return dynamic_cast<StageActivityView*>(gui.GetMemoryUI(eUITYPE::PeachActivity));
    case eSceneType::Tower:
        if (TowerActivityView* open = GuiMgr::Find<TowerActivityView>()) return open;
        return dynamic_cast<StageActivityView*>(gui.GetMemoryUI(eUITYPE::TowerActivity));
    default: return nullptr;
    }
}

const _tagRES_ACTIVITY_BASE* ChosenActivityStage(eSceneType battle) {
    const StageActivityView* screen = FindStageActivityView(battle);
    return screen ? ParserManager::singleton()->Get_RES_ACTIVITY_BASE_Data(screen->getClickedActivity()) : nullptr;
}

void OnActivityStageInfoOpened() {
    for (const eSceneType battle : {eSceneType::Peach, eSceneType::Tower}) {
        StageActivityView* screen = FindStageActivityView(battle);
        // A screen without a parent is put aside for a battle, not on display, and is left alone.
        if (!screen || screen->getParent() == nullptr) continue;
        if (ActivityCheckPointView* choice = screen->getActivityCheckPointView()) choice->CloseWithStyle(true);
        screen->setActivityCheckPointView(nullptr);
        screen->setViewEnable(false);
    }
}

void OnActivityStageInfoClosed() {
    const eSceneType battle = Scene::singleton()->getSceneType();
    // Outside these two scenes the stage information was not opened over an activity screen, so
    // there are no touches to give back.
    if (battle != eSceneType::Peach && battle != eSceneType::Tower) return;
    if (StageActivityView* screen = FindStageActivityView(battle); screen && screen->getParent()) {
        screen->setViewEnable(true);
    }
}
