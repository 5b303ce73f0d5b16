/*
 * Opens the offer and answers its two buttons: one only closes it, the other closes it first and
 * then opens the recharge screen.
 */
#include "View/Activity/ActivityMgrView.h"

#include "View/Framework/GuiMgr.h"
#include "View/Vip/GuiMgrVip.h"

namespace {
enum Tag { kClose = 1, kRecharge = 2649317 };
}

ActivityMgrView* ActivityMgrView::OpenAcitvityMgrView() {
    return GuiMgr::Open<ActivityMgrView>();
}

void ActivityMgrView::OnTap(int tag) {
    switch (tag) {
    case kClose: GuiMgr::Close<ActivityMgrView>(); break;
    case kRecharge:
        GuiMgr::Close<ActivityMgrView>();
        OpenVipView();
        break;
    }
}
