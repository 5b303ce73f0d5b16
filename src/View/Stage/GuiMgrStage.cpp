#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenBattleMgrView(uint32_t, bool) {
    // TODO(wiring): open the stage map
    return false;
}

void GuiMgr::CloseBattleMgrView() {
    // TODO(wiring): close the stage map
}

bool GuiMgr::OpenFightInfoView(uint32_t) {
    // TODO(wiring): open the stage information
    return false;
}

void GuiMgr::CloseFightInfoView(bool) {
    // TODO(wiring): close the stage information
    m_noTitlePriorityChange = false;
}
