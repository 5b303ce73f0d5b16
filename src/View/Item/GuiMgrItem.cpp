#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenBackpackView() {
    // TODO(wiring): open BackpackView
    return false;
}

bool GuiMgr::OpenMaterialView() {
    // TODO(wiring): open MaterialView
    return false;
}

bool GuiMgr::OpenItemInfoView() {
    // TODO(wiring): open ItemInfoView
    return false;
}

bool GuiMgr::OpenChestRewardView() {
    // TODO(wiring): open ChestRewardView
    return false;
}

bool GuiMgr::OpenActivityBoxPrizeListView() {
    // TODO(wiring): open ActivityBoxPrizeListView
    return false;
}
