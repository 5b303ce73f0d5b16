#include "tests/support/InWorld.h"

#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "View/Widgets/TimeLostView.h"

namespace testing_support {

namespace {
constexpr int kEnterButton = 13;
}

sandbox::Role& InWorld::newRole() {
    m_account = "newcomer";
    m_password = "newcomer1";
    return role();
}

void InWorld::reachLaunchScreen() {
    role();
    launch();
    GameController::singleton()->OnSaveAccountandPSD(m_account, m_password, false, true, "");
    waitUntil("the version check",
              [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
}

void InWorld::enterWorld() {
    if (!isLaunched()) reachLaunchScreen();
    tap("LaunchView1", kEnterButton);
    waitUntil("the loading screen", [this] { return isShowing("LoadingView"); });
    waitGone("LoadingView");
}

}  // namespace testing_support
