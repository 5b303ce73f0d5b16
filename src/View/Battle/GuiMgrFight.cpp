#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenFightSceneView() {
    // TODO(wiring): open the battle screen
    return false;
}

void GuiMgr::CloseFightSceneView() {
    // TODO(wiring): close the battle screen
}

void GuiMgr::StepBattle(float) {
    // TODO(wiring): step the open battle screen by the time scale
}

void GuiMgr::DealWithEixtScene(bool, bool) {
    // TODO(wiring): return from a battle
}
