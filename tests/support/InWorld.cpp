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
    for (int drags = 0; drags < kMostDrags; ++drags) {
        bool below = true;
        // A drag that begins between two rows does not move the list, so the finger takes the row nearest the middle.
        float grip = kDesignHeight / 2;
        float gripDistance = kDesignHeight;
        for (size_t nth = 0; nth < count("TaskBar"); ++nth) {
            const engine::Node& label = widget("TaskBar", kTaskName, nth);
            const float y = engine::Stage::instance().worldToSurface(drive::centreOf(label)).y;
            if (label.isShowing() && std::abs(y - kDesignHeight / 2) < gripDistance) {
                grip = y;
                gripDistance = std::abs(y - kDesignHeight / 2);
            }
            if (text("TaskBar", kTaskName, nth) != name) continue;
            const engine::Node& go = widget("TaskBar", kTaskGoto, nth);
            if (drive::obstacleTo(go).empty()) return nth;
            below = drive::centreOf(go).y < kDesignHeight / 2;
        }
        drag(568, grip, 568, below ? grip - kDragLength : grip + kDragLength);
        run(0.5F);
    }
    ADD_FAILURE() << "no task " << name << " in sight";
    return 0;
}

}  // namespace testing_support
