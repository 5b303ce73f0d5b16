#pragma once

// For lists that RowList does not suit, such as those whose cells differ in size.

#include "Common/Engine.h"
#include "Widgets/TableView.h"

// A table that can tell which child of a cell was touched. What lies behind it hears its touches too.
class BaseTableView2 : public TableView {
public:
    explicit BaseTableView2(Size size, TableSource* source = nullptr);
    static BaseTableView2* create(TableSource& source, Size size, Vec2 position);

    // The first visible child under the last touch, or null.
    Node* GetCellItem(const TableCell& cell) const;
};

// Every table ends a cell's highlight, wherever the finger lifts.
using BaseTableViewHighlight = TableView;

// The caller's, such as an item's id and count.
struct BASE_TABLEVIEW_CELL_ITEM_DATA {
    uint32_t first = 0;
    uint32_t second = 0;
};

struct _BASE_TABLEVIEW_CELL_ITEM {
    Node* node = nullptr;  // a child of the cell
    BASE_TABLEVIEW_CELL_ITEM_DATA data;
    int gap = 0;  // before it
};

// A cell that lines its items up from the left, on its bottom edge.
class BaseTableViewCell : public TableCell {
public:
    explicit BaseTableViewCell(Size size) { Node::setContentSize(size); }

    void addItem(Node* node, int gap, BASE_TABLEVIEW_CELL_ITEM_DATA data = {});
    size_t itemCount() const { return m_items.size(); }
    // Both give null when there is no such item.
    _BASE_TABLEVIEW_CELL_ITEM* getItem(size_t index);
    const _BASE_TABLEVIEW_CELL_ITEM* getCellItem(const Node* node) const;
    void removeItems(size_t start);
    void clearItems();
    // Where the next item's gap starts.
    int getItemX() const;

private:
    std::vector<_BASE_TABLEVIEW_CELL_ITEM> m_items;
};

enum class eCELL_OPT_TYPE { Highlight = 0, Unhighlight = 1, Touched = 2 };

// The source of a BaseTableView, which passes the touches of cells on as touches of their items.
class BaseTableViewSourceDelegate : public TableSource, public TableDelegate {
public:
    int cellCount(TableView& /*table*/) override { return 0; }
    TableCell* cellAt(TableView& /*table*/, int /*index*/) override { return nullptr; }
    void onCellPressed(TableView& table, TableCell& cell) override;
    void onCellReleased(TableView& table, TableCell& cell) override;
    void onCellTapped(TableView& table, TableCell& cell) override;

protected:
    ~BaseTableViewSourceDelegate() = default;
};

class BaseTableView : public BaseTableView2 {
public:
    // The data is null unless the node is an item of a BaseTableViewCell.
    using ItemHandler = std::function<void(eCELL_OPT_TYPE, TableCell&, Node&, const BASE_TABLEVIEW_CELL_ITEM_DATA*)>;

    using BaseTableView2::BaseTableView2;
    static BaseTableView* create(BaseTableViewSourceDelegate& source, Size size, ItemHandler handler);

    void setItemHandler(ItemHandler handler) { m_handler = std::move(handler); }
    // Tells the handler, when the touch began on an item.
    void cellTouchNotify(eCELL_OPT_TYPE operation, TableCell& cell);
    void ScrollToCell(int index) { scrollToCell(index); }

private:
    ItemHandler m_handler;
    Weak<Node> m_pressed;
};
