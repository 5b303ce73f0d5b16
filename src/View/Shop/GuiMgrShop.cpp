#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/Money.h"

bool GuiMgr::OpenMallView(eTYPE_MALL_VIEW) {
    // TODO(wiring): ask for the shop
    return false;
}

bool GuiMgr::OpenMallView(const MSG_CG_STORE_CAN_REFRESH_G2C&) {
    // TODO(wiring): open the shop
    return false;
}

void GuiMgr::CloseMallView() {
    // TODO(wiring): close the shop
}

void GuiMgr::OpenSecretMall() {
    // TODO(wiring): draw for a secret shop
}

bool GuiMgr::OpenCoinFetchingView() {
    // TODO(wiring): open the coin exchange above the title bar, centred
    return false;
}

void GuiMgr::BuyTokenQuickly() {
    PromptMoneyFetchingUIOpening(ItemId::kDiamond);
}
