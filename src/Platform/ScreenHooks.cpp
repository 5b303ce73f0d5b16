/*
 * Lets platform code act on screens without holding pointers to them: each call looks its screen
 * up anew. The launch screen and the shop are found through GuiMgr, the opening comics beside the
 * root view in the scene.
 */
#include "Platform/ScreenHooks.h"

#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/NodeSingleton.h"
#include "View/GameView.h"
#include "View/Login/LaunchView1.h"
#include "View/Login/LoadingView.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace screen_hooks {
namespace {

// Does not make one.
GameView* RootView() {
    return NodeSingleton<GameView>::Peek();
}

LaunchView1* LaunchScreen() {
    return GuiMgr::Find<LaunchView1>();
}

bool RemoveComic(int tag, std::string_view name) {
    // The comics are siblings of the root view, so the search starts from its parent.
    const Node* scene = RootView() ? RootView()->getParent() : nullptr;
    auto* comic = scene ? scene->getChildByTag<SkeletonView>(tag) : nullptr;
    // The name is checked as well as the tag, so another skeleton under the same tag is left in
    // place.
    if (!comic || comic->getSkeletonName() != name) return false;
    comic->removeFromParent();
    return true;
}

}  // namespace

bool IsLaunchScreenOpen() {
    return LaunchScreen() != nullptr;
}

bool IsFirstStart() {
    // The player is asked only once a root view exists, so an early call does not touch its
    // singleton.
    return RootView() && Player::singleton()->getFirstStart();
}

void ShowChannelAccount(const std::string& account) {
    LaunchView1* launch = LaunchScreen();
    if (!launch) return;
    launch->setAccount(account);
    launch->setPwd("");
    launch->setEntryButton();
}

void RemoveVideoMask() {
    if (LaunchView1* launch = LaunchScreen()) launch->removeVideoMask();
}

void RemovePayMask() {
    if (VipView* vip = GuiMgr::Find<VipView>()) vip->removeMask(0);
}

void RemoveOpeningAnimations() {
    // The loading screen closes only if the first comic was really there; the second comic is
    // looked for in either case.
    if (RemoveComic(kFirstComicTag, "VQOPEN")) GuiMgr::Close<LoadingView>();
    RemoveComic(kSecondComicTag, "VQOPEN2");
}

void CloseWaitOverlay() {
    TimeLostView::CloseTimeLostView(true);
}

void ShowTip(const std::string& text) {
    FloatMsgView::AddTips(text);
}

void BackToLaunchScreen() {
    // Without a root view there is no game to leave, so the faction maps are not released either.
    if (!RootView()) return;
    GuiMgr::singleton()->OnBackLaunchFrame();
    FactionManager* faction = FactionManager::singleton();
    faction->ReleaseExlporeMap();
    faction->ReleaseMemberMap();
}

void EnterGameViewShortly() {
    if (RootView()) RootView()->setDelayEnterGameView(0.1F);
}

}  // namespace screen_hooks
