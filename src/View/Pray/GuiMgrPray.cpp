#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenPrayView() {
    // TODO(wiring): open the pray screen
    return false;
}

void GuiMgr::ClosePrayView() {
    // TODO(wiring): close the pray screen
}

bool GuiMgr::OpenPrayResultView(const _tagPrayRewardItem*, uint32_t) {
    // TODO(wiring): open the pray result
    return false;
}
