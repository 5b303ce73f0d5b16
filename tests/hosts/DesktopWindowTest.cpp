/*
 * Drives the desktop window with real mouse and key input from xdotool on a virtual display, and
 * checks what reaches the game. The fixture starts the engine, opens a window of the design size
 * and lays a probe over the stage that records touches, keys and text as strings. Input arrives
 * asynchronously, so the tests send it, then poll window events until a condition holds or ten
 * seconds pass. A last test covers the parsing of server addresses and needs no window.
 */
#include "Core/FileIo.h"
#include "Render/ColorLayer.h"
#include "Render/Image.h"
#include "Scene/Stage.h"
#include "Widgets/Button.h"
#include "Widgets/EditBox.h"
#include "Widgets/PageView.h"
#include "Widgets/TouchGroup.h"
#include "hosts/desktop/GlWindow.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/WindowEvents.h"
#include "tests/hosts/VirtualDisplay.h"
#include "tests/support/Paths.h"
#include "tests/support/WidgetSheet.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color3 kProbeColor{0, 200, 100};

/// Covers the game and notes what reaches it.
class Probe : public ColorLayer, public TextReceiver {
public:
    std::vector<std::string> seen;

    Probe() : ColorLayer(kProbeColor) {
        // The lowest possible number, paired with the topmost place that SetUp gives the probe on
        // the stage.
        setTouchPriority(INT_MIN);
        setTouchEnabled(true);
        setKeysEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override {
        note("began", touch);
        // Claims the touch, so that its moves and its end are reported here as well.
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch&) override { seen.emplace_back("cancelled"); }
    void onKey(Key key) override { seen.emplace_back(key == Key::Back ? "back" : "menu"); }
    void insertText(std::string_view text) override { seen.emplace_back(text); }
    void deleteBackward() override { seen.emplace_back("erased"); }
    void onFocusLost() override { seen.emplace_back("done"); }

private:
    void note(const std::string& what, const Touch& touch) {
        // Rounded to whole units, so that the tests can compare positions as plain text such as
        // "began 100,600".
        seen.push_back(what + " " + std::to_string(std::lround(touch.location.x)) + "," +
                       std::to_string(std::lround(touch.location.y)));
    }
};

class DesktopWindow : public testing::Test {
protected:
    void SetUp() override {
        // Static, so the first test starts the server and later ones share it. It must exist
        // before the window is opened.
        static const VirtualDisplay display;
        ASSERT_TRUE(melquin::start({testing_support::contentDirectory(), m_data.path(), {}, nullptr, false}));
        m_window = GlWindow::open(GlWindow::Kind::OnScreen, melquin::kDesignWidth, melquin::kDesignHeight);
        ASSERT_TRUE(m_window) << SDL_GetError();
        // With the window in the screen's corner, xdotool's screen positions are also window
        // positions.
        SDL_SetWindowPosition(m_window->handle(), 0, 0);
        m_events.emplace(*m_window);
        m_probe = Stage::instance().root().addChild(make<Probe>(), INT_MAX);
    }
    // Runs before the members are destroyed, so the engine stops while its window and data
    // directory still exist.
    void TearDown() override { melquin::stop(); }

    void pollUntil(const std::function<bool()>& done) {
        // Running out of time is not reported here; the caller's own expectation has to notice it.
        // Waiting with a null event leaves the event in the queue for the next poll.
        const uint64_t deadline = SDL_GetTicks64() + 10'000;
        while (m_events->poll() && !done() && SDL_GetTicks64() < deadline) SDL_WaitEventTimeout(nullptr, 50);
    }

    /// What the probe saw of real input, once it has seen that many things.
    std::vector<std::string> act(const std::string& arguments, size_t count) {
        // Handles what is already queued, so that it is not mixed with the new input.
        m_events->poll();
        EXPECT_TRUE(VirtualDisplay::act(arguments));
        pollUntil([&] { return m_probe->seen.size() >= count; });
        // Hands over the whole record and leaves it empty for the next call.
        return std::exchange(m_probe->seen, {});
    }

