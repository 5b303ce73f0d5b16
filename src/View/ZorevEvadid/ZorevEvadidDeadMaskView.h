#pragma once

#include "View/Framework/GameUILayer.h"

// Laid over a hero's cell in the climb's line-up when that hero has fallen.
class ZorevEvadidDeadMaskView : public Screen<ZorevEvadidDeadMaskView> {
public:
    ZorevEvadidDeadMaskView()
        : Screen({.name = "ZorevEvadidDeadMaskView",
                  .type = eUITYPE::ZorevEvadidDeadMask,
                  .layout = "ZorevEvadidDeadMask.json"}) {}

    // Sized 1.1 times the cell and added to it, its text near the cell's top.
    static ZorevEvadidDeadMaskView* CreateMaskView(Widget& cell);
    void CenterTxt();

    void close() override {}

private:
    Size m_cell;
};
