/*
 * Shows a long list through a small set of cells. reload() turns the source's sizes into running
 * edges, and each scroll then compares those edges with the window, recycles the cells that left
 * and asks the source for those that came in. The source and delegate may call back into the table
 * at almost any point, so state is settled before such calls and looked up again after them.
 * Touches either press and tap a cell or become a drag for the scroller.
 */
#include "Widgets/TableView.h"

#include "Render/Renderer.h"

namespace engine {

TableView::TableView(Size size, TableSource* source, TableDelegate* delegate)
    : m_source(source), m_delegate(delegate), m_inner(makeRef<Node>()),
      m_scroller(*this, *m_inner, [this] { onScrolled(); }) {
    Layer::setContentSize(size);
    Layer::setTouchEnabled(true);
    addChild(m_inner.get());
    // An empty inner node rests at the top of the window, so the first reload() opens at the top
    // of the list.
    m_inner->setPosition({0, size.height});
}

void TableView::reload() {
    while (!m_shown.empty()) recycle(m_shown.begin()->first);
    // Edges are running sums: cells of 40 and 60 give {0, 40, 100}. There is one edge more than
    // there are cells, and negative sizes count as 0, which keeps the edges sorted for indexAt().
    m_edges.assign(1, 0);
    for (int index = 0, count = m_source ? m_source->cellCount(*this) : 0; index < count; ++index) {
        const Size size = m_source->cellSize(*this, index);
        m_edges.push_back(m_edges.back() + std::max(0.0F, isHorizontal() ? size.width : size.height));
    }
    const Size view = getContentSize();
    m_scroller.resizeContent(isHorizontal() ? Size{m_edges.back(), view.height} : Size{view.width, m_edges.back()});
    // Called directly, because resizeContent() does not report the move.
    onScrolled();
}

void TableView::reloadCell(int index) {
    if (!m_shown.contains(index)) return;
    // An empty place puts nothing on the free list, so there is then no last entry to bring
    // forward.
    const bool hadCell = getCell(index) != nullptr;
    recycle(index);
    // The source is handed the same cell first.
    if (hadCell) std::rotate(m_free.begin(), m_free.end() - 1, m_free.end());
    showCell(index);
}

TableCell* TableView::getCell(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> TableView::getVisibleCells() const {
    std::vector<TableCell*> cells;
    for (const auto& [index, cell] : m_shown) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

void TableView::takeFreeCell(TableCell& cell) {
    // The free list may hold the last reference, so the cell is kept before it is erased.
    cell.keepForFrame();
    std::erase_if(m_free, [&](const TableCell* other) { return other == &cell; });
}

float TableView::distanceAlong(Vec2 point) const {
    return isHorizontal() ? point.x : runsDownwards() ? m_edges.back() - point.y : point.y;
}

// With edges {0, 40, 100}, distance 40 gives cell 1. A distance before the start gives -1 and one
// at or past the end gives the cell count; getCell() answers null for both.
int TableView::indexAt(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(m_edges, distance) - m_edges.begin()) - 1;
}

// The index must be a valid one, as index + 1 is read too. With edges {0, 40, 100} running
// downwards, cell 0 lies at y 60 and cell 1 at 0.
Vec2 TableView::cellOrigin(int index) const {
    if (isHorizontal()) return {m_edges[index], 0};
    return {0, runsDownwards() ? m_edges.back() - m_edges[index + 1] : m_edges[index]};
}

void TableView::scrollToCell(int index, float seconds) {
    if (index < 0 || index >= getCellCount()) return;
    // The offset that puts the cell's top at the window's top: for a window of 50 and a cell of 40
    // at y 60, 10 - 60 = -50. The scroller clamps it near the ends.
    const float above = isHorizontal() ? 0 : getContentSize().height - (m_edges[index + 1] - m_edges[index]);
    scrollTo(Vec2{0, above} - cellOrigin(index), seconds);
}

void TableView::onScrolled() {
    showCellsInView();
    if (m_delegate) m_delegate->onTableScrolled(*this);
}

void TableView::showCellsInView() {
    const auto isInView = [this](int index) {
        const float a = distanceAlong(-getOffset());
        const float b = distanceAlong(getContentSize().at({1, 1}) - getOffset());
        // The count is tested first, since a shown index may lie past the edges. The two corners
        // swap order when the list runs downwards, hence min and max.
        return index < getCellCount() && m_edges[index] < std::max(a, b) && m_edges[index + 1] > std::min(a, b);
    };
    // Collected first, because recycle() erases from the map being walked.
    std::vector<int> gone;
    for (const auto& [index, cell] : m_shown) {
        if (!isInView(index)) gone.push_back(index);
    }
    for (const int index : gone) recycle(index);
    // The source may scroll or reload while it fills a cell, so nothing is remembered from one index to the next.
    for (int index = 0; index < getCellCount(); ++index) {
        if (isInView(index) && !m_shown.contains(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    // The empty entry marks the index as taken, so a scroll from inside cellAt() does not ask for
    // it again.
    m_shown[index] = nullptr;
    TableCell* cell = m_source ? m_source->cellAt(*this, index) : nullptr;
    if (!cell) return;
    takeFreeCell(*cell);
    const auto place = m_shown.find(index);
    // The source may have scrolled the place away or filled it by a nested call; the spare cell
    // then goes to the free list.
    if (place == m_shown.end() || place->second) return addFreeCell(*cell);
    place->second = cell;
    cell->m_index = index;
    cell->setAnchor({0, 0});
    cell->setPosition(cellOrigin(index));
    cell->setContentSize(m_source->cellSize(*this, index));
    m_inner->addChild(cell);
}

void TableView::recycle(int index) {
    const Ref<TableCell> cell = getCell(index);
    if (cell && cell.get() == m_touchedCell.get()) releaseTouchedCell();
    // The release call-back above may have recycled this index already; stopping here keeps the
    // cell from entering the free list twice.
    if (m_shown.erase(index) == 0 || !cell) return;
    cell->m_index = -1;
    cell->detach();
    addFreeCell(*cell);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (m_touchId || !getLocalBox().contains(toLocal(touch.location))) return false;
    m_touchId = touch.id;
    m_touchPoint = touch.location;
    m_touchMoved = false;
    // Read before stopGliding() clears the speed. A touch that catches a fast glide only halts it
    // and presses no cell.
    const bool caught = m_scroller.isRushing();
    stopGliding();
    if (caught) return true;
    m_touchedCell = getCell(indexAt(distanceAlong(m_inner->toLocal(touch.location))));
    if (m_touchedCell && m_delegate) m_delegate->onCellPressed(*this, *m_touchedCell);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    if (m_touchId != touch.id) return;
    m_touchPoint = touch.location;
    if (m_touchMoved || (touch.location - touch.start).length() > kDragDistance) dragTo(touch);
}

void TableView::dragTo(const Touch& touch) {
    // A TouchGroup can hand over a touch that never began here, so its id is taken now.
    m_touchId = touch.id;
    m_touchMoved = true;
    releaseTouchedCell();
    m_scroller.dragTo(touch);
}

void TableView::onTouchEnded(const Touch& touch) {
    if (m_touchId != touch.id) return;
    m_touchPoint = touch.location;
    // Held before the cancel clears it. After a drag it is already null, so no tap follows.
    const Ref<TableCell> cell = m_touchedCell.get();
    onTouchCancelled(touch);
    if (!cell || cell->getIndex() < 0 || !m_delegate || !getLocalBox().contains(toLocal(touch.location))) return;
    m_touchedCell = cell;
    m_delegate->onCellTapped(*this, *cell);
    m_touchedCell = nullptr;
}

void TableView::onTouchCancelled(const Touch& touch) {
    if (m_touchId != touch.id) return;
    endDrag();
    releaseTouchedCell();
    m_touchId.reset();
}

void TableView::releaseTouchedCell() {
    // Cleared before the call-back, so that a nested call cannot release the same cell twice.
    const Ref<TableCell> cell = std::exchange(m_touchedCell, nullptr).get();
    // Without a touch, this is a reload inside the tap's own call-back: the cell has been released already.
    if (cell && m_touchId && m_delegate) m_delegate->onCellReleased(*this, *cell);
}

void TableView::onEnter() {
    scheduleUpdate();
    Layer::onEnter();
}

void TableView::visit(Renderer& renderer, const DrawState& parent) {
    if (!isDrawn()) return;
    const DrawState state = drawStateUnder(parent);
    const ClipScope clip(renderer, state.transform, getLocalBox());
    drawWithChildren(renderer, state);
}

}  // namespace engine
