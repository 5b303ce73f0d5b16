/*
 * Searches the view manager's stack from the bottom, so the lowest screen of a type wins.
 */
#include "View/Framework/StackedScreens.h"

#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"

GameUILayer* FindStackedScreen(eUITYPE type) {
    const GuiMgr* gui = GuiMgr::singleton();
    for (int i = 0; i < gui->GetUISize(); ++i) {
        if (gui->GetUI(i)->getUIType() == type) return gui->GetUI(i);
    }
    return nullptr;
}
