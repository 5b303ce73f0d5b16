/*
 * Creates a mask a little larger than a hero's cell, adds it above the cell's content and can
 * centre its text.
 */
#include "View/ZorevEvadid/ZorevEvadidDeadMaskView.h"

namespace {
enum Tag { kText = 1 };
constexpr float kCellScale = 1.1F;
constexpr float kTextLeft = 5;
constexpr int kOverCell = 10;
}  // namespace

ZorevEvadidDeadMaskView* ZorevEvadidDeadMaskView::CreateMaskView(Widget& cell) {
    ZorevEvadidDeadMaskView* mask = CreateGameUILayer();
    if (!mask) return nullptr;
    mask->m_cell = cell.getSize();
    mask->SetSize({mask->m_cell.width * kCellScale, mask->m_cell.height * kCellScale});
    // Across the middle of the head, clear of the level in its top corner.
    mask->Get(kText).setPosition({kTextLeft, mask->m_cell.height * kCellScale / 2});
    return cell.addNode(mask, kOverCell);
}

// Needs the cell size kept by CreateMaskView: a text 60 wide in a cell of 100 starts at 20.
void ZorevEvadidDeadMaskView::CenterTxt() {
    Widget& text = Get(kText);
    text.setPosition({(m_cell.width - text.getSize().width) / 2, text.getPosition().y});
}
