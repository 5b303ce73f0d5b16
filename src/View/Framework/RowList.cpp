/*
 * Lays numbered entries out as rows in the cells of a table, several to a cell when there is more
 * than one column. Entry i sits in cell i / columns at column i % columns, and every lookup,
 * refill and tap uses that mapping. The rows are built lazily in cellAt() and stay with their cell
 * when it is used again, so only their content changes through the fill callback.
 */
#include "View/Framework/RowList.h"

#include "Common/NodeHelpers.h"

class RowListBase::Cell : public TableCell {
public:
    std::vector<GameUILayer*> rows;  // its children, by column
};

RowListBase::RowListBase(Widget& area, RowListShape shape, std::function<GameUILayer*()> makeRow, RowCallback fill)
    : BaseTableView2(area.getSize()), m_shape(shape), m_makeRow(std::move(makeRow)), m_fill(std::move(fill)),
      m_spare(m_makeRow()) {
    setSwallowsTouches(true);
    setSource(this);
    setDelegate(this);
    setDirection(shape.direction);
    setPosition(area.getLocalBox().origin());
    if (m_spare) m_rowSize = m_spare->getContentSize();
}

void RowListBase::onEnter() {
    InheritTouchPriority(*this);
    BaseTableView2::onEnter();
}

void RowListBase::SetCount(int count) {
    // Without a measured row the cells would have no proper size, so the list stays empty; a
    // negative count also gives 0.
    m_count = m_rowSize == Size{} ? 0 : std::max(count, 0);
    reload();
}

void RowListBase::Refresh() {
    for (const TableCell* cell : getVisibleCells()) {
        for (int column = 0; column < m_shape.columns; ++column) Refresh(cell->getIndex() * m_shape.columns + column);
    }
}

void RowListBase::Refresh(int index) {
    if (GameUILayer* row = FindRow(index)) m_fill(*row, index);
}

GameUILayer* RowListBase::FindRow(int index) const {
    // Entries past the count give null, so the hidden rows of a last, partly filled cell are
    // neither refilled nor tapped.
    const auto* cell = index >= 0 && index < m_count ? static_cast<Cell*>(getCell(index / m_shape.columns)) : nullptr;
    const auto column = static_cast<size_t>(index % m_shape.columns);
    return cell && column < cell->rows.size() ? cell->rows[column] : nullptr;
}

Size RowListBase::cellSize(TableView&, int) {
    if (m_shape.direction == ScrollDirection::Horizontal)
        return {m_rowSize.width + m_shape.gap, getContentSize().height};
    return {getContentSize().width, m_rowSize.height + m_shape.gap};
}

// The columns are centred across the list.
Vec2 RowListBase::RowOrigin(int column) {
    // Three columns give -1, 0 and 1, two give -0.5 and 0.5, so the block is centred either way.
    const float fromMiddle = static_cast<float>(column) - static_cast<float>(m_shape.columns - 1) / 2;
    const Vec2 pitch = m_shape.direction == ScrollDirection::Horizontal ? Vec2{0, -m_rowSize.height - m_shape.gap}
                                                                        : Vec2{m_rowSize.width + m_shape.gap, 0};
    return cellSize(*this, 0).center() + pitch * fromMiddle - m_rowSize.center();
}

TableCell* RowListBase::cellAt(TableView&, int index) {
    Cell* cell = dequeueCell<Cell>();
    if (!cell) cell = make<Cell>();
    for (int column = 0; column < m_shape.columns; ++column) {
        const int entry = index * m_shape.columns + column;
        // A reused cell already has rows, so one is made only for the next missing column. With 7
        // entries in 3 columns, cell 2 needs a row for entry 6 alone.
        if (entry < m_count && column == std::ssize(cell->rows)) {
            const Ref<GameUILayer> row = m_spare ? std::exchange(m_spare, nullptr) : Ref<GameUILayer>(m_makeRow());
            if (!row) break;
            row->setPosition(RowOrigin(column));
            cell->rows.push_back(cell->addChild(row.get()));
        }
        if (column >= std::ssize(cell->rows)) break;
        // A cell that was full before may now be the last one, so its surplus rows are hidden and
        // not filled.
        cell->rows[column]->setVisible(entry < m_count);
        if (entry < m_count) m_fill(*cell->rows[column], entry);
    }
    return cell;
}

void RowListBase::onCellTapped(TableView&, TableCell& cell) {
    if (!m_onTapped) return;
    for (int column = 0; column < m_shape.columns; ++column) {
        const int entry = cell.getIndex() * m_shape.columns + column;
        GameUILayer* row = FindRow(entry);
        // The row must be the very child under the touch; otherwise the tap fell in a gap.
        if (!row || row != GetCellItem(cell)) continue;
        m_onTapped(*row, entry);
        return;
    }
    if (m_onGapTapped) m_onGapTapped();
}
