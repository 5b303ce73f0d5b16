// The replies to making, selling, using and opening items. The bag itself is kept current by pushes, which come first.

#include "Controller/SoundMgr.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/ItemReplies.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/EquipmentView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum Text : uint32_t { kMade = 10141 };

void OnCG_BOXINFO_G2C(const Received<MSG_CG_BOXINFO_G2C>& push) {
    for (const _tagSERVER_BOX_INFO& box : push->boxes) {
        if (box.id != 0) ArenaManager::singleton()->SerializeActivityBoxInfo(box);
    }
}

void OnCG_MAKE_MATERIAL_MAKE_G2C(const Received<MSG_CG_MAKE_MATERIAL_MAKE_G2C>& reply) {
    logInfo("Enter HandlerFromGS_MakeMaterial_IMPL");
    if (reply->result != MakeResult::Made) return;  // the overlay ends by its time-out
    SoundMgr::singleton()->playEffect("ui_make_success.mp3");
    ShowTip(kMade);
    GuiMgr* gui = GuiMgr::singleton();
    if (gui->getHeroListView() || gui->getMaterialView()) TimeLostView::CloseTimeLostView();
    if (EquipmentView* equipment = EquipmentView::Current()) equipment->OnItemMade();
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_BOXINFO_G2C, OnCG_MAKE_MATERIAL_MAKE_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
