/*
 * Scrolls, taps and drags lists and tables in the probe screen's slot, and checks which rows exist
 * and who is told of a touch. A press on a row's button is noted in Row::pressed and a tap
 * elsewhere on the row in m_tapped, so a test can tell the two apart. Row's records are static and
 * outlive a test, so the fixture clears them before each one. The last test checks how paragraphs
 * of text are stacked in a scroll view.
 */
#include "View/Framework/MenuInCell.h"
#include "View/Framework/RowList.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TextScrollViewContentArrange.h"
#include "tests/client/View/ViewTest.h"

using namespace testing;

namespace {

// 140 x 60, with a button at its right end.
struct Row : Screen<Row> {
    static constexpr int kButton = 1;
    static inline int made = 0;
    static inline std::vector<int> pressed;

    Row() : Screen({.name = "Row"}) { ++made; }
    // Notes the entry the row holds at that moment, since a row that is used again stands for
    // another entry than before.
    void OnTap(int) override { pressed.push_back(entry); }

    int entry = -1;
};

// The lists fill the probe's 300 x 200 slot.
class Lists : public ViewTest {
protected:
    Lists() {
        // The layout has to exist before the first Row is made. The button covers x 100 to 140, so
        // the middle of a row, at 70, is clear of it.
        writeFile("Row.json",
                  R"({"size": [140, 60], "children": [{"is": "button", "tag": 1, "size": [40, 60], "right": 0}]})");
        Row::made = 0;
        Row::pressed.clear();
    }

    Widget& area() const { return m_screen->Get(ProbeScreen::kSlot); }

    RowList<Row>* List(int count, RowListShape shape = {}) {
        auto* list = RowList<Row>::In(
            area(), [](Row& row, int index) { row.entry = index; }, shape);
        list->OnTapped([this](Row&, int index) { m_tapped.push_back(index); });
        list->SetCount(count);
        return list;
    }

    ProbeScreen* m_screen = Open();
    std::vector<int> m_tapped;
};

TEST_F(Lists, OnlyTheRowsInViewExistAndTheyAreUsedAgain) {
    auto* list = List(1000);
    const _SCROLLBORDER* border = AddScrollViewTopBottomBorder(*list);
    const auto shades = [&] {
        // The borders are read after a step, so that they have followed the last scroll or change
        // of count.
        step();
        return std::pair(border->IsTopShown(), border->IsBottomShown());
    };
    EXPECT_EQ(shades(), std::pair(false, true));
    list->ScrollTo(500);
    EXPECT_EQ(shades(), std::pair(true, true));
    EXPECT_EQ(list->GetRow(0), nullptr);
    EXPECT_EQ(list->GetRow(501)->entry, 501);
    // Rows 60 high in a view of 200 can show five at most, three whole and two in part. Rows made
    // for the top must therefore serve again at 500.
    EXPECT_LE(Row::made, 5);

    list->SetCount(2);
    // Two rows take 120 of the 200, so nothing is hidden above or below, and the list must have
    // come back from row 500 for row 1 to be tapped.
    EXPECT_EQ(shades(), std::pair(false, false));
    tap(*list->GetRow(1));
    EXPECT_THAT(m_tapped, ElementsAre(1));
}

TEST_F(Lists, AGridsTapsGoToTheEntryOrItsButton) {
    m_screen->setTouchPriority(kTouchConfirm);  // a screen's own priority must not shut its list out
    auto* list = List(4, {.columns = 2});
    // The point is taken while entry 3 still exists. With three entries that place is empty, and a
    // tap there must reach neither an entry nor the screen.
    const Vec2 fourth = list->GetRow(3)->getWorldBox().center();
    list->SetCount(3);
    tap(fourth);
    tap(*list->GetRow(1));
    tap(*list->GetRow(2));
    tap(list->GetRow(0)->CenterOf(Row::kButton));
    EXPECT_THAT(m_tapped, ElementsAre(1, 2));
    EXPECT_THAT(Row::pressed, ElementsAre(0));
    EXPECT_THAT(m_screen->taps, IsEmpty());
}

TEST_F(Lists, NeitherADragNorTheClippedPartOfARowPressesAButton) {
    auto* list = List(20);
    const Vec2 button = list->GetRow(1)->CenterOf(Row::kButton);
    // The drag starts on a button but scrolls the list, so it must not count as a press. It also
    // pushes row 0 partly over the upper edge.
    drag(button, button + Vec2{0, 50});
    const Rect first = list->GetRow(0)->Get(Row::kButton).getWorldBox();
    const Vec2 clipped{first.center().x, first.maxY() - 2};
    // Stops the test if the point is not really outside the list, since the next tap would then
    // prove nothing.
    ASSERT_GT(clipped.y, area().getWorldBox().maxY());
    tap(clipped);
    EXPECT_THAT(Row::pressed, IsEmpty());
    // Two above the row's lower edge the same button is still in view, and here the tap counts.
    tap({clipped.x, first.y + 2});
    EXPECT_THAT(Row::pressed, ElementsAre(0));
    EXPECT_THAT(m_tapped, IsEmpty());
}

TEST_F(Lists, APressedButtonComesBackWhenTheFingerLeavesItOrTheListScrolls) {
    auto* list = List(20);
    const Widget& button = list->GetRow(1)->Get(Row::kButton);
    const Vec2 middle = button.getWorldBox().center();
    touch(TouchPhase::Began, middle);
    EXPECT_TRUE(button.isPressed());
    // The button reaches 20 to each side of its middle, so 60 is well off it. The move is across
    // the scrolling direction, so the list stays still and the press can come back.
    touch(TouchPhase::Moved, middle + Vec2{60, 0});
    EXPECT_FALSE(button.isPressed()) << "off it, across the list";
    touch(TouchPhase::Moved, middle);
    EXPECT_TRUE(button.isPressed()) << "back on it";
    // Moving along the list scrolls it, which gives up the press: lifting the finger afterwards
    // presses nothing.
    touch(TouchPhase::Moved, middle + Vec2{0, 50});
    EXPECT_FALSE(button.isPressed()) << "scrolled";
    touch(TouchPhase::Ended, middle + Vec2{0, 50});
    EXPECT_THAT(Row::pressed, IsEmpty());
}

// Each cell has two 40-wide items, 10 apart, and a head that is a menu.
struct Shelves : BaseTableViewSourceDelegate {
    virtual ~Shelves() = default;
    int cellCount(TableView&) override { return 9; }
    Size cellSize(TableView&, int) override { return {300, 120}; }
    TableCell* cellAt(TableView& table, int index) override {
        auto* cell = make<BaseTableViewCell>(cellSize(table, index));
        for (const uint32_t column : {0, 1}) cell->addItem(make<Panel>(Size{40, 120}), 10, {column});
        // The cell's index is passed on as the menu item's tag, which is how chosen learns the
        // cell.
        HeroHeadView::AddHeroHeadMenu(101000, *cell, {200, 60}, index,
                                      [this](MenuItem* item) { chosen.push_back(item->getTag()); });
        return cell;
    }

