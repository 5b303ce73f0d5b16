#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipView.h"

bool GuiMgr::OpenVipViewWithTouchPriority(int priority) {
    return Open(m_VipView, kZTitle + 1, [priority](VipView& screen) {
               if (priority != 0) screen.setTouchGroupPriorityValue(priority);
               screen.InitVipView();
           }) != nullptr;
}
