/*
 * Opens probe screens, pop-ups, tips and wait overlays in the view manager and watches who
 * receives touches, what stands on the back stack and when callbacks run. A screen is opened, may
 * pass through an opening style that locks touches, and then leaves by a close, a hide or a
 * removal; the tests compare these routes. Time advances by run and step, with stops placed just
 * before and just after a moment that matters. The manager is shared, so what one screen leaves
 * behind is visible to the next one in the same test.
 */
#include "Data/GetMSG.h"
#include "Model/Battle/Scene.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/UIAnimationView.h"
#include "View/Framework/UIChain.h"
#include "View/Framework/Veil.h"
#include "View/GameView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/client/View/ViewTest.h"

using namespace testing;

namespace {

using Screens = ViewTest;

// The view manager's wait overlay.
TimeLostView* GameOverlay() {
    // Looks at direct children only and gives null when no wait has put an overlay there.
    for (Node* child : GuiMgr::singleton()->getChildren()) {
        if (auto* overlay = dynamic_cast<TimeLostView*>(child)) return overlay;
    }
    return nullptr;
}
// How long an opening or closing style takes. Tests stop 0.05 seconds short to look during it and
// add 0.1 to be past it.
constexpr float kStyleSeconds = 0.4F;

TEST_F(Screens, ADamagedLayoutIsLoggedAndHarmless) {
    // One layout breaks off inside its array and the other does not exist; both must give null and
    // not a half-built screen.
    writeFile("Broken.json", R"({"children": [)");
    EXPECT_EQ(Open({.name = "Probe", .layout = "Broken.json"}), nullptr);
    EXPECT_EQ(Open({.name = "Probe", .layout = "Absent.json"}), nullptr);
    EXPECT_GE(TakeErrors(), 2);

    ProbeScreen* screen = Open();
    EXPECT_EQ(screen->Get<Label>(ProbeScreen::kLabel).getText(), "first") << "of two with one tag";
    // Two writes to the missing tag 99 log one error and a picture set on a label logs the other,
    // which makes exactly 2. The errors of the two layouts were already taken above.
    screen->SetText(99, "no such tag");
    screen->SetText(99, "logged once");
    screen->SetPicture(ProbeScreen::kLabel, "ui_star.png");
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_THAT(TextsOf(*screen), ElementsAre("first", "second"));
}

TEST_F(Screens, ALayoutIsReadOnceUntilMemoryRunsLow) {
    const auto layout = [this](const char* text) {
        writeFile("Row.json",
                  std::string(R"({"size": 100, "children": [{"is": "label", "tag": 1, "text": ")") + text + R"("}]})");
    };
    const auto shown = [] {
        ProbeScreen* row = ProbeScreen::CreateGameUILayer(ScreenTraits{.name = "Probe", .layout = "Row.json"});
        return row ? row->Get<Label>(1).getText() : "";
    };
    layout("read");
    ProbeScreen* list = Open();
    Weak<ProbeScreen> row =
        list->addChild(ProbeScreen::CreateGameUILayer(ScreenTraits{.name = "Probe", .layout = "Row.json"}));
    // The file changes while the first row is alive. Removing the row and draining the pool
    // destroys it, as the Weak confirms; a layout that went with it would now be read anew and
    // give "changed". Only onClearMemory makes the next screen read the file again.
    layout("changed");
    row->removeFromParent();
    drainPool();
    ASSERT_FALSE(row);
    EXPECT_EQ(shown(), "read") << "a row that goes keeps what the others read";
    gui().onClearMemory();
    EXPECT_EQ(shown(), "changed");
}

TEST_F(Screens, EveryOpenStyleLocksTouchesAndEndsAsLaidOut) {
    ProbeScreen* below = Open();
    // Walks the styles by adding one to the enum value, so a style outside the range from Popup to
    // BounceLeft is not covered.
    for (auto style = UIStyle::Popup; style <= UIStyle::BounceLeft; style = UIStyle(static_cast<int>(style) + 1)) {
        SCOPED_TRACE(static_cast<int>(style));
        ProbeScreen* screen = Open({.name = "Probe", .openStyle = style});
        // At 0.35 seconds the style still runs and the tap reaches neither screen. At 0.45 it has
        // ended, and the single entry in taps shows that the earlier tap was dropped, not
        // delivered late.
        run(kStyleSeconds - 0.05F);
        tap(kMiddle);
        EXPECT_EQ(screen->opened, 0);
        EXPECT_EQ(screen->GetBkOpacity(), 0);
        run(0.1F);
        tap(kMiddle);
        EXPECT_THAT(screen->taps, ElementsAre(ProbeScreen::kButton));
        EXPECT_EQ(screen->opened, 1);
        EXPECT_EQ(screen->GetBkOpacity(), below->GetBkOpacity());
        EXPECT_EQ(screen->getZOrder(), 0);
        EXPECT_LT((screen->CenterOf(ProbeScreen::kButton) - kMiddle).length(), 0.01F);
        screen->CloseWithStyle();
    }
    EXPECT_THAT(below->taps, IsEmpty());
}

TEST_F(Screens, NoWayOfLeavingKeepsTheTouchLock) {
    ProbeScreen* below = Open();
    // Empties the taps as it reads them, so each call answers for its own tap alone.
    const auto reachable = [&] {
        tap(kMiddle);
        return !std::exchange(below->taps, {}).empty();
    };

    const Weak<ProbeScreen> closing = Open();
    closing->setCloseStyle(UIStyle::SlideUp);
    closing->CloseWithStyle();
    run(kStyleSeconds / 2);
    // Half way through its closing style the screen is still there and holds the lock; 0.6 seconds
    // after the close both are gone.
    EXPECT_FALSE(IsGone(closing) || reachable());
    run(kStyleSeconds);
    EXPECT_TRUE(IsGone(closing) && reachable()) << "a close style without an open style";

    // No time passes between leaving and the tap. A screen that goes while it is opening has to
    // give up the lock at once, because its style will not run to an end that could do it.
    Open({.name = "Probe", .openStyle = UIStyle::Popup})->CloseWithStyle();
    EXPECT_TRUE(reachable()) << "closed while opening";
    Open({.name = "Probe", .openStyle = UIStyle::Popup})->removeFromParent();
    EXPECT_TRUE(reachable()) << "removed while opening";
    Open()->CloseWithStyle(false);
    EXPECT_TRUE(reachable()) << "only hidden";

    gui().LockUITouch(0, kZTitle);
    gui().LockUITouch(0, kZTitle);
    EXPECT_FALSE(reachable());
    gui().UnlockUITouch();
    EXPECT_TRUE(reachable()) << "locks are not counted";
}

TEST_F(Screens, AScreenClosedByAnyRouteLeavesTheStack) {
    ProbeScreen* bag = Open({.name = "Probe", .stack = Stack::Back});
    ProbeScreen* list = Open({.name = "Probe", .stack = Stack::Back});
    ProbeScreen* shop = Open({.name = "Probe", .stack = Stack::Back});
    EXPECT_NE(Open({.name = "Probe", .stack = Stack::Background})->getBack(), nullptr);
    EXPECT_EQ(Open({.name = "Probe", .unique = true})->getBack(), nullptr);
    ProbeScreen::CreateGameUILayer(ScreenTraits{.name = "Probe", .stack = Stack::Back});  // never shown
    step();
    // Just the three shown with Stack::Back count; the Background one, the unique one and the one
    // created but not added stay out.
    EXPECT_EQ(gui().GetUISize(), 3);

    list->removeFromParent();
    // The shop moves from index 2 to 1, so the removed list left no hole.
    EXPECT_EQ(gui().GetUI(1), shop);
    shop->CloseWithStyle();
    EXPECT_EQ(gui().GetBackUI(), bag);
    bag->CloseWithStyle();
    step();
    gui().OnBackClicked();
    EXPECT_TRUE(gui().UIOpendListEmpty());
    EXPECT_NE(GuiMgr::Find<TitleUILayer>(), nullptr);
}

// Notes the steps around its close, and whether it could still be found at each.
class ClosingProbe : public Screen<ClosingProbe> {
public:
    explicit ClosingProbe(ScreenTraits traits) : Screen(std::move(traits)) {}

    // Both steps are static because a close runs the first even when no screen of the class
    // exists. Each looks the class up as it runs, which records whether the screen could still be
    // found at that moment.
    static void BeforeClose() { steps.push_back(GuiMgr::Find<ClosingProbe>() ? "before, found" : "before"); }
    static void AfterClose() { steps.push_back(GuiMgr::Find<ClosingProbe>() ? "after, found" : "after"); }

    // Outlasts the screens and the tests, so a test that reads it clears it first.
    static inline std::vector<std::string> steps;
};

TEST_F(Screens, AScreenThatDeclaresOnlyItsStackIsUniqueAndClosedByTheBackAction) {
    const ScreenTraits stacked{.name = "Probe", .layout = "Probe.json", .stack = Stack::Back};
    ClosingProbe::steps.clear();
    ClosingProbe* first = GuiMgr::Open<ClosingProbe>(NoPrepare{}, stacked);
    ASSERT_NE(first, nullptr);
    // The traits do not say unique, only which stack. The second open gives null, and the count of
    // children shows that no second screen was added on the way.
    EXPECT_EQ(GuiMgr::Open<ClosingProbe>(NoPrepare{}, stacked), nullptr);
    EXPECT_EQ(std::ranges::count_if(gui().getChildren(),
                                    [](const Node* child) { return dynamic_cast<const ClosingProbe*>(child); }),
              1);
    EXPECT_EQ(GuiMgr::Find<ClosingProbe>(), first);
    EXPECT_EQ(gui().GetBackUI(), first);

    gui().OnBackClicked();
    EXPECT_TRUE(IsGone(first));
    EXPECT_EQ(GuiMgr::Find<ClosingProbe>(), nullptr);
    EXPECT_THAT(ClosingProbe::steps, ElementsAre("before, found", "after"));
    EXPECT_TRUE(gui().UIOpendListEmpty());
    EXPECT_NE(GuiMgr::Open<ClosingProbe>(NoPrepare{}, stacked), nullptr) << "once closed, it opens again";
}

TEST_F(Screens, ACloseRunsItsStepsInOrderAndTheFirstAlsoWhenNothingIsOpen) {
    ClosingProbe::steps.clear();
    GuiMgr::Close<ClosingProbe>();
    EXPECT_THAT(ClosingProbe::steps, ElementsAre("before"));

    ClosingProbe::steps.clear();
    const Weak<ClosingProbe> styled =
        GuiMgr::Open<ClosingProbe>([](ClosingProbe& screen) { screen.setCloseStyle(UIStyle::SlideUp); },
                                   ScreenTraits{.name = "Probe", .layout = "Probe.json", .unique = true, .z = kZPopup});
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->getZOrder(), kZPopup);
    // Both steps have run by the time Close returns, although the screen needs 0.4 seconds more to
    // slide away. AfterClose can therefore not count on the screen itself being gone.
    GuiMgr::Close<ClosingProbe>();
    EXPECT_THAT(ClosingProbe::steps, ElementsAre("before, found", "after"));
    EXPECT_FALSE(IsGone(styled)) << "it leaves in its style";
    EXPECT_EQ(GuiMgr::Find<ClosingProbe>(), nullptr) << "but is not found from the start";
    run(kStyleSeconds + 0.1F);
    EXPECT_TRUE(IsGone(styled));

    const Weak<ClosingProbe> plain = GuiMgr::Open<ClosingProbe>(
        [](ClosingProbe& screen) { screen.setCloseStyle(UIStyle::SlideUp); },
        ScreenTraits{.name = "Probe", .layout = "Probe.json", .unique = true, .plainClose = true});
    // The close style is the same as before; plainClose alone makes the screen go at once.
    GuiMgr::Close<ClosingProbe>();
    EXPECT_TRUE(IsGone(plain)) << "a plain close takes no time";
}

TEST_F(Screens, AHiddenScreenIsStillFoundAndComesBackWithTheTitleBar) {
    ProbeScreen* map = GuiMgr::Open<ProbeScreen>(NoPrepare{}, ScreenTraits{.name = "Probe", .unique = true});
    // Hiding takes the screen from its parent but keeps it registered, so Find still gives it and
    // a second unique Open is refused. Show is the way to bring it back, and it answers true once
    // for the one hidden screen.
    GuiMgr::Hide<ProbeScreen>();
    step();
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_EQ(GuiMgr::Find<ProbeScreen>(), map);
    EXPECT_EQ(GuiMgr::Open<ProbeScreen>(NoPrepare{}, ScreenTraits{.name = "Probe", .unique = true}), nullptr);
    EXPECT_TRUE(gui().Show<ProbeScreen>());
    EXPECT_EQ(map->getParent(), &gui());
    EXPECT_NE(GuiMgr::Find<TitleUILayer>(), nullptr);
    EXPECT_FALSE(gui().Show<ProbeScreen>()) << "nothing is hidden any more";

    GuiMgr::Hide<ProbeScreen>();
    GuiMgr::Close<ProbeScreen>();
    EXPECT_EQ(GuiMgr::Find<ProbeScreen>(), nullptr);
    EXPECT_FALSE(gui().Show<ProbeScreen>()) << "closed while hidden";
    EXPECT_EQ(map->getParent(), nullptr);
}

TEST_F(Screens, TheBackActionRestoresTheSceneOfTheScreenBelowUnlessItSaysNot) {
    struct Case {
        bool restores;
        eSceneType expected;
    };
    // The lower screen belongs to the Arena scene and the upper one moves the scene to Peach.
    // Going back closes the upper one: with restoresScene the scene returns to Arena, without it
    // Peach stays. FindByOrigin looks at the origin list, so Tower finds the lower screen.
    for (const Case& c : {Case{true, eSceneType::Arena}, Case{false, eSceneType::Peach}}) {
        SCOPED_TRACE(c.restores);
        ProbeScreen* below = Open({.name = "Probe",
                                   .stack = Stack::Back,
                                   .scene = eSceneType::Arena,
                                   .origin = {eSceneType::Arena, eSceneType::Tower},
                                   .restoresScene = c.restores});
        ClosingProbe* top = GuiMgr::Open<ClosingProbe>(
            NoPrepare{},
            ScreenTraits{.name = "Probe", .layout = "Probe.json", .stack = Stack::Back, .scene = eSceneType::Peach});
        EXPECT_EQ(Scene::singleton()->getSceneType(), eSceneType::Peach);
        EXPECT_EQ(GuiMgr::FindByOrigin(eSceneType::Tower), below);
        EXPECT_EQ(GuiMgr::FindByOrigin(eSceneType::Peach), nullptr) << "a scene is not an origin";

        gui().OnBackClicked();
        EXPECT_TRUE(IsGone(top));
        EXPECT_EQ(Scene::singleton()->getSceneType(), c.expected);
        below->removeFromParent();
        EXPECT_EQ(GuiMgr::FindByOrigin(eSceneType::Arena), nullptr);
    }
}

TEST_F(Screens, ASlotKeepsAHiddenScreenAndForgetsAClosedOne) {
    ScreenSlot<ProbeScreen> slot;
    // The slot holds on to a hidden screen, but its guide limit does not count until it is shown
    // again. To the screen this is a second opening, hence opened is 2. ClosePlain empties the
    // slot, so Show has nothing left to bring back.
    slot.Set(Open({.name = "Probe", .guideLimit = true}));
    slot.Hide();
    step();
    ASSERT_NE(slot.Get(), nullptr);
    EXPECT_FALSE(gui().FindLimitUI("Probe"));
    EXPECT_TRUE(slot.Show());
    EXPECT_EQ(slot.Get()->opened, 2);
    EXPECT_TRUE(gui().FindLimitUI("Probe"));

    slot.Hide();
    slot.ClosePlain();
    EXPECT_EQ(slot.Get(), nullptr);
    EXPECT_FALSE(slot.Show());
}

TEST_F(Screens, APopUpRunsOneCallBackAndCloses) {
    ProbeScreen* below = Open();
    std::string calls;
    // Button 11 was given no callback: it has to close the pop-up without running either of the
    // other two.
    const std::pair<int, const char*> buttons[] = {{13, "ok"}, {12, "cancel"}, {11, ""}};
    for (const auto& [button, expected] : buttons) {
        const Weak<ComnPopView> pop = ComnPopView::popOkCancelReturn(
            "Spend 50 diamonds to refresh the shop? You have done so 2 times today.", "OK", "Cancel", "Return",
            {.ok = [&] { calls += "ok"; }, .cancel = [&] { calls += "cancel"; }});
        // Touches are locked until the opening style ends. After that, taps that miss the buttons
        // neither close the pop-up nor reach the screen below.
        run(kStyleSeconds + 0.1F);
        if (button == 13) screenshot("common-pop-up");
        tap({5, 5});
        tap(kMiddle);
        ASSERT_FALSE(IsGone(pop));
        tap(pop->CenterOf(button));
        EXPECT_TRUE(IsGone(pop));
        EXPECT_EQ(std::exchange(calls, {}), expected);
    }

    const Weak<ComnPopView> modal = ComnPopView::popModal("No buttons");
    run(kStyleSeconds + 0.1F);
    tap(kMiddle);
    EXPECT_TRUE(IsGone(modal));
    EXPECT_THAT(below->taps, IsEmpty());
}

TEST_F(Screens, APopUpsButtonsShareTheirRowEvenly) {
    struct Case {
        std::function<ComnPopView*()> pop;
        std::vector<int> shown;  // left to right
    };
    const Case cases[] = {
        {[] { return ComnPopView::popOk("One way out.", "OK", {}); }, {13}},
        {[] { return ComnPopView::popOkCancel("Two ways out.", "OK", "Cancel", {}); }, {12, 13}},
        {[] { return ComnPopView::popOkCancelReturn("Three ways out.", "OK", "Cancel", "Return", {}); }, {11, 12, 13}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown.size());
        const Weak<ComnPopView> pop = each.pop();
        run(kStyleSeconds + 0.1F);
        std::vector<Rect> boxes;
        for (const int tag : {11, 12, 13}) {
            const Widget& button = pop->Get(tag);
            // Buttons that are not wanted stay in the layout and are merely not drawn, so Get can
            // be asked for all three tags.
            EXPECT_EQ(button.isDrawn(), std::ranges::count(each.shown, tag) == 1) << tag;
            if (button.isDrawn()) boxes.push_back(button.getWorldBox());
        }
        ASSERT_EQ(boxes.size(), each.shown.size());
        const Rect row = pop->Get(each.shown.front()).getParent()->getWorldBox();
        const float gap = boxes.front().x - row.x;
        EXPECT_GT(gap, 0);
        for (size_t i = 1; i < boxes.size(); ++i) {
            EXPECT_LT(boxes[i - 1].maxX(), boxes[i].x) << "in order, apart";
            EXPECT_NEAR(boxes[i].x - boxes[i - 1].maxX(), gap, 0.01F);
        }
        // The gap is a whole number of points; what it leaves over goes to the right.
        EXPECT_GE(row.maxX() - boxes.back().maxX(), gap - 0.01F);
        // Rounding a gap down loses less than one point, and n buttons have n + 1 gaps, so the
        // right margin stays below gap + n + 1. With 100 points free around two buttons the gaps
        // are 33, 33 and 34.
        EXPECT_LT(row.maxX() - boxes.back().maxX(), gap + static_cast<float>(boxes.size()) + 1);
        pop->CloseWithStyle();
        run(kStyleSeconds + 0.1F);
    }
}

TEST_F(Screens, ARowOfWidgetsStandsSideBySideOnItsBottom) {
    struct Piece {
        Size size;
        Vec2 anchor;
        float scale;
        Vec2 placed;
    };
    // Each starts at the whole point after the last one's right edge, plus the gap.
    const Piece pieces[] = {
        {{50.6F, 20}, {0, 0}, 1, {0, 0}},
        {{30, 40.7F}, {0.5F, 0.5F}, 1, {69, 20.35F}},
        {{21, 10}, {1, 0}, 2, {130, 0}},
    };
    Panel& row = *make<Panel>(Size{300, 5});
    for (const Piece& piece : pieces) {
        Panel* child = row.addChild(make<Panel>(piece.size));
        child->setAnchor(piece.anchor);
        child->setScale(piece.scale);
    }
    // The first piece ends at 50.6; without the fraction and with the gap of 4, the second has its
    // left edge at 54 and its centre at 54 + 15 = 69. It ends at 84, so the third starts at 88, is
    // 21 * 2 = 42 wide and, anchored at its right, stands at 130. The tallest, 40.7, makes the row
    // 40 high.
    LayoutUIPanelChildren(row, 4);
    const std::vector<Widget*> children = row.getChildWidgets();
    ASSERT_EQ(children.size(), std::size(pieces));
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_NEAR(children[i]->getPosition().x, pieces[i].placed.x, 0.001F) << i;
        EXPECT_NEAR(children[i]->getPosition().y, pieces[i].placed.y, 0.001F) << i;
    }
    EXPECT_EQ(row.getSize(), (Size{300, 40})) << "as tall as its tallest, to the whole point";

