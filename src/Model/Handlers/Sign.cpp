#include "Model/Protocol/Sign.h"
#include "Model/Player/Player.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Sign {
namespace {

// Ending the wait builds the calendar. A refusal leaves that to the wait's time-out.
void OnCG_SIGN_REQUEST_G2C(const Received<MSG_CG_SIGN_REQUEST_G2C>& reply) {
    if (reply->result == kSignSucceeded && GuiMgr::Find<SignView>()) TimeLostView::CloseTimeLostView(reply);
}

void OnCG_SIGN_SIGN_G2C(const Received<MSG_CG_SIGN_SIGN_G2C>& reply) {
    if (reply->result != kSignSucceeded) return;
    TimeLostView::CloseTimeLostView(reply);
    if (SignView* screen = GuiMgr::Find<SignView>())
        screen->SignSuccess(Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::SignState));
}

// The state itself comes as stored values.
void OnCG_SIGN_SYNC_STATE_G2C(const Received<MSG_CG_SIGN_SYNC_STATE_G2C>&) {}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_SIGN_REQUEST_G2C, OnCG_SIGN_SIGN_G2C, OnCG_SIGN_SYNC_STATE_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Sign
