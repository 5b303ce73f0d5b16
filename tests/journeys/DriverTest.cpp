/*
 * Tests the journey driver itself: its taps, scripts, error reports, saved state and clock. The
 * Driving fixture adds helpers to the shared Journey: show puts a node on top of the stage,
 * expectTapToFail checks why a tap was refused, and play runs a script and returns what it
 * printed. Card, Form and Shield are small screens whose touch priority puts them ahead of the
 * game's own. Card buttons report finished taps into m_taps, so a test can tell which button was
 * reached and in what order. Nodes are shown after launch.
 */
#include "Common/Msg.h"
#include "Core/Clock.h"
#include "Model/Protocol/Login.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/EditBox.h"
#include "Widgets/Widgets.h"
#include "tests/support/Journey.h"
#include "tools/drive/Script.h"

#include <gtest/gtest-spi.h>
#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum Tag { kButton = 1, kCaption = 2 };
// Lower numbers get a touch first. Shield goes one lower still, to -20001, and so takes touches
// before a Card can.
constexpr int kAheadOfTheGame = -20000;

/// A screen with one button, which notes its taps.
class Card : public Node {
public:
    Card(const std::string& title, Vec2 place, std::vector<std::string>& taps) {
        setPosition(place);
        auto* group = addChild(make<TouchGroup>());
        group->setTouchPriority(kAheadOfTheGame);
        auto* panel = group->addChild(make<Panel>());
        button = panel->addChild(make<Button>(), 0, kButton);
        button->setSize({200, 60});
        // The title is copied because the listener outlives the constructor, while taps refers to
        // the fixture's vector. Only Ended counts, so a drag that starts on the button and leaves
        // it adds nothing.
        button->setListener([&taps, title](Widget*, TouchPhase phase) {
            if (phase == TouchPhase::Ended) taps.push_back(title);
        });
        panel->addChild(make<Label>(title), 1, kCaption);
    }

    Button* button;
};

/// Two edit boxes, one above the other.
struct Form : Node {
    Form() {
        // Height grows upwards here but scripts count from the top down, so the box at 200 is
        // field 0 and the one at 100 is field 1.
        for (const float y : {100.0F, 200.0F}) {
            auto* field = addChild(make<EditBox>(Size{200, 50}, ""));
            field->setPosition({500, y});
            field->setTouchPriority(kAheadOfTheGame);
        }
    }
};

/// Takes every touch, by a rule that cannot be seen from outside.
struct Shield : Layer {
    Shield() {
        setTouchPriority(kAheadOfTheGame - 1);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch&) override { return true; }
};

class Driving : public testing_support::Journey {
protected:
    template <class T>
    static T* show(T* node) {
        return Stage::instance().root().addChild(node, std::numeric_limits<int>::max());
    }
    Card* showCard(const std::string& title, Vec2 place) { return show(make<Card>(title, place, m_taps)); }

    void expectTapToFail(const char* reason) {
        EXPECT_THAT([&] { tap("Card", kButton); }, ThrowsMessage<drive::Failure>(HasSubstr(reason)));
    }
    // A line that fails throws drive::Failure out of this method, so output comes back only from a
    // script that ran to its end.
    std::string play(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        drive::playScript(*this, input, output);
        return output.str();
    }

    std::vector<std::string> m_taps;
};

TEST_F(Driving, ATapFailsUnlessAFingerCouldMakeIt) {
    launch();
    expectTapToFail("there is none");
    Card* card = showCard("Only", {300, 300});
    card->button->setVisible(false);
    expectTapToFail("hidden");
    card->button->setVisible(true);
    // The card stands at x = 300, so -310 puts the button at x = -10.
    card->button->setPositionX(-310);
    expectTapToFail("off the screen");
    card->button->setPositionX(0);
    card->button->setTouchEnabled(false);
    expectTapToFail("switched off");
    card->button->setTouchEnabled(true);

    // The second card is only 20 to the right and 10 lower, so its 200 by 60 button lies over the
    // middle of the first one.
    Node* cover = showCard("Cover", {320, 290});
    expectTapToFail("covered by Button 1");
    cover->removeFromParent();
    cover = show(make<Shield>());
    expectTapToFail("taken by Shield");
    EXPECT_TRUE(m_taps.empty());

    cover->removeFromParent();
    tap("Card", kButton);
    EXPECT_THAT(m_taps, ElementsAre("Only"));
}

