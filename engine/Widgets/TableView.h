#pragma once

#include "Scene/Layer.h"
#include "Widgets/Scroller.h"

#include <map>

namespace engine {

class TableView;

/// One row or column of a table. The table sets its position, and its size to what the source says.
class TableCell : public Node {
public:
    /// -1 while the cell is not in use.
    int getIndex() const { return m_index; }
    /// For the cell's own touch handlers to note that a touch was a scroll and not a tap.
    bool isMoved() const { return m_moved; }
    void setMoved(bool moved) { m_moved = moved; }

private:
    friend class TableView;

    int m_index = -1;
    bool m_moved = false;
};

class TableSource {
public:
    virtual int cellCount(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    /// Fills a cell, taken from table.dequeueCell() if there is one. Null leaves the place empty.
    virtual TableCell* cellAt(TableView& table, int index) = 0;

protected:
    ~TableSource() = default;
};

class TableDelegate {
public:
    /// Every press is followed by one release: when the finger lifts, or as soon as it drags.
    virtual void onCellPressed(TableView& /*table*/, TableCell& /*cell*/) {}
    virtual void onCellReleased(TableView& /*table*/, TableCell& /*cell*/) {}
    /// Follows the release when the touch was a tap.
    virtual void onCellTapped(TableView& /*table*/, TableCell& /*cell*/) {}
    virtual void onTableScrolled(TableView& /*table*/) {}

protected:
    ~TableDelegate() = default;
};

enum class FillOrder { TopDown, BottomUp };

/// A long list that keeps only the cells in view, and uses the others again. Vertical and top-down at first, and
/// empty until reload(). It clips what is drawn, but not the touches of layers inside its cells.
/// The source and the delegate are not owned; usually they are the screen that holds the table.
class TableView : public Layer, public Draggable {
public:
    explicit TableView(Size size, TableSource* source = nullptr, TableDelegate* delegate = nullptr);

    TableSource* getSource() const { return m_source; }
    void setSource(TableSource* source) { m_source = source; }
    TableDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TableDelegate* delegate) { m_delegate = delegate; }
    // These two take effect at the next reload().
    void setDirection(ScrollDirection direction) { m_scroller.direction = direction; }
    void setFillOrder(FillOrder order) { m_fillOrder = order; }
    FillOrder getFillOrder() const { return m_fillOrder; }
    void setBounces(bool bounces) { m_scroller.bounces = bounces; }

    // Cells

    /// Asks the source for everything again. The distance scrolled from the top or left stays.
    void reload();
    /// Asks again for one cell, if it is in view.
    void reloadCell(int index);
    int getCellCount() const { return static_cast<int>(m_edges.size()) - 1; }
    /// Null unless the cell is in view.
    TableCell* getCell(int index) const;
    /// In the order of their indexes.
    std::vector<TableCell*> getVisibleCells() const;

    /// The cell of that class that has been free the longest, or null.
    template <class T = TableCell>
    T* dequeueCell() {
        for (TableCell* cell : m_free) {
            auto* found = dynamic_cast<T*>(cell);
            if (!found) continue;
            takeFreeCell(*found);
            return found;
        }
        return nullptr;
    }
    const std::vector<Ref<TableCell>>& getFreeCells() const { return m_free; }
    /// The cell lives to the end of the frame.
    void takeFreeCell(TableCell& cell);
    void addFreeCell(TableCell& cell) { m_free.emplace_back(&cell); }

    // Scrolling

    /// Of all cells together. The table's content size is the size of its window.
    Size getInnerSize() const { return m_inner->getContentSize(); }
    /// The position of the cells' lower-left corner: 0 when the left or bottom end shows, negative otherwise.
    Vec2 getOffset() const { return m_scroller.offset(); }
    /// Kept within the cells. With no seconds it jumps.
    void scrollTo(Vec2 offset, float seconds = 0) { m_scroller.scrollTo(offset, seconds); }
    /// Brings a cell as near to the top or left as it can come.
    void scrollToCell(int index, float seconds = 0);

    // Touch

    /// The cell under the finger, from its press to the end of its tap.
    TableCell* getTouchedCell() const { return m_touchedCell; }
    /// Where the last touch is or ended, in world coordinates.
    Vec2 getTouchPoint() const { return m_touchPoint; }
    /// Whether the current or last touch has dragged.
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    bool acceptsDrag(Vec2 movement) const override { return isTouchEnabled() && m_scroller.acceptsDrag(movement); }
    void stopGliding() override { m_scroller.stopGliding(); }
    void dragTo(const Touch& touch) override;
    void endDrag() override { m_scroller.endDrag(); }
    void onEnter() override;
    void update(float dt) override { m_scroller.update(dt); }
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool isHorizontal() const { return m_scroller.direction == ScrollDirection::Horizontal; }
    bool runsDownwards() const { return !isHorizontal() && m_fillOrder == FillOrder::TopDown; }
    /// How far a point of the inner node lies from the first cell's outer edge.
    float distanceAlong(Vec2 point) const;
    int indexAt(float distance) const;
    Vec2 cellOrigin(int index) const;
    void onScrolled();
    void showCellsInView();
    void showCell(int index);
    void recycle(int index);
    void releaseTouchedCell();

    TableSource* m_source;
    TableDelegate* m_delegate;
    Ref<Node> m_inner;
    Scroller m_scroller;
    FillOrder m_fillOrder = FillOrder::TopDown;
    std::vector<float> m_edges{0};          ///< the distance at which each cell begins, and at which the last one ends
    std::map<int, Ref<TableCell>> m_shown;  ///< null where the source gave none
    std::vector<Ref<TableCell>> m_free;
    std::optional<int> m_touchId;
    Weak<TableCell> m_touchedCell;
    Vec2 m_touchPoint;
    bool m_touchMoved = false;
};

}  // namespace engine