    /// There is no window manager to minimise a window.
    void pretend(SDL_WindowEventID kind) {
        // The event names the test's own window and is handled before this returns, so callers can
        // check the effect at once.
        SDL_Event event{};
        event.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(m_window->handle()), static_cast<Uint8>(kind)};
        SDL_PushEvent(&event);
        m_events->poll();
    }

    testing_support::TempDirectory m_data;
    // Declared before the events that are built from it, so it is destroyed after them.
    std::unique_ptr<GlWindow> m_window;
    std::optional<WindowEvents> m_events;
    Probe* m_probe = nullptr;
};

TEST_F(DesktopWindow, RealInputReachesTheGameInAResizedWindow) {
    // At design size one pixel is one unit, but y counts from the bottom: 640 - 40 gives 600 and
    // 640 - 140 gives 500. The click of button 3 leaves no record.
    EXPECT_THAT(act("mousemove 100 40 click 3 mousedown 1 mousemove 300 140 mouseup 1 key Escape", 4),
                ElementsAre("began 100,600", "moved 300,500", "ended 300,500", "back"));

    Stage::instance().keyboard().focus(m_probe, m_probe);
    // Return inserts no text; it ends the focus, which the probe notes as "done".
    EXPECT_THAT(act("key H i BackSpace Return", 4), ElementsAre("H", "i", "erased", "done"));

    // Half the size, between bars of 40 pixels above and below.
    EXPECT_TRUE(VirtualDisplay::act("search --name Melquin windowsize 568 400"));
    // The resize arrives as an event, so drawing has to wait until the stage knows the new size.
    pollUntil([] { return Stage::instance().getSurfaceSize() == Size{568, 400}; });
    melquin::draw();
    m_window->present();
    const std::string shot = m_data.path() / "shot.png";
    ASSERT_TRUE(melquin::screenshot(shot));
    const Image image = Image::decode(readWholeFile(shot).value()).value();
    ASSERT_EQ(image.height(), 400);
    // The picture fills rows 40 to 359: row 39 is the last of one bar, and 568 by 320 is half the
    // design size.
    EXPECT_EQ(image.at(10, 39).rgb(), kBlack);
    EXPECT_EQ(image.at(10, 40).rgb(), kProbeColor);
    EXPECT_EQ(image.at(567, 359).rgb(), kProbeColor);
    // Off the bar and doubled, 100,140 becomes 200,200 from the top, which is 440 from the bottom.
    // The button stays down for the next step.
    EXPECT_THAT(act("mousemove 100 140 mousedown 1", 1), ElementsAre("began 200,440"));

    pretend(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(m_probe->seen, ElementsAre("cancelled"));
    EXPECT_TRUE(Stage::instance().isPaused());
    pretend(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Stage::instance().isPaused());
    // "cancelled" is still in the record from the minimising, so the count of 2 includes it.
    // Releasing the button adds nothing, because its touch has already ended.
    EXPECT_THAT(act("mouseup 1 key Escape", 2), ElementsAre("cancelled", "back"));
}

TEST_F(DesktopWindow, WidgetsAnswerARealMouseAndKeyboard) {
    // The probe would claim the touches meant for the widgets. It stays as their parent and as the
    // record that their listeners write to.
    m_probe->setTouchEnabled(false);
    auto* group = m_probe->addChild(make<TouchGroup>());
    auto* box = m_probe->addChild(make<EditBox>(Size{300, 50}, "ui_input.png"));
    auto* button = group->addChild(make<Button>("ui_button_gold.png"));
    auto* list = group->addChild(make<ScrollView>(Size{300, 300}));
    auto* pages = group->addChild(make<PageView>(Size{300, 300}));
    box->setPosition({600, 540});
    button->setPosition({200, 540});
    list->setInnerSize({300, 900});
    pages->setPosition({500, 0});
    pages->addPage(make<Panel>(pages->getSize()));
    pages->addPage(make<Panel>(pages->getSize()));
    button->setListener([&](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) m_probe->seen.emplace_back("tapped");
    });
    box->setListener([&](EditBox*, EditEvent event) {
        if (event == EditEvent::Began) m_probe->seen.emplace_back("editing");
        if (event == EditEvent::Returned) m_probe->seen.push_back(box->getText());
    });

    EXPECT_THAT(act("mousemove 600 100 click 1", 1), ElementsAre("editing"));
    // The box has the keyboard now, so the probe sees no single letters, just the finished text: x
    // is typed and erased before Return.
    EXPECT_THAT(act("key W u k x BackSpace Return", 1), ElementsAre("Wuk"));

    const float top = list->getOffset().y;
    // The list is dragged from 600 to 400 on the screen, 200 units, of which at least 150 must
    // show in its offset. The pages are dragged 260 units to the left, enough to turn to page 1.
    // The button is clicked last, so its "tapped" tells that the drags before it have been
    // handled.
    EXPECT_THAT(act("mousemove 100 600 mousedown 1 mousemove 100 550 mousemove 100 400 mouseup 1 "
                    "mousemove 780 500 mousedown 1 mousemove 730 500 mousemove 520 500 mouseup 1 "
                    "mousemove 200 100 click 1",
                    1),
                ElementsAre("tapped"));
    EXPECT_GE(list->getOffset().y, top + 150);
    EXPECT_EQ(pages->getCurrentPage(), 1);
}

