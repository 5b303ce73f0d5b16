// A seeded monkey plays the veteran's game: it taps and drags anywhere, goes back, sends the game to the background
// and cuts the line. Now and then it must find its way back to the town by the screens' own buttons. Any crash, leak,
// error line or screen that cannot be left fails it. MELQUIN_MONKEY_SEED and MELQUIN_MONKEY_ACTIONS change the run.

#include <random>

#include "Platform/Entry.h"
#include "Scene/Stage.h"
#include "Widgets/Button.h"
#include "tests/support/InWorld.h"
#include "tools/drive/Sight.h"

namespace {

constexpr int kActionsPerReturn = 100;
constexpr int kTriesToLeave = 100;
enum Tag { kBackToTown = 61, kEnter = 13 };

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Monkey : public testing_support::InWorld, public testing::WithParamInterface<int> {
protected:
    void act() {
        switch (std::uniform_int_distribution(0, 99)(m_random)) {
        case 0 ... 69: tapAnywhere(); break;
        case 70 ... 79: drag(x(), y(), x(), y()); break;
        case 80 ... 89: goBack(); break;
        case 90 ... 94: run(std::uniform_real_distribution<float>(0.1F, 3)(m_random)); break;
        case 95 ... 97:
            melquin::enterBackground();
            run(0.5F);
            melquin::enterForeground();
            run(0.5F);
            break;
        default: server().cutLines(); run(1);
        }
    }

    // The way back that every screen shows, or else a pop-up's buttons (its close button lies top right), must
    // lead to the town.
    void returnToTown() {
        for (int attempt = 0; attempt < kTriesToLeave; ++attempt) {
            if (atHome()) return;
            if (isShowing("LaunchView1") && enterAgain()) continue;  // logged out
            if (!goBack() && !tapAButtonNearTheTopRight()) {
                tapAnywhere();
            }
        }
        FAIL() << "could not find the way back to the town from:\n" << tree();
    }

    bool enterAgain() {
        try {
            tap("LaunchView1", kEnter);
            waitGone("LoadingView");
            return true;
        } catch (const drive::Failure&) {  // an account dialog lies over it
            return false;
        }
    }

    bool goBack() {
        try {
            if (!widget("PlayerHeadView", kBackToTown).isVisible()) return false;
            tap("PlayerHeadView", kBackToTown);
            return true;
        } catch (const drive::Failure&) {
            return false;
        }
    }

    bool tapAButtonNearTheTopRight() {
        std::vector<drive::Node*> buttons = drive::findVisible(engine::Stage::instance().root(), [](const auto& node) {
            return dynamic_cast<const engine::Button*>(&node) && drive::obstacleTo(node).empty();
        });
        if (buttons.empty()) return false;
        std::ranges::sort(buttons, std::greater{}, [](const drive::Node* button) {
            const engine::Vec2 centre = drive::centreOf(*button);
            return centre.x + centre.y;  // y up
        });
        const size_t pick = std::uniform_int_distribution<size_t>(0, std::min<size_t>(2, buttons.size() - 1))(m_random);
        const engine::Vec2 centre = drive::centreOf(*buttons[pick]);
        tap(centre.x, 640 - centre.y);
        return true;
    }

    bool atHome() {
        try {
            wait("HomePageView", 2);  // on top, and at rest
            return !isShowing("TimeLostView");
        } catch (const drive::Failure&) {
            return false;
        }
    }

    void tapAnywhere() { tap(x(), y()); }
    float x() { return std::uniform_real_distribution<float>(0, 1136)(m_random); }
    float y() { return std::uniform_real_distribution<float>(0, 640)(m_random); }

    std::mt19937 m_random{static_cast<uint32_t>(FromEnvironment("MELQUIN_MONKEY_SEED", GetParam()))};
};

TEST_P(Monkey, CannotHarmTheGame) {
    enterWorld();
    const int actions = FromEnvironment("MELQUIN_MONKEY_ACTIONS", 300);
    for (int action = 1; action <= actions && !HasFatalFailure(); ++action) {
        act();
        if (action % kActionsPerReturn == 0) returnToTown();
    }
    returnToTown();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2));

}  // namespace
