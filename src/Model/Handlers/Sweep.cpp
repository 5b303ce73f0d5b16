/*
 * Handles the replies about sweeping stages, ending the wait first and then showing the results or
 * closing the purchase dialog.
 */
#include "Model/Handlers/Refresh.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Stage/SweepBuyView.h"
#include "View/Stage/SweepResultView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

template <class Reply>
void OnSwept(const Received<Reply>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    SweepResultView::ShowSweepResult(reply);
}

void OnCG_SCENE_GETSWEEP_G2C(const Received<MSG_CG_SCENE_GETSWEEP_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Without a purchase the dialog stays open and the fight info is left alone, but the wait has
    // already ended.
    if (!reply->bought) return;
    RefreshFightInfo();
    if (SweepBuyView* dialog = GuiMgr::Find<SweepBuyView>()) dialog->CloseSweepBuyView();
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnSwept<MSG_CG_SCENE_SWEEP_G2C>, OnCG_SCENE_GETSWEEP_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
