#include "Platform/ScreenHooks.h"

#include "Model/Faction/FactionManager.h"

namespace screen_hooks {

bool IsLaunchScreenOpen() {
    // TODO(wiring): whether GameView exists and has a LaunchView1
    return false;
}

bool IsFirstStart() {
    // TODO(wiring): Player::getFirstStart when GameView exists
    return false;
}

void ShowChannelAccount(const std::string&) {
    // TODO(wiring): on the open LaunchView1 set the account, set the password to "" and call setEntryButton
}

void RemoveVideoMask() {
    // TODO(wiring): LaunchView1::removeVideoMask(0) on the open launch screen
}

void RemovePayMask() {
    // TODO(wiring): VipView::removeMask(0) on the open VIP screen
}

void RemoveOpeningAnimations() {
    // TODO(wiring): remove the scene's skeletons "VQOPEN" (tag 1045, then GameView::CloseLoadingView) and "VQOPEN2"
    // (2283)
}

void CloseWaitOverlay() {
    // TODO(wiring): TimeLostView::CloseTimeLostView(true)
}

void ShowTip(const std::string&) {
    // TODO(wiring): FloatMsgView::AddTips(text, 2.5 s)
}

void BackToLaunchScreen() {
    // TODO(wiring): GuiMgr::OnBackLaunchFrame
    FactionManager* faction = FactionManager::singleton();
    faction->ReleaseExlporeMap();
    faction->ReleaseMemberMap();
}

void EnterGameViewShortly() {
    // TODO(wiring): GameView::setDelayEnterGameView(0.1, 1) when GameView exists
}

}  // namespace screen_hooks
