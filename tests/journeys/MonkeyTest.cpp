// A seeded monkey plays the veteran's game: it taps and drags anywhere, presses what it has not pressed yet, goes back,
// sends the game to the background and cuts the line. Now and then it must find its way back to the town by the
// screens' own buttons. Any crash, leak, error line or screen that cannot be left fails it. MELQUIN_MONKEY_SEED and
// MELQUIN_MONKEY_ACTIONS change the run; MELQUIN_MONKEY_REACH names a folder where it lists the screens it saw.

#include <fstream>
#include <random>
#include <set>

#include "Platform/Entry.h"
#include "Scene/Stage.h"
#include "View/Framework/GameUILayer.h"
#include "Widgets/Button.h"
#include "tests/support/InWorld.h"
#include "tools/drive/Sight.h"

namespace {

constexpr int kActionsPerReturn = 100;
constexpr int kTriesToLeave = 100;
constexpr int kHoursOfPlay = 12;  // from the start's 10:00 until 22:00
enum Tag { kBackToTown = 61, kEnter = 13 };

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Monkey : public testing_support::InWorld, public testing::WithParamInterface<int> {
protected:
    void act() {
        switch (std::uniform_int_distribution(0, 99)(m_random)) {
        case 0 ... 19: tapAnywhere(); break;
        case 20 ... 69: pressSomethingNew(); break;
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

    // A widget that takes touches and has not been pressed yet on its screen, else any that takes them.
    void pressSomethingNew() {
        std::vector<drive::Node*> fresh;
        std::vector<drive::Node*> any;
        for (drive::Node* node : drive::findVisible(engine::Stage::instance().root(), [](const auto& node) {
                 const auto* widget = dynamic_cast<const engine::Widget*>(&node);
                 return widget && widget->isTouchEnabled() && drive::obstacleTo(node).empty();
             })) {
            any.push_back(node);
            if (!m_pressed.contains(keyOf(*node))) fresh.push_back(node);
        }
        const std::vector<drive::Node*>& choice = fresh.empty() ? any : fresh;
        if (choice.empty()) return tapAnywhere();
        drive::Node& pick = *choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(m_random)];
        m_pressed.insert(keyOf(pick));
        const engine::Vec2 centre = drive::centreOf(pick);
        tap(centre.x, 640 - centre.y);
    }

    // The widget's class and tag on the screen or row that holds it.
    static std::string keyOf(const drive::Node& node) {
        const drive::Node* holder = node.getParent();
        while (holder && !dynamic_cast<const GameUILayer*>(holder)) holder = holder->getParent();
        return (holder ? drive::classOf(*holder) : "") + "/" + drive::classOf(node) + "/" +
               std::to_string(node.getTag());
    }

    void noteScreens() {
        const auto isScreen = [](const drive::Node& node) { return dynamic_cast<const GameUILayer*>(&node); };
        for (const drive::Node* screen : drive::findVisible(engine::Stage::instance().root(), isScreen))
            m_seen.insert(drive::classOf(*screen));
    }

    // One class a line, for cmake/MonkeyReach.cmake.
    void writeReach(int seed) const {
        const char* folder = std::getenv("MELQUIN_MONKEY_REACH");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        std::ofstream list(std::filesystem::path(folder) / ("seed-" + std::to_string(seed) + ".screens"));
        for (const std::string& screen : m_seen) list << screen << '\n';
    }

    void tapAnywhere() { tap(x(), y()); }
    float x() { return std::uniform_real_distribution<float>(0, 1136)(m_random); }
    float y() { return std::uniform_real_distribution<float>(0, 640)(m_random); }

    const int m_seed = FromEnvironment("MELQUIN_MONKEY_SEED", GetParam());
    std::mt19937 m_random{static_cast<uint32_t>(m_seed)};
    std::set<std::string> m_pressed;
    std::set<std::string> m_seen;
};

TEST_P(Monkey, CannotHarmTheGame) {
    openEveryDoor();
    // Players come at any hour: each seed begins at its own, ten minutes before it strikes, so that the guild's dinner
    // and the war's phases fall into some runs.
    skipTime(static_cast<int64_t>(m_seed % kHoursOfPlay) * 3600 - 600);
    enterWorld();
    const int actions = FromEnvironment("MELQUIN_MONKEY_ACTIONS", 300);
    for (int action = 1; action <= actions && !HasFatalFailure(); ++action) {
        act();
        noteScreens();
        if (action % kActionsPerReturn == 0) returnToTown();
    }
    returnToTown();
    writeReach(m_seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2));

}  // namespace
