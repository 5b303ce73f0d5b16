/*
 * Opens the climb's map once the role has reached the level the server sets, with a tip and false
 * below it, and closes it.
 */
#include "View/ZorevEvadid/GuiMgrZorevEvadid.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"

bool OpenZorevEvadidView() {
    const uint32_t level = GetConstValue(kConstZorevEvadidLevel);
    if (Player::singleton()->GetRoleLevel() < level) {
        FloatMsgView::AddTips(FormatMSG(Msg::kNeedsLevel, level));
        return false;
    }
    // A map that is already open counts as success and leaves the title bar alone.
    if (GuiMgr::Find<ZorevEvadidView>()) return true;
    if (!GuiMgr::Open<ZorevEvadidView>()) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

void CloseZorevEvadidView() {
    GuiMgr::Close<ZorevEvadidView>();
}