    Panel& empty = *make<Panel>(Size{300, 5});
    LayoutUIPanelChildren(empty, 4);
    EXPECT_EQ(empty.getSize(), (Size{300, 5}));
}

TEST_F(Screens, ATipReplacesTheLastAndTakesNoTouches) {
    ProbeScreen* screen = Open();
    const Weak<Node> first = FloatMsgView::AddTips("first");
    // A tip with a parent of its own takes no part in the replacing: the last tip removes the
    // first but leaves this one, which is still there at the end.
    const Weak<Node> parented = FloatMsgView::AddTips(screen, "A tip at the top of its own parent", 9, true);
    const Weak<Node> last = FloatMsgView::AddTips("Opens at level 12.");
    EXPECT_TRUE(IsGone(first));
    tap(kMiddle);
    EXPECT_THAT(screen->taps, ElementsAre(ProbeScreen::kButton));
    run(2.4F);
    screenshot("common-tip");
    EXPECT_FALSE(IsGone(last));
    run(0.2F);
    EXPECT_TRUE(IsGone(last));
    EXPECT_FALSE(IsGone(parented));
}

// Any two keys that no handler of this test sends.
constexpr MsgKey kReply = 0x7f01, kOtherReply = 0x7f02;

TEST_F(Screens, TheWaitOverlayBlocksUntilTheReplyOrTheTimeOut) {
    ProbeScreen* screen = Open();
    int completions = 0;
    TimeLostView::OpenTimeLostView({kReply}, screen, [&] { ++completions; });
    const TimeLostView* overlay = GameOverlay();
    ASSERT_TRUE(overlay);
    run(0.15F);
    // At first the overlay blocks without showing anything; later its text is the time waited,
    // 0.15 + 3.25 = 3.4. The next 11.5 seconds lead to 14.9, just short of the time-out.
    EXPECT_THAT(TextsOf(*overlay), IsEmpty());
    run(3.25F);
    EXPECT_THAT(TextsOf(*overlay), ElementsAre("3.4"));
    screenshot("common-wait");
    run(11.5F);
    tap(kMiddle);
    // The first close runs the completion and the second finds no wait left for the key. No tip
    // appears, since nothing timed out.
    TimeLostView::CloseTimeLostView(kReply);
    TimeLostView::CloseTimeLostView(kReply);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(screen->taps, IsEmpty());
    EXPECT_THAT(TextsOf(*GameView::singleton()), IsEmpty());

    TimeLostView::OpenTimeLostView({kReply}, screen, [&] { ++completions; });
    // A time-out runs the completion too, unless the wait was opened with Skip, and puts up
    // message 90003 as a tip.
    run(15.1F);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_THAT(TextsOf(*GameView::singleton()), ElementsAre(GetMSG(90003)));
}

