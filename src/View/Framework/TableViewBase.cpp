/*
 * Turns touches on table cells into touches on the single items inside them. The source delegate
 * receives the table's cell events and hands them to the table, which finds the item under the
 * finger on the press and reports it to the handler together with its data. Cells place their
 * items in a line and keep the list that links each node to that data.
 */
#include "View/Framework/TableViewBase.h"

#include "Model/Lookup.h"

namespace {
void Notify(eCELL_OPT_TYPE operation, TableView& table, TableCell& cell) {
    // Only a BaseTableView has an item handler, so the delegate must be used with that class.
    auto* items = dynamic_cast<BaseTableView*>(&table);
    if (ENGINE_CHECK(items)) items->cellTouchNotify(operation, cell);
}
}  // namespace

BaseTableView2::BaseTableView2(Size size, TableSource* source) : TableView(size, source) {
    setSwallowsTouches(false);
}

BaseTableView2* BaseTableView2::create(TableSource& source, Size size, Vec2 position) {
    auto* table = make<BaseTableView2>(size, &source);
    table->setPosition(position);
    table->reload();
    return table;
}

Node* BaseTableView2::GetCellItem(const TableCell& cell) const {
    for (Node* child : cell.getChildren()) {
        if (child->isDrawn() && child->getWorldBox().contains(getTouchPoint())) return child;
    }
    return nullptr;
}

void BaseTableViewCell::addItem(Node* node, int gap, BASE_TABLEVIEW_CELL_ITEM_DATA data) {
    // A node that is already an item is refused, as it would be counted twice in the width.
    if (!ENGINE_CHECK(node && !getCellItem(node))) return;
    ENGINE_CHECK(getContentSize() != Size{} && node->getContentSize() != Size{});
    const Vec2 corner{static_cast<float>(getItemX() + gap), 0};
    // Moves the node by its bounding box, so its anchor does not matter. If the box starts at
    // (-20, -10) and the corner is (30, 0), the node shifts by (50, 10).
    node->setPosition(node->getPosition() + corner - node->getBoundingBox().origin());
    m_items.push_back({addChild(node), data, gap});
}

_BASE_TABLEVIEW_CELL_ITEM* BaseTableViewCell::getItem(size_t index) {
    return ENGINE_CHECK(index < m_items.size()) ? &m_items[index] : nullptr;
}

const _BASE_TABLEVIEW_CELL_ITEM* BaseTableViewCell::getCellItem(const Node* node) const {
    return FindFirst(m_items, [node](const auto& item) { return item.node == node; });
}

void BaseTableViewCell::removeItems(size_t start) {
    // Works from the back, so the items before `start` keep their places; a `start` at or past the
    // end removes nothing.
    for (; m_items.size() > start; m_items.pop_back()) m_items.back().node->removeFromParent();
}

void BaseTableViewCell::clearItems() {
    m_items.clear();
    removeAllChildren();
}

int BaseTableViewCell::getItemX() const {
    int x = 0;
    // Widths are cut to whole numbers. Two items 50 and 40 wide with gaps of 5 give 100, and a
    // third with that gap starts at 105.
    for (const auto& item : m_items) x += item.gap + static_cast<int>(item.node->getContentSize().width);
    return x;
}

void BaseTableViewSourceDelegate::onCellPressed(TableView& table, TableCell& cell) {
    Notify(eCELL_OPT_TYPE::Highlight, table, cell);
}

void BaseTableViewSourceDelegate::onCellReleased(TableView& table, TableCell& cell) {
    Notify(eCELL_OPT_TYPE::Unhighlight, table, cell);
}

void BaseTableViewSourceDelegate::onCellTapped(TableView& table, TableCell& cell) {
    Notify(eCELL_OPT_TYPE::Touched, table, cell);
}

BaseTableView* BaseTableView::create(BaseTableViewSourceDelegate& source, Size size, ItemHandler handler) {
    auto* table = make<BaseTableView>(size, &source);
    // The source and the handler are set before the reload.
    table->setDelegate(&source);
    table->setItemHandler(std::move(handler));
    table->reload();
    return table;
}

void BaseTableView::cellTouchNotify(eCELL_OPT_TYPE operation, TableCell& cell) {
    // Remembered, since the finger may have left the item by the time its highlight ends.
    if (operation == eCELL_OPT_TYPE::Highlight) m_pressed = GetCellItem(cell);
    // The reference is weak, so if the pressed item is destroyed before the finger lifts, the
    // later events are dropped.
    if (!m_pressed || !m_handler) return;
    const auto* row = dynamic_cast<const BaseTableViewCell*>(&cell);
    const auto* item = row ? row->getCellItem(m_pressed) : nullptr;
    m_handler(operation, cell, *m_pressed, item ? &item->data : nullptr);
}