    std::vector<int> chosen;
};

TEST_F(Lists, ATableTellsOfItsItemsAndAMenuInACellOfTapsOnly) {
    using enum eCELL_OPT_TYPE;
    Shelves shelves;
    std::vector<std::pair<eCELL_OPT_TYPE, uint32_t>> events;
    area().addNode(BaseTableView::create(shelves, area().getSize(), [&](auto operation, auto&, auto&, auto* data) {
        // Operations that come without an item's data are skipped. The number kept is the item's
        // column.
        if (data) events.emplace_back(operation, data->first);
    }));
    // The first cell covers y 80 to 200 of the slot, so 140 is its middle.
    const Vec2 row = area().toWorld({0, 140});
    // The items cover x 10 to 50 and 60 to 100. The tap at 55 falls in the gap and tells nothing;
    // the one at 65 hits item 1.
    tap(row + Vec2{55, 0});
    tap(row + Vec2{65, 0});
    touch(TouchPhase::Began, row + Vec2{15, 0});
    // Leaving item 0 before the finger lifts takes its highlight away without a Touched.
    touch(TouchPhase::Moved, row - Vec2{50, 0});
    touch(TouchPhase::Ended, row - Vec2{50, 0});
    EXPECT_THAT(events, ElementsAre(Pair(Highlight, 1), Pair(Unhighlight, 1), Pair(Touched, 1), Pair(Highlight, 0),
                                    Pair(Unhighlight, 0)));

    tap(row + Vec2{200, 0});
    // The same head is dragged this time, which must not choose it again.
    drag(row + Vec2{200, 0}, row + Vec2{200, 40});
    EXPECT_THAT(shelves.chosen, ElementsAre(0));
    // The table refers to shelves and events, which are locals of this test, so it has to go
    // before they do.
    area().removeAllNodes();
}

TEST_F(Lists, ParagraphsAreStackedFromTheTop) {
    auto* view = area().addChild(make<ScrollView>(Size{300, 200}));
    Node* fixed = view->addChild(make<Panel>(Size{10, 10}), 0, TextScrollViewContentArrange::kFixedTag);
    Node* first = view->addChild(make<Panel>(Size{100, 50}));
    TextScrollViewContentArrange arrange;
    arrange.SetScrollView(*view, std::array{10});
    // 200 high, less the gap of 10 and the paragraph's own 50, puts its lower edge at 140.
    EXPECT_EQ(first->getPosition().y, 140);

    auto* second = make<Panel>(Size{100, 300});
    second->setAnchor(kAnchorCenter);
    arrange.AddContentElem(second, 20);
    // The content is now 10 + 50 + 20 + 300 = 380 high, so the first lies at 380 - 60 = 320. The
    // second fills 0 to 300 and, anchored at its centre, sits at 150.
    EXPECT_EQ(first->getPosition().y, 320);
    EXPECT_EQ(second->getPosition().y, 150);
    first->setVisible(false);
    arrange.Rearrange();
    // A hidden paragraph gives up its gap as well: 20 + 300 remain. The child with the fixed tag
    // is never moved.
    EXPECT_EQ(view->getInnerSize().height, 320);
    EXPECT_EQ(fixed->getPosition(), Vec2{});
}

}  // namespace