TEST_F(DesktopWindow, TheWidgetSheetIsPlayedWithRealMouseAndKeys) {
    using testing_support::WidgetSheet;
    // The sheet takes the probe's place, so these steps wait on the widgets' own state instead of
    // the probe's record.
    m_probe->removeFromParent();
    auto* sheet = Stage::instance().root().addChild(make<WidgetSheet>(INT_MIN), INT_MAX);
    // Finds the window pixel of a node's centre, moved by an offset in world units. The result
    // starts with a space, so that commands can be strung together.
    const auto moveTo = [](const Node* node, Vec2 offset = {}) {
        const Vec2 pixel = Stage::instance().worldToSurface(node->getWorldBox().center() + offset);
        return " mousemove " + std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y));
    };
    // Goes through the halfway point, so that the widget sees movement before the final position.
    const auto drag = [&](const Node* node, Vec2 by) {
        return moveTo(node) + " mousedown 1" + moveTo(node, by / 2) + moveTo(node, by) + " mouseup 1";
    };
    const auto play = [&](const std::string& input, const std::function<bool()>& done) {
        m_events->poll();
        EXPECT_TRUE(VirtualDisplay::act(input));
        // Polling alone does not advance the game, so each round also steps and draws a frame
        // before asking whether the goal is reached.
        pollUntil([&] {
            melquin::step();
            melquin::draw();
            m_window->present();
            return done();
        });
        EXPECT_TRUE(done()) << input;
    };

    // The drag has worked once the table no longer has a cell 0, which has scrolled out.
    play(drag(sheet->table, {0, 110}), [&] { return !sheet->table->getCell(0); });
    play(drag(sheet->pages, {-160, 0}), [&] { return sheet->figure->isPlaying(); });
    play(moveTo(sheet->input) + " click 1", [&] { return sheet->input->isEditing(); });
    play("key H i x BackSpace Return", [&] { return !sheet->input->isEditing(); });
    EXPECT_EQ(sheet->input->getText(), "Hi");
    play(moveTo(sheet->widget(WidgetSheet::kConfirm)) + " click 1", [&] { return !sheet->taps.empty(); });
    EXPECT_THAT(sheet->taps, ElementsAre(WidgetSheet::kConfirm));
}

TEST(HostOptions, AServerNeedsAHostAndAPort) {
    const auto address = parseServerAddress("localhost:65535");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->host, "127.0.0.1");
    EXPECT_EQ(address->port, 65535);
    // Each entry breaks one rule: both parts must be there, and the port must be a whole number
    // from 1 to 65535 with nothing after it.
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:65536", "host:-1", "host:80x"}) {
        EXPECT_FALSE(parseServerAddress(bad)) << bad;
    }
}

}  // namespace