TEST_F(Driving, AScriptTapsTypesAndStopsAtTheFirstLineThatFails) {
    launch();
    showCard("Lower card", {300, 100});
    showCard("Upper card", {300, 400});
    auto* field = show(make<EditBox>(Size{200, 50}, ""));
    field->setPosition({800, 540});
    field->setTouchPriority(kAheadOfTheGame);
    auto* form = show(make<Form>());

    // Script points are measured from the top of a screen 640 high: the lower card at y = 100 is
    // tapped at 540, and the edit box at y = 540 is tapped at 100.
    const std::string tree = play("wait Card\n"
                                  "# from the top down\n"
                                  "tap Card 1\n"
                                  "tap Card 1 1\n"
                                  "tap \"Upper\"\n"
                                  "tap 300 540\n"
                                  "drag 300 540 900 540\n"
                                  "tap 800 100\n"
                                  "type two words\n"
                                  "field Form 1\n"
                                  "type lower\n"
                                  "tree\n");
    // In order: the first card from the top, the second, the one found by its text, and the one
    // under the point 300 540. The drag adds no fifth entry.
    EXPECT_THAT(m_taps, ElementsAre("Upper card", "Lower card", "Upper card", "Lower card"));
    EXPECT_EQ(field->getText(), "two words");
    for (Node* box : drive::findByClass("EditBox", form)) {
        EXPECT_EQ(static_cast<EditBox*>(box)->getText(), box->getPosition().y == 100 ? "lower" : "");
    }
    EXPECT_THAT(tree, HasSubstr("Card\n  Button 1 \"\" at 300 240\n  Label 2 \"Upper card\"\n"));

    // The bad line is the second of three. The message must name it, and the unchanged count of
    // four taps below shows that the third line did not run.
    for (const char* line : {"wait Nothing", "tap Card", "field Form 2", "run soon", "type unfocused", "dance"}) {
        EXPECT_THAT([&] { play(std::string("run 0.1\n") + line + "\ntap Card 1"); },
                    ThrowsMessage<drive::Failure>(HasSubstr("line 2")));
    }
    EXPECT_EQ(m_taps.size(), 4u);
}

TEST_F(Driving, AConfirmedRequestWithoutAConnectionShowsATip) {
    constexpr int kOkButton = 13;
    constexpr int kQuestion = 14;
    launch();
    GuiMgr* views = GuiMgr::singleton();
    if (!views->getParent()) show(views);
    views->setIsEnterGameWorld(true);
    ComnPopView::Confirm("Fetch the mail?", [] { PackSend::singleton()->SendMailRefresh(); });
    wait("ComnPopView");
    EXPECT_EQ(text("ComnPopView", kQuestion), "Fetch the mail?");

    const TimeLostView::Ticket waiting = TimeLostView::OpenTimeLostView({});
    // The wait has to give up after its short limit, and its message must name the view that is on
    // screen instead.
    EXPECT_THAT([&] { wait("TimeLostView", 1); }, ThrowsMessage<drive::Failure>(HasSubstr("in ComnPopView")));
    TimeLostView::CloseTimeLostView(waiting);
    shot("driver-confirm");
    tap("ComnPopView", kOkButton);
    waitGone("ComnPopView");
    EXPECT_TRUE(sees(GetMSG(Msg::kNotConnected)));
}

TEST_F(Driving, NoTimePassesWhileARequestIsUnderWay) {
    launch();
    NetManager& net = *NetManager::singleton();
    ASSERT_TRUE(net.Init());
    server().withhold(MSG_CL_ACCOUNT_SWITCH_C2L::kKey);
    for (size_t round = 1; round <= 50; ++round) {
        const int64_t before = WallClock::milliseconds();
        net.DisconnectLoginServer(false);
        net.Connect2LoginServer();
        PackSend::singleton()->SendAccountSwitch();
        for (int frame = 0; frame < 2; ++frame) {
            step();
            net.Update();
        }
        // The reply is withheld, yet two frames must be enough for the request to arrive, and they
        // must move the clock by exactly 50 ms. ASSERT ends the test at the first bad round, since
        // later counts would be off as well.
        ASSERT_EQ(server().requests<MSG_CL_ACCOUNT_SWITCH_C2L>().size(), round);
        ASSERT_EQ(WallClock::milliseconds() - before, 50);
    }
}

TEST_F(Driving, OnlyExpectedErrorsPass) {
    launch();
    expectError("foreseen");
    logError("a foreseen mishap");
    logError("a surprise");
    // The macro wants exactly one failure, so the foreseen error must not be reported too.
    // GoogleTest calls TearDown again after the body, and that second call has to pass quietly.
    EXPECT_NONFATAL_FAILURE(TearDown(), "a surprise");
}

void OnAnotherHeartbeat(const Received<MSG_CG_HEARTBEAT_G2C>&) {}

TEST_F(Driving, ASecondHandlerForAMessageFailsTheJourney) {
    // The clash has to be reported by TearDown: a failure raised here or during launch would fall
    // outside the macro below.
    PacketHandler::_ResisterHandler_CG<OnAnotherHeartbeat>();
    launch();
    EXPECT_NONFATAL_FAILURE(TearDown(), "Message 6/1 has a second, different handler");
}

TEST_F(Driving, AnEarlierRunLeavesItsSavesAndTheServersState) {
    const int64_t start = WallClock::seconds();
    earlierRun([&] {
        launch();
        server().prepareRole("returner", "secret1");
        Settings::instance().setBool("wasHere", true);
        skipTime(1000);
    });
    launch();
    EXPECT_TRUE(Settings::instance().getBool("wasHere"));
    EXPECT_TRUE(server().findRole("returner"));
    // Strictly more than the 1000 seconds skipped, because the launches take time of their own.
    EXPECT_GT(WallClock::seconds(), start + 1000);
}

}  // namespace
