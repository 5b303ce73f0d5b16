#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenHomePageView() {
    // TODO(wiring): open the home screen
    return false;
}

void GuiMgr::RevealHomePageView() {
    // TODO(wiring): make the open home screen visible
}

void GuiMgr::onReloadMemory() {
    // TODO(wiring): load the town's skeletons
}

void GuiMgr::onClearMemory() {
    // TODO(wiring): unload the town's skeletons and drop unused textures
}

bool GuiMgr::OpenTitleUILayer() {
    // TODO(wiring): open the title bar
    return false;
}

void GuiMgr::ReLoadTitleUI(bool) {
    // TODO(wiring): rebuild the title bar
}

void GuiMgr::CloseShopTitle() {
    // TODO(wiring): hide the title panel over shops 4 to 6
}

void GuiMgr::SetTitlePanelShown(bool) {
    // TODO(wiring): TitleUILayer::SetTitlePanelVisible
}

void GuiMgr::CloseMenuScreen(ScreenSlotBase& slot) {
    slot.CloseStyled();
    // TODO(wiring): TitleUILayer::SetFocusVisible(0)
    CloseShopTitle();
}
