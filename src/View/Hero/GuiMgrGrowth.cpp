#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenExpUseView(uint32_t) {
    // TODO(wiring): open the experience screen
    return false;
}

bool GuiMgr::OpenItemFeteView() {
    // TODO(wiring): open the fete screen
    return false;
}
