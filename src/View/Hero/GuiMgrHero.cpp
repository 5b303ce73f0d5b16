#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenHeroListView() {
    // TODO(wiring): open the hero list
    return false;
}

void GuiMgr::PutAsideHeroList(UI_MEMORY_OPEN_TAG&) {
    // TODO(wiring): keep and close the hero list and its pop-ups
}

bool GuiMgr::ShowHeroListView(UI_MEMORY_OPEN_TAG&) {
    // TODO(wiring): bring the hero list back
    return false;
}

void GuiMgr::HideHeroListView() {
    // TODO(wiring): hide the hero list
}
