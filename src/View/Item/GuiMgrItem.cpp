#include "View/Framework/GuiMgr.h"
#include "View/Item/ItemInfoView.h"

bool GuiMgr::OpenBackpackView() {
    // TODO(wiring): open BackpackView
    return false;
}

bool GuiMgr::OpenMaterialView() {
    // TODO(wiring): open MaterialView
    return false;
}

bool GuiMgr::OpenItemInfoView() {
    return Open(m_ItemInfoView, kZPopup) != nullptr;
}

bool GuiMgr::OpenChestRewardView() {
    // TODO(wiring): open ChestRewardView
    return false;
}

bool GuiMgr::OpenActivityBoxPrizeListView() {
    // TODO(wiring): open ActivityBoxPrizeListView
    return false;
}
