#include "tests/support/InWorld.h"

#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Scene/Stage.h"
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
    // A drag moves the list by about a row and a half, and the daily list is longer than eight rows past the screen.
    constexpr int kMostDrags = 24;
    constexpr float kDragLength = 200;
    constexpr float kMiddle = kDesignHeight / 2;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        bool below = true;
        for (size_t nth = 0; nth < count("TaskBar"); ++nth) {
            if (text("TaskBar", kTaskName, nth) != name) continue;
            const engine::Node& go = widget("TaskBar", kTaskGoto, nth);
            if (drive::obstacleTo(go).empty()) return nth;
            below = drive::centreOf(go).y < kMiddle;
        }
        // From the middle of the list, wherever that falls between its rows.
        drag(568, kMiddle, 568, below ? kMiddle - kDragLength : kMiddle + kDragLength);
        run(0.5F);
    }
    ADD_FAILURE() << "no task " << name << " in sight";
    return 0;
}

}  // namespace testing_support
