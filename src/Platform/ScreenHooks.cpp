#include "Platform/ScreenHooks.h"

#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/NodeSingleton.h"
#include "View/GameView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace screen_hooks {
namespace {

// Does not make one.
GameView* RootView() {
    return NodeSingleton<GameView>::Peek();
}

bool RemoveComic(int tag, std::string_view name) {
    const Node* scene = RootView() ? RootView()->getParent() : nullptr;
    auto* comic = scene ? scene->getChildByTag<SkeletonView>(tag) : nullptr;
    if (!comic || comic->getSkeletonName() != name) return false;
    comic->removeFromParent();
    return true;
}

}  // namespace

bool IsLaunchScreenOpen() {
    return RootView() && RootView()->getLaunchView1();
}

bool IsFirstStart() {
    return RootView() && Player::singleton()->getFirstStart();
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
    if (RemoveComic(kFirstComicTag, "VQOPEN")) RootView()->CloseLoadingView();
    RemoveComic(kSecondComicTag, "VQOPEN2");
}

void CloseWaitOverlay() {
    TimeLostView::CloseTimeLostView(true);
}

void ShowTip(const std::string& text) {
    FloatMsgView::AddTips(text);
}

void BackToLaunchScreen() {
    if (!RootView()) return;
    GuiMgr::singleton()->OnBackLaunchFrame();
    FactionManager* faction = FactionManager::singleton();
    faction->ReleaseExlporeMap();
    faction->ReleaseMemberMap();
}

void EnterGameViewShortly() {
    // TODO(wiring): GameView::setDelayEnterGameView(0.1, 1) when GameView exists
}

}  // namespace screen_hooks
