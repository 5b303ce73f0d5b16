/*
 * Opens the backpack and materials screens, filling each before the title menu's focus moves to
 * its entry, and drops that focus when either closes. Both openers return false and leave the
 * focus alone when GuiMgr gives no view.
 */
#include "View/Item/GuiMgrItem.h"

#include "View/Framework/GuiMgr.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/BackpackView.h"
#include "View/Item/MaterialView.h"

bool OpenBackpackView() {
    BackpackView* view = GuiMgr::Open<BackpackView>();
    if (!view) return false;
    view->reload(BACKPACK_ITEM_CATEGORY::All);
    ReloadTitleWithFocus(TitleUILayer::kBackpack);
    return true;
}

bool OpenMaterialView() {
    MaterialView* view = GuiMgr::Open<MaterialView>();
    if (!view) return false;
    view->InitView();
    ReloadTitleWithFocus(TitleUILayer::kMaterials);
    return true;
}

void BackpackView::BeforeClose() {
    UnfocusTitleMenu();
}

void MaterialView::BeforeClose() {
    UnfocusTitleMenu();
}
