#pragma once

#include "Common/Engine.h"
#include "Widgets/Menu.h"
#include "Widgets/TableView.h"

enum class MenuInCellDir { Horizontal = 0, Vertical = 1 };

// A menu in a table's cell. The table hears its touches too, and one that scrolled the table chooses no item.
class MenuInCell : public Menu {
public:
    // A touch is a tap while it travels less than a sixth of `size` along `direction`.
    MenuInCell(TableCell& cell, Size size, MenuInCellDir direction);

    Vec2 getTouPtStart() const { return m_start; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Weak<TableCell> m_cell;
    Size m_size;
    MenuInCellDir m_direction;
    Vec2 m_start;
};
