/*
 * Sends touches straight to the stage's dispatcher and checks how widgets, scrolling views,
 * tables, menus and edit boxes respond. Touchable panels record the phases they receive in one
 * event list, which a test empties each time it reads it. Drags move over several frames and may
 * rest before the finger lifts, because the speed at the end decides whether a view glides on. The
 * table tests build on the same fixture, which then also acts as the table's source and delegate.
 */
#include "Widgets/Menu.h"
#include "tests/support/StageTest.h"
#include "tests/support/WidgetSheet.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::IsColor;
using testing_support::WidgetSheet;

namespace {

using Events = std::vector<std::string>;

class Widgets : public testing_support::StageTest {
protected:
    void touch(TouchPhase phase, Vec2 point) { stage().touches().dispatch(phase, 0, point); }
    void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    void tap(const Node* node) { tap(node->getWorldBox().center()); }
    /// In four frames, after which the finger rests for `holdSeconds` before it lifts.
    void drag(Vec2 from, Vec2 by, float holdSeconds = 0.5F) {
        touch(TouchPhase::Began, from);
        for (const float part : {0.25F, 0.5F, 0.75F, 1.0F}) {
            touch(TouchPhase::Moved, from + by * part);
            step();
        }
        run(holdSeconds);
        touch(TouchPhase::Ended, from + by);
    }

    TouchGroup* addGroup(Node* parent = nullptr) { return (parent ? parent : root())->addChild(make<TouchGroup>()); }
    /// A touchable panel that notes all but its moves.
    Panel* addPad(Node* parent, const std::string& name, const Rect& box) {
        Panel* pad = parent->addChild(make<Panel>(box.size()));
        pad->setPosition(box.origin());
        pad->setTouchEnabled(true);
        pad->setListener([this, name](Widget*, TouchPhase phase) {
            if (phase == TouchPhase::Began) m_events.push_back(name + " began");
            if (phase == TouchPhase::Ended) m_events.push_back(name + " ended");
            if (phase == TouchPhase::Cancelled) m_events.push_back(name + " cancelled");
        });
        return pad;
    }
    Events events() { return std::exchange(m_events, {}); }

