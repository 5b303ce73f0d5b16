#include "View/Vip/GuiMgrVip.h"

#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipView.h"

bool OpenVipView(int touchPriority) {
    return GuiMgr::Open<VipView>([touchPriority](VipView& screen) {
               if (touchPriority != 0) screen.setTouchGroupPriorityValue(touchPriority);
               screen.InitVipView();
           }) != nullptr;
}
