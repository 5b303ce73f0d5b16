#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenTaskView() {
    // TODO(wiring): open the task screen
    return false;
}

bool GuiMgr::OpenTaskView(eMISSION_CLASSIFY_TYPE) {
    // TODO(wiring): open the task screen on that kind
    return false;
}

void GuiMgr::CloseTaskView() {
    // TODO(wiring): close the task screen
}
