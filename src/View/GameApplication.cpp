/*
 * Ties the host's launch, hide, show and end to the game's singletons. Launch sets up the channel
 * and the network before adding the scene, whose constructor starts the game and brings in the
 * root view. Hiding and showing form a pair: what one pauses, the stage and the background sound,
 * the other resumes.
 */
#include "View/GameApplication.h"

#include "Audio/Audio.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Model/Account/Account.h"
#include "Model/Requests/PackSend.h"
#include "Model/Server/ServerStatusManager.h"
#include "Network/NetManager.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/Store/AndroidSynchroniser.h"
#include "Platform/Video.h"
#include "Scene/Stage.h"
#include "View/Arena/ArenaView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Veil.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Login/Reminders.h"
#include "View/StageActivity/ActivityCheckPointView.h"

namespace {

// Without a network both connections are dropped and nothing is sent. With one, the server hears
// of the return, and the login server is contacted again only if the server list hasn't been
// loaded yet; a player past that point keeps the connections as they are.
void ResumeConnections() {
    NetManager* net = NetManager::singleton();
    if (!GameController::singleton()->networkReachability(true)) {
        net->DisconnectLoginServer(false);
        net->DisconnectGameServer(false);
        return;
    }
    if (!net->IsInit()) return;
    PackSend::singleton()->sendEnterForeground();
    if (Account::singleton()->IsLoadedServerList()) return;
    // The old login connection is given up before a new one is opened; if that fails, no list is
    // requested.
    net->DisconnectLoginServer(false);
    if (!net->Connect2LoginServer()) return;
    ServerStatusManager::singleton()->AsynchExplorStatus();
    PackSend::singleton()->SendRequestServerList();
}

}  // namespace

GameScene::GameScene() {
    setContentSize(Stage::instance().getDesignSize());
    GameController::singleton()->initGame();
    addChild(GameView::singleton());
}

void GameApplication::OnLaunch() {
    AndroidSynchroniser::init();
    ChannelPlatformSelector::CraeteChannelPlatform();
    if (auto* controller = ChannelPlatformSelector::singleton()->GetController()) controller->OnBeforeInitIOSGameUI();
    NetManager::singleton()->Init();
    Stage::instance().root().addChild(make<GameScene>());
}

void GameApplication::OnEnterBackground() {
    PackSend::singleton()->sendEnterBackground();
    Stage::instance().setPaused(true);
    SoundMgr::singleton()->pauseBackground();
    if (ArenaView* arena = GuiMgr::Find<ArenaView>()) arena->scheduleUpdate();
    if (GuiMgr::singleton()->getIsEnterGameWorld()) RemindOfFullStamina();
}

void GameApplication::OnEnterForeground() {
    // Runs while the stage is still paused, as do the refreshes of the arena and the activities
    // below.
    ResumeConnections();
    if (ArenaView* arena = GuiMgr::Find<ArenaView>()) arena->LoadTimeData();
    ReloadActivityEntries();
    Stage::instance().setPaused(false);
    SoundMgr::singleton()->resumeBackground();
    if (!SoundMgr::singleton()->getIsPlayBgSound()) Audio::instance().end();
    PlayVideoView::replayVideo();
    if (auto* controller = ChannelPlatformSelector::singleton()->GetController()) controller->OnEnterForeground();
}

void GameApplication::OnEnd() {
    // GuiMgr can be a child of GameView, so it goes first and its parent last.
    GuiMgr::cleanupSingleton();
    NewbieGuide::cleanupSingleton();
    Veil::cleanupSingleton();
    GameView::cleanupSingleton();
}
