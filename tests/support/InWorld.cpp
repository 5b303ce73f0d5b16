#include "tests/support/InWorld.h"

#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "View/Widgets/TimeLostView.h"
#include "tools/drive/Sight.h"

namespace testing_support {

namespace {
constexpr int kEnterButton = 13;
enum TaskTag { kTaskName = 3, kTaskGoto = 260 };
constexpr float kDesignHeight = 640;
}  // namespace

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

size_t InWorld::taskInSight(std::string_view name) {
    for (int drags = 0; drags < 8; ++drags) {
        bool below = true;
        for (size_t nth = 0; nth < count("TaskBar"); ++nth) {
            if (text("TaskBar", kTaskName, nth) != name) continue;
            const engine::Node& go = widget("TaskBar", kTaskGoto, nth);
            if (drive::obstacleTo(go).empty()) return nth;
            below = drive::centreOf(go).y < kDesignHeight / 2;
        }
        if (below) {
            drag(568, 500, 568, 300);
        } else {
            drag(568, 300, 568, 500);
        }
        run(0.5F);
    }
    ADD_FAILURE() << "no task " << name << " in sight";
    return 0;
}

}  // namespace testing_support
