#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ActivityBoxPrizeListView.h"
#include "View/Item/BackpackView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/ItemInfoView.h"
#include "View/Item/MaterialView.h"

namespace {
void ShowTitleFor(GuiMgr& gui, TitleUILayer::Entry entry) {
    gui.ReLoadTitleUI(false);
    if (TitleUILayer* title = gui.getTitleUILayer()) title->SetFocusVisible(entry);
}
}  // namespace

bool GuiMgr::OpenBackpackView() {
    BackpackView* view = Open(m_BackpackView);
    if (!view) return false;
    view->reload(BACKPACK_ITEM_CATEGORY::All);
    ShowTitleFor(*this, TitleUILayer::kBackpack);
    return true;
}

bool GuiMgr::OpenMaterialView() {
    MaterialView* view = Open(m_MaterialView);
    if (!view) return false;
    view->InitView();
    ShowTitleFor(*this, TitleUILayer::kMaterials);
    return true;
}

bool GuiMgr::OpenItemInfoView() {
    return Open(m_ItemInfoView, kZPopup) != nullptr;
}

bool GuiMgr::OpenChestRewardView() {
    return Open(m_ChestRewardView, kZPopup) != nullptr;
}

bool GuiMgr::OpenActivityBoxPrizeListView() {
    return Open(m_ActivityBoxPrizeListView, kZPopup) != nullptr;
}