    Events m_events;
};

TEST_F(Widgets, TheTopmostLiveWidgetTakesATouchAndAMissGoesOn) {
    addPad(addGroup(), "below", {0, 0, 500, 500});
    Panel* parent = addPad(addGroup(), "parent", {0, 0, 100, 100});
    Panel* low = addPad(parent, "low", {50, 50, 100, 100});
    Panel* high = addPad(parent, "high", {50, 50, 100, 100});
    const auto whoTakes = [&](Vec2 point) {
        tap(point);
        // Only the first event counts. If nobody took the touch, at throws and the test fails.
        return events().at(0);
    };

    EXPECT_EQ(whoTakes({60, 60}), "high began");
    EXPECT_EQ(whoTakes({300, 300}), "below began");
    // A dimmed widget still takes touches, and a parent that no longer takes them does not keep
    // its children from doing so.
    high->setBright(false);
    parent->setTouchEnabled(false);
    // (140, 140) lies outside the parent's 100 by 100 but inside the child, which reaches to 150.
    // The child gets the touch until the parent clips.
    EXPECT_EQ(whoTakes({140, 140}), "high began");
    parent->setClipping(true);
    EXPECT_EQ(whoTakes({140, 140}), "below began");
    high->setEnabled(false);
    EXPECT_EQ(whoTakes({60, 60}), "low began");
    low->setVisible(false);
    // The parent also covers this point, but its touch was switched off above, so the touch goes
    // on to the group behind.
    EXPECT_EQ(whoTakes({60, 60}), "below began");
}

TEST_F(Widgets, ATouchEndsOnlyWhereItBeganAndSurvivesItsScreen) {
    TouchGroup* group = addGroup();
    Panel* pad = addPad(group, "pad", {0, 0, 100, 100});
    drag({50, 50}, {30, 0});
    // The finger lifts at x 250, outside the pad, so the touch is cancelled and not ended. The pad
    // still follows the finger to its last place.
    drag({50, 50}, {200, 0});
    EXPECT_THAT(events(), ElementsAre("pad began", "pad ended", "pad began", "pad cancelled"));
    EXPECT_EQ(pad->getTouch().location, (Vec2{250, 50}));

    for (const TouchPhase fatal : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        const Weak<TouchGroup> doomed = addGroup();
        // The listener first clears itself and then still uses its captured pointer, so the
        // dispatcher has to keep the function alive until it returns. The group then goes away in
        // each of the three phases, with the rest of the drag still to come.
        addPad(doomed, "", {200, 200, 100, 100})->setListener([=](Widget* sender, TouchPhase phase) {
            if (phase != fatal) return;
            sender->setListener({});
            doomed->removeFromParent();
        });
        step();
        drag({250, 250}, {8, 0});
        step();
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Widgets, ChildrenFormTwoListsAndOnlyWidgetsAreCloned) {
    auto* button = make<Button>("ui_button_gold.png");
    button->setSize({200, 80});
    button->setText("Buy");
    // The label and the effect share tag 1 without a clash, because widgets and plain nodes are
    // looked up in separate lists.
    auto* label = button->addChild(make<Label>("x3"), 0, 1);
    auto* effect = button->addNode(make<ImageBox>(), 0, 1);
    EXPECT_EQ(button->getChildWidget(1), label);
    EXPECT_EQ(button->getNodeByTag(1), effect);
    EXPECT_EQ(label->getWorldBox().center(), button->getWorldBox().center());

    auto* copy = button->clone<Button>();
    // A size that was set by hand outlives a change of picture; only the natural size follows the
    // new one.
    copy->setPicture("ui_close.png");
    EXPECT_EQ(copy->getSize(), (Size{200, 80}));
    EXPECT_EQ(copy->getNaturalSize(), (Size{56, 56}));
    EXPECT_EQ(copy->getText(), "Buy");
    // The effect is a plain node and is not copied, so the label is the only child.
    ASSERT_EQ(copy->getChildren().size(), 1U);
    EXPECT_EQ(copy->getChildWidget<Label>(1)->getText(), "x3");

    button->removeAllWidgets();
    EXPECT_THAT(button->getChildren(), ElementsAre(effect));
}

TEST_F(Widgets, LabelsWrapGrowAndShrink) {
    const std::string text = "A rather long line of text that needs room";
    auto* label = make<Label>(text, TextStyle{.size = 24});
    const Size line = label->getSize();
    ASSERT_GT(line.width, 300);

    for (const float limit : {300.0F, 40.0F}) {
        // The text shrinks to the limit. It has to use more than nine tenths of the width, so
        // shrinking too far fails as well.
        label->setMaxWidth(limit);
        EXPECT_THAT(label->getSize().width, testing::AllOf(testing::Le(limit), testing::Gt(limit * 0.9F)));
    }
    // One letter fits within 40, so it must come back at its full height.
    label->setText("A");
    EXPECT_EQ(label->getSize().height, line.height);

    label->setText(text);
    label->setTextArea({200, 0});
    EXPECT_EQ(label->getSize().width, 200);
    EXPECT_GE(label->getSize().height, 3 * line.height);
}

TEST_F(Widgets, BarsClampAndDimWidgetsAreGrey) {
    writePicture("red.png", Image(100, 20, {255, 0, 0, 255}));
    auto* bar = root()->addChild(make<ProgressBar>("red.png"));
    bar->setPosition({50, 10});
    bar->setPercent(140);
    EXPECT_EQ(bar->getPercent(), 100);
    // The bar is 100 wide and centred on 50, so 30 percent ends at x 30, between the two pixels.
    // Reversed, it fills from the right and begins at 70.
    bar->setPercent(30);
    render();
    EXPECT_THAT(pixel(28, 10), IsColor(Color3{255, 0, 0}));
    EXPECT_THAT(pixel(32, 10), IsColor(kBlack));

    bar->setReversed(true);
    bar->setBright(false);
    render();
    EXPECT_THAT(pixel(68, 10), IsColor(kBlack));
    // Red weighs 0.299 in the grey value: 0.299 * 255 is about 76.
    EXPECT_THAT(pixel(72, 10), IsColor(Color3{76, 76, 76}));
}

TEST_F(Widgets, ADragOnAChildScrollsGlidesAndBouncesBack) {
    auto* view = addGroup()->addChild(make<ScrollView>(Size{200, 200}));
    // The inner area is never narrower than the view, so 50 becomes 200. The view opens at its
    // top, with an offset of 200 - 1000 = -800.
    view->setInnerSize({50, 1000});
    EXPECT_EQ(view->getInnerSize(), (Size{200, 1000}));
    EXPECT_EQ(view->getOffset(), (Vec2{0, -800}));
    addPad(view, "child", {0, 0, 200, 1000});

    // 8 is too short to count as a scroll, so the child keeps its touch. The drag of 100 takes the
    // touch away from it.
    drag({100, 20}, {0, 8});
    EXPECT_THAT(events(), ElementsAre("child began", "child ended"));
    drag({100, 20}, {10, 100});
    run(1);
    EXPECT_THAT(events(), ElementsAre("child began", "child cancelled"));
    EXPECT_NEAR(view->getOffset().y, -700, 0.1);
    // The inner area is as wide as the view, so the sideways part of the drag does nothing.
    EXPECT_EQ(view->getOffset().x, 0);

    // The finger lifts while still moving. The drag alone would end at -600, so anything beyond
    // -450 comes from the glide.
    drag({100, 20}, {0, 100}, 0);
    run(2);
    EXPECT_GT(view->getOffset().y, -450);

    view->scrollToTop(0.1F);
    run(0.1F);
    EXPECT_EQ(view->getOffset().y, -800);
    // Pulls past the top: the offset goes below -800 while the finger holds it and must return
    // once it lets go.
    drag({100, 180}, {0, -100});
    EXPECT_LT(view->getOffset().y, -820);
    run(1);
    EXPECT_EQ(view->getOffset().y, -800);

    view->removeAllChildren();
    EXPECT_THAT(view->getChildWidgets(), IsEmpty());
    // Clearing the view removes what was put into it, but not the inner node that holds it.
    EXPECT_TRUE(view->inner().isRunning());
}

TEST_F(Widgets, PagesTurnByALongDragOrByCodeAndAlwaysReport) {
    auto* pages = addGroup()->addChild(make<PageView>(Size{400, 200}));
    for (int i = 0; i < 3; ++i) pages->addPage(make<Panel>(Size{400, 200}));
    std::vector<int> turns;
    pages->setPageListener([&] { turns.push_back(pages->getCurrentPage()); });

    // In turn: back from the first page, too short to turn, on to 1, on to 2, and on from the last
    // page. Each drag reports the page it settles on, even when that has not changed.
    for (const float distance : {150.0F, -40.0F, -150.0F, -150.0F, -150.0F}) {
        drag({200, 100}, {distance, 0});
        run(0.5F);
    }
    pages->scrollToPage(2);
    // There is no page 3. The two calls together add a single report of page 2.
    pages->scrollToPage(3);
    run(0.5F);
    EXPECT_THAT(turns, ElementsAre(0, 0, 1, 2, 2, 2));
    EXPECT_EQ(pages->getPage(2)->getWorldBox(), Rect(0, 0, 400, 200));
}

/// Cells of 50 by 50, except that the second is twice as long.
class Table : public Widgets, public TableSource, public TableDelegate {
protected:
    Table() { m_table = root()->addChild(make<TableView>(Size{200, 200}, this, this)); }

    int cellCount(TableView&) override { return m_count; }
    Size cellSize(TableView&, int index) override { return Size{50, 50} * (index == 1 ? 2 : 1); }
    // A null cell leaves a gap in the table. A reused cell already has its button, so only new
    // cells are counted and given one.
    TableCell* cellAt(TableView& table, int index) override {
        if (index == m_emptyIndex) return nullptr;
        if (TableCell* cell = table.dequeueCell()) return cell;
        ++m_made;
        auto* cell = make<TableCell>();
        addPad(addGroup(cell), "button", {0, 0, 20, 50});
        return cell;
    }
    void onCellPressed(TableView&, TableCell& cell) override { note("press", cell); }
    void onCellReleased(TableView&, TableCell& cell) override { note("release", cell); }
    // Reloads from inside the table's own callback, after the index has been noted.
    void onCellTapped(TableView& table, TableCell& cell) override {
        note("tap", cell);
        table.reload();
    }
    void note(const std::string& what, const TableCell& cell) {
        m_events.push_back(what + " " + std::to_string(cell.getIndex()));
    }
    // The cell must be in view, because getCell gives null for the others.
    Vec2 cornerOf(int index) const { return m_table->getCell(index)->toWorld({}); }

    TableView* m_table;
    int m_count = 100;
    int m_emptyIndex = -1;
    int m_made = 0;
};

TEST_F(Table, CellsLieInOrderForEveryDirectionAndFill) {
    struct Case {
        ScrollDirection direction;
        FillOrder order;
        int count;
        Vec2 first, third;
    };
    // The second cell is 100 long, so three cells fill the 200 exactly: from the top they start at
    // 150, 50 and 0. Filled from the bottom, the third starts at 50 + 100 = 150.
    for (const Case& c : {Case{ScrollDirection::Vertical, FillOrder::TopDown, 100, {0, 150}, {0, 0}},
                          Case{ScrollDirection::Vertical, FillOrder::BottomUp, 3, {0, 0}, {0, 150}},
                          Case{ScrollDirection::Horizontal, FillOrder::TopDown, 100, {0, 0}, {150, 0}}}) {
        m_count = c.count;
        m_table->setDirection(c.direction);
        m_table->setFillOrder(c.order);
        m_table->reload();
        EXPECT_EQ(m_table->getVisibleCells().size(), 3U);
        EXPECT_EQ(cornerOf(0), c.first);
        EXPECT_EQ(cornerOf(2), c.third);
    }
}

TEST_F(Table, CellsAreReusedAndAReloadKeepsThePlace) {
    m_emptyIndex = 51;
    m_table->reload();
    m_table->scrollToCell(50, 1);
    run(1);
    // Cell 50 now lies at the top of the view. Cell 51 should be below it but was given as null,
    // and cell 0 is far out of sight.
    EXPECT_EQ(cornerOf(50).y, 150);
    EXPECT_FALSE(m_table->getCell(51));
    EXPECT_FALSE(m_table->getCell(0));

    const TableCell* cell = m_table->getCell(52);
    m_table->reloadCell(52);
    // The reloaded row gets the same cell object back from the pool.
    EXPECT_EQ(m_table->getCell(52), cell);
    m_count = 200;
    m_table->reload();
    // The hundred new rows are added below, yet the row at the top must not move.
    EXPECT_EQ(cornerOf(50).y, 150);
    EXPECT_LE(m_made, 5);

    m_count = 1;
    m_table->reload();
    // A single row is shorter than the view and still lies at the top, not at the bottom.
    EXPECT_EQ(cornerOf(0).y, 150);
}

TEST_F(Table, TapsReachCellsAndTheirWidgetsButDragsOnlyScroll) {
    m_table->reload();
    tap({100, 100});
    EXPECT_THAT(events(), ElementsAre("press 1", "release 1", "tap 1"));
    // The button takes up the left 20 of each row. When it takes the touch, the row is not
    // pressed.
    tap({10, 25});
    EXPECT_THAT(events(), ElementsAre("button began", "button ended"));
    // Too short to scroll, but it ends at 206, outside the table: the row is released without a
    // tap.
    drag({198, 25}, {8, 0});
    EXPECT_THAT(events(), ElementsAre("press 2", "release 2"));

    drag({100, 25}, {0, 60});
    EXPECT_THAT(events(), ElementsAre("press 2", "release 2"));
    // The last drag moved row 2 up to 60, so 85 falls on its button. Scrolling cancels the button,
    // and another 60 brings the row to 120.
    drag({10, 85}, {0, 60});
    EXPECT_THAT(events(), ElementsAre("button began", "button cancelled"));
    EXPECT_NEAR(cornerOf(2).y, 120, 0.1);

    addPad(addGroup(), "dialog", {0, 0, 200, 200});
    // The reload must not lift the rows' own touch groups above the dialog that was added later.
    m_table->reload();
    tap({10, 145});
    EXPECT_THAT(events(), ElementsAre("dialog began", "dialog ended"));
}

// The screen's priority is set once the list inside it is already listening, as screens do after they open.
TEST_F(Table, ADragBetweenRowsScrollsAListInsideAScreenThatIsAskedFirst) {
    TouchGroup* screen = addGroup();
    Panel* surface = addPad(screen, "screen", {0, 0, 400, 200});
    // The Ref keeps the table alive between leaving the root and joining the screen.
    const Ref<TableView> table = m_table;
    table->detach();
    surface->addNode(table.get());
    screen->setTouchPriority(-10);
    m_table->reload();

    // The screen's panel lies under the same point, but the list inside it must get the touch.
    drag({100, 25}, {0, 60});
    EXPECT_THAT(events(), ElementsAre("press 2", "release 2"));
    EXPECT_NEAR(cornerOf(2).y, 60, 0.1);
    tap({10, 85});
    EXPECT_THAT(events(), ElementsAre("button began", "button ended"));
    // x 300 is past the table's 200 but within the screen's 400, so the screen takes this tap
    // itself.
    tap({300, 100});
    EXPECT_THAT(events(), ElementsAre("screen began", "screen ended"));
}

TEST_F(Table, ADragGoesOnWhenTheRowThatItBeganOnIsReloaded) {
    m_table->reload();
    touch(TouchPhase::Began, {10, 25});
    touch(TouchPhase::Moved, {10, 75});
    // The row under the finger is rebuilt in the middle of the drag. The scroll has to go on from
    // 50 to the full 100, so it must not depend on the button that first took the touch.
    m_table->reload();
    touch(TouchPhase::Moved, {10, 125});
    touch(TouchPhase::Ended, {10, 125});
    EXPECT_NEAR(cornerOf(2).y, 100, 0.1);
}

TEST_F(Widgets, AMenuActivatesTheItemThatTheFingerLeaves) {
    auto* menu = root()->addChild(make<Menu>());
    for (const int tag : {1, 2}) {
        const auto note = [this](MenuItem* item) { m_events.push_back(std::to_string(item->getTag())); };
        menu->addChild(make<MenuItem>(Size{100, 100}, note), 0, tag)->setPosition({100.0F * tag, 50});
    }
    tap({100, 50});
    // The finger goes down on item 1 and lifts on item 2, so item 2 is activated. The next drag
    // lifts above both items and activates none.
    drag({100, 50}, {100, 0});
    drag({100, 50}, {0, 200});
    tap({400, 50});
    EXPECT_THAT(events(), ElementsAre("1", "2"));
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

TEST_F(Widgets, AnEditBoxKeepsWholeCharactersAndAlwaysReturns) {
    EditBox* box = root()->addChild(Layouts::instance().createEditBox({200, 50}));
    box->setPosition({100, 25});
    // The limit counts bytes: "ab" and one Chinese character make 2 + 3 = 5, and a second one
    // would make 8. It is left out whole, and the line break is dropped as well.
    box->setMaxLength(7);
    std::vector<EditEvent> seen;
    box->setListener([&](EditBox*, EditEvent event) { seen.push_back(event); });
    Keyboard& keys = stage().keyboard();
    using enum EditEvent;

    tap(box);
    // Typing has to work while the stage is paused.
    stage().setPaused(true);
    keys.insertText("ab\n灯笼");
    EXPECT_EQ(box->getText(), "ab灯");
    keys.insertText("笼");
    // Deletes the whole three-byte character. The insertion before it had no room and raised no
    // event, so there are two changes in all.
    keys.deleteBackward();
    EXPECT_EQ(box->getText(), "ab");
    stage().setPaused(false);
    tap({500, 500});
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre(Began, Changed, Changed, Ended, Returned));

    tap(box);
    // Leaving the stage ends the editing just as a tap elsewhere does, and gives up the keyboard.
    box->removeFromParent();
    EXPECT_THAT(seen, ElementsAre(Began, Ended, Returned));
    EXPECT_FALSE(keys.focused());
}

TEST_F(Widgets, LightTextInAnEditBoxKeepsAnEdgeOnALightField) {
    const Color3 cream{250, 240, 215};
    Panel* field = root()->addChild(make<Panel>(Size{300, 60}));
    field->setBackgroundColor(cream);
    field->setBackgroundOpacity(255);
    EditBox* box = field->addNode(make<EditBox>(Size{300, 60}, ""));
    box->setPosition({150, 30});
    box->setFontSize(30);
    box->setText("WWWW");
    const auto darkPixels = [&](Color3 color) {
        box->setFontColor(color);
        render();
        int dark = 0;
        for (int y = 0; y < 60; ++y) {
            // The white letters and the cream field both have a red of 250 or more, so a value
            // below 120 can only come from the edge.
            for (int x = 0; x < 300; ++x) dark += pixel(x, y).r < 120 ? 1 : 0;
        }
        return dark;
    };
    EXPECT_GT(darkPixels(kWhite), 40) << "white letters have a dark edge";
    box->setFontSize(20);
    EXPECT_GT(darkPixels(kWhite), 20) << "the edge outlives a change of size";
}

TEST_F(Widgets, TheSheetScrollsTypesPagesAndPlays) {
    auto* sheet = root()->addChild(make<WidgetSheet>());
    // Works out the centre on each call, because the widgets move as the sheet scrolls.
    const auto center = [&](int tag) { return sheet->widget(tag)->getWorldBox().center(); };

    drag(center(WidgetSheet::kTableHolder), {0, 124});
    EXPECT_EQ(sheet->table->getVisibleCells().front()->getIndex(), 2);
    drag(center(WidgetSheet::kScroll), {0, 88});
    // This drag starts on a button, yet it must scroll and not count as a tap, which the list of
    // taps below confirms.
    drag(center(WidgetSheet::kFirstClaim + 1), {0, 74});
    tap(center(WidgetSheet::kFirstClaim));  // scrolled out of view
    tap(center(WidgetSheet::kFirstClaim + 1));
    tap(center(WidgetSheet::kConfirm));
    EXPECT_THAT(sheet->taps, ElementsAre(WidgetSheet::kFirstClaim + 1, WidgetSheet::kConfirm));

    drag(center(WidgetSheet::kPages), {-60, 0}, 0);
    run(1);
    EXPECT_GT(sheet->figure->getBoneTransform("ui_star.png")->ty, 5);

    tap(sheet->input);
    stage().keyboard().insertText("Great Lantern 灯笼");
    EXPECT_EQ(sheet->input->getText(), "Great Lantern 灯笼");
    screenshot("widget-sheet");
    EXPECT_THAT(m_log.errors, IsEmpty());
}

}  // namespace
