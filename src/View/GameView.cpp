#include "View/GameView.h"

#include "Controller/GameController.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/NodeSingleton.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/TimeLostView.h"

double g_dbGameTime = 0;

GameView::GameView() = default;
GameView::~GameView() = default;

GameView* GameView::singleton() {
    return NodeSingleton<GameView>::Get();
}

void GameView::cleanupSingleton() {
    NodeSingleton<GameView>::Drop();
}

void GameView::onEnter() {
    Layer::onEnter();
    GameController::singleton()->addLoginGameObserver(this);
    scheduleUpdate();
    // TODO(wiring): show the logos, then the launch screen
}

void GameView::onExit() {
    GameController::singleton()->removeLoginGameObserver(this);
    Layer::onExit();
}

void GameView::update(float dt) {
    g_dbGameTime += dt;
    Player::singleton()->Update(dt);
    GuiMgr::singleton()->update(dt);
    // TODO(wiring): tick the loading screen, the server status and the minute timer
}

void GameView::OnEnterGameView() {
    // TODO(wiring): open the launch screen
}

void GameView::OnEnterMainFrame() {
    TimeLostView::CloseTimeLostView(true);
    if (!GuiMgr::singleton()->getParent()) addChild(GuiMgr::singleton());
    m_launch.ClosePlain();
    OpenLoadingView(eLOADING_GUI_TYPE::IntoHome);
}

void GameView::OpenLoadingView(eLOADING_GUI_TYPE) {
    // TODO(wiring): open the loading screen
}

void GameView::setTimeLostView(TimeLostView* overlay) {
    m_wait.Set(overlay);
}

void GameView::setUpdateDlg(ComnPopView* dialog) {
    m_dialog.Set(dialog);
}
