/*
 * Opens the activity centre and reloads the title bar once it is there. False means GuiMgr::Open
 * gave no window; the overload with a reply also answers true when activities are switched off and
 * nothing was opened.
 */
#include "View/Activity/GuiMgrActivity.h"

#include "Controller/GameController.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Framework/GuiMgr.h"

namespace {
bool ActivitiesOpen() {
    return GetConstValue(kConstActivitiesOpen) == 1;
}
}  // namespace

bool OpenActivityMainView() {
    if (!GuiMgr::Open<ActivityMainView>()) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

bool OpenActivityMainView(const MSG_CG_ACTIVITY_OPEN_G2C& reply) {
    if (!ActivitiesOpen()) return true;
    ActivityMainView* centre =
        GuiMgr::Open<ActivityMainView>([&reply](ActivityMainView& view) { view.InitData(reply); });
    if (!centre) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}
