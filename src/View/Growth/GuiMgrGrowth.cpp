/*
 * Opens the growth pop-ups; the experience one is also filled with its item ID.
 */
#include "View/Framework/GuiMgr.h"
#include "View/Growth/ExpUseView.h"
#include "View/Growth/ItemFeteView.h"

bool GuiMgr::OpenExpUseView(uint32_t itemId) {
    return Open(m_ExpUseView, kZPopup, [itemId](ExpUseView& view) { view.InitView(itemId); });
}

bool GuiMgr::OpenItemFeteView() {
    return Open(m_ItemFeteView, kZPopup);
}