TEST_F(Screens, AWaitsCompletionMayWaitAgainAndEndsWithItsScreen) {
    ProbeScreen* screen = Open();
    int completions = 0;
    // The completion waits again for the very key being closed, and the reply that started it must
    // not end this new wait as well. Closing the screen then drops the wait, so the later reply
    // has no completion to run.
    TimeLostView::OpenTimeLostView({kReply}, screen,
                                   [&] { TimeLostView::OpenTimeLostView({kReply}, screen, [&] { ++completions; }); });
    TimeLostView::CloseTimeLostView(kReply);
    EXPECT_TRUE(TimeLostView::IsWaiting());
    screen->CloseWithStyle();
    TimeLostView::CloseTimeLostView(kReply);
    EXPECT_EQ(completions, 0);

    EXPECT_EQ(TimeLostView::OpenLoginTimeLostView(), TimeLostView::OpenLoginTimeLostView());
    TimeLostView::CloseTimeLostView(true);
    EXPECT_FALSE(TimeLostView::IsWaiting());
}

TEST_F(Screens, TwoWaitsEndAndTimeOutEachOnItsOwn) {
    ProbeScreen* screen = Open();
    std::vector<std::string> done;
    TimeLostView::OpenTimeLostView({kReply}, screen, [&] { done.emplace_back("first"); });
    TimeLostView::OpenTimeLostView({kOtherReply}, screen, [&] { done.emplace_back("second"); });
    TimeLostView::CloseTimeLostView(kOtherReply);
    EXPECT_THAT(done, ElementsAre("second"));
    EXPECT_TRUE(TimeLostView::IsWaiting());

    // Each wait has its own clock. When the first reaches 15.1 seconds and times out, this one,
    // opened 5 seconds later, stands at 10.1; another 5 bring it to its own time-out. Skip holds
    // back its completion but not its tip.
    run(5);
    TimeLostView::OpenTimeLostView(
        {kOtherReply}, screen, [&] { done.emplace_back("skipped"); }, TimeLostView::OnTimeOut::Skip);
    run(10.1F);
    EXPECT_THAT(done, ElementsAre("second", "first"));
    EXPECT_TRUE(TimeLostView::IsWaiting()) << "the later wait keeps the overlay";
    EXPECT_THAT(TextsOf(*GameView::singleton()), ElementsAre(GetMSG(90003)));
    run(5);
    EXPECT_THAT(done, ElementsAre("second", "first")) << "a completion that skips the time-out";
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_THAT(TextsOf(*GameView::singleton()), ElementsAre(GetMSG(90003), GetMSG(90003))) << "a tip each";

    TimeLostView::OpenTimeLostView({kReply}, screen, [&] { done.emplace_back("dropped"); });
    TimeLostView::CloseTimeLostView(true);
    EXPECT_TRUE(TimeLostView::IsWaiting()) << "the login overlay's close leaves the others alone";
    GameOverlay()->removeFromParent();
    TimeLostView::CloseTimeLostView(kReply);
    EXPECT_THAT(done, ElementsAre("second", "first")) << "waits go with an overlay that is taken away";
}

