#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenTeamInfoView(TEAM_TYPE) {
    // TODO(wiring): open the line-up screen
    return false;
}

void GuiMgr::CloseTeamInfoView() {
    // TODO(wiring): close the line-up screen
}
