#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/TableViewBase.h"

struct RowListShape {
    int columns = 1;  // entries side by side in a cell; in a horizontal list, one above the other
    float gap = 6;
    ScrollDirection direction = ScrollDirection::Vertical;
};

// The part of RowList that is the same for every row class.
class RowListBase : public BaseTableView2, private TableSource, private TableDelegate {
public:
    // Sets the number of entries and fills the rows in view again. The distance scrolled stays.
    void SetCount(int count);
    // Fills the rows in view again, in place.
    void Refresh();
    void Refresh(int index);
    void ScrollTo(int index, float seconds = 0) { scrollToCell(index / m_shape.columns, seconds); }
    // For a tap between rows.
    void OnGapTapped(std::function<void()> listener) { m_onGapTapped = std::move(listener); }

    void onEnter() override;

protected:
    using RowCallback = std::function<void(GameUILayer& row, int index)>;

    RowListBase(Widget& area, RowListShape shape, std::function<GameUILayer*()> makeRow, RowCallback fill);
    GameUILayer* FindRow(int index) const;

    RowCallback m_onTapped;

private:
    class Cell;

    int cellCount(TableView&) override { return (m_count + m_shape.columns - 1) / m_shape.columns; }
    Size cellSize(TableView&, int) override;
    TableCell* cellAt(TableView&, int index) override;
    void onCellTapped(TableView&, TableCell& cell) override;
    Vec2 RowOrigin(int column);

    RowListShape m_shape;
    std::function<GameUILayer*()> m_makeRow;
    RowCallback m_fill;
    std::function<void()> m_onGapTapped;
    Ref<GameUILayer> m_spare;  // made to be measured, then used as the first row
    Size m_rowSize;
    int m_count = 0;
};

// A scrolling list or grid of row screens that fills a widget of a layout. Only the rows in view exist, and they are
// used again, so `fill` must set everything that a row shows:
//
//     m_mails = RowList<MailCellView>::In(Get(kList), [this](MailCellView& row, int i) { row.Show(MailAt(i)); });
//     m_mails->SetCount(count);
template <class Row>
class RowList : public RowListBase {
public:
    using Callback = std::function<void(Row& row, int index)>;

    static RowList* In(Widget& area, Callback fill, RowListShape shape = {}) {
        return area.addNode(make<RowList>(area, shape, std::move(fill)));
    }

    RowList(Widget& area, RowListShape shape, Callback fill)
        : RowListBase(
              area, shape, [] { return Row::CreateGameUILayer(); }, Typed(std::move(fill))) {}

    // For a tap on a row that none of the row's own widgets took.
    void OnTapped(Callback listener) { m_onTapped = Typed(std::move(listener)); }
    // Null unless that entry is in view.
    Row* GetRow(int index) const { return static_cast<Row*>(FindRow(index)); }

private:
    static RowCallback Typed(Callback callback) {
        return
            [callback = std::move(callback)](GameUILayer& row, int index) { callback(static_cast<Row&>(row), index); };
    }
};