TEST_F(Screens, TheVeilSwallowsTouchesAndItsLastFadeWins) {
    ProbeScreen* screen = Open();
    Veil* veil = root()->addChild(Veil::singleton());
    veil->setEnable(true);
    std::string done;
    veil->screenFadeInWithTime(0.4F, [&] { done += "in"; });
    run(0.2F);
    // Starts half way through the fade-in. By the next check the fade-in would have been over for
    // 0.1 seconds, yet nothing is noted, so its callback was dropped with it. The fade-out then
    // reports alone.
    veil->screenFadeOutWithTime(0.4F, [&] { done += "out"; });
    run(0.3F);
    EXPECT_EQ(done, "");
    run(1);
    tap(kMiddle);
    veil->setEnable(false);
    tap({5, 5});
    EXPECT_EQ(done, "out");
    EXPECT_THAT(screen->taps, ElementsAre(ProbeScreen::kRoot));
}

struct Link : Node, UIChainAble {
    explicit Link(bool repeated) : UIChainAble(this, repeated) {}
};

TEST_F(Screens, AChainShowsItsEntriesInTurnAndKeepsTheRepeatedOnes) {
    // Later rounds leave out the entries that are not repeated: true, false, true gives 0, 1, 2
    // and then 0, 2, 0. With true, false the chain ends after 1 although entry 0 is a repeated
    // one.
    const std::pair<std::vector<bool>, std::vector<int>> cases[] = {
        {{false, false, false}, {0, 1, 2}},
        {{true, false, true}, {0, 1, 2, 0, 2, 0}},
        {{true, false}, {0, 1}},
        {{true}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [repeated, expected] : cases) {
        Node* parent = gui().addChild(make<Node>());
        const auto chain = makeRef<UIChainMgr>(parent);
        // The x position carries the entry's index, to be read back below.
        for (float x = 0; const bool again : repeated) chain->addUIChainAble(make<Link>(again), {x++, 0});
        chain->showNext(nullptr);
        std::vector<int> shown;
        // Six entries are enough, since a chain may go on without end. Finding no child, or two at
        // once, stops the loop as well.
        while (shown.size() < 6 && parent->getChildren().size() == 1) {
            auto* link = static_cast<Link*>(parent->getChildren()[0].get());
            shown.push_back(static_cast<int>(link->getPosition().x));
            link->showNext();
            step();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Screens, AnAnimationViewPlaysItsTimeline) {
    writeFile("Rise.json", R"({"size": 100, "children": [{"is": "label", "tag": 3}],
        "timelines": {"rise": [{"tag": 3, "time": [0, 0.5], "y": [0, 80]}]}})");
    auto* view = gui().addChild(make<UIAnimationView>("Rise.json", "rise"));
    ASSERT_TRUE(view->Init());
    view->UIAnimationInit();
    run(view->GetRunningSequenceTime());
    // The timeline's y is an offset: 80 on top of the label's 50, the middle of a layout of 100. A
    // timeline that does not exist gives a length of 0.9 seconds.
    EXPECT_FLOAT_EQ(view->GetWidgetByTag(3)->getPosition().y, 130);
    EXPECT_FLOAT_EQ(make<UIAnimationView>("Rise.json", "fall")->GetRunningSequenceTime(), 0.9F);
}

}  // namespace
