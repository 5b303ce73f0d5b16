/*
 * Tells taps from scrolls for a menu inside a table cell. The start of a touch is stored, its
 * travel is measured at the end, and the outcome is left on the cell as its moved flag.
 */
#include "View/Framework/MenuInCell.h"

#include "Common/NodeHelpers.h"

MenuInCell::MenuInCell(TableCell& cell, Size size, MenuInCellDir direction)
    : m_cell(&cell), m_size(size), m_direction(direction) {
    setSwallowsTouches(false);
}

bool MenuInCell::onTouchBegan(const Touch& touch) {
    if (IsScrolledOutOfView(*this, touch.location)) return false;
    m_start = touch.location;
    if (m_cell) m_cell->setMoved(false);
    return Menu::onTouchBegan(touch);
}

void MenuInCell::onTouchEnded(const Touch& touch) {
    constexpr float kTapFraction = 6;
    const Vec2 travel = touch.location - m_start;
    // With a height of 60, a vertical travel of 10 counts as moved and 9 as a tap; sideways travel
    // is ignored.
    const bool moved = m_direction == MenuInCellDir::Vertical ? std::abs(travel.y) >= m_size.height / kTapFraction
                                                              : std::abs(travel.x) >= m_size.width / kTapFraction;
    if (m_cell) m_cell->setMoved(moved);
    if (moved) return Menu::onTouchCancelled(touch);
    Menu::onTouchEnded(touch);
}
