// The peach and tower activities.

#include "Model/Protocol/StageActivity.h"

#include "Network/PacketHandler.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

void OnCG_PEACH_ACTIVITY_G2C(const Received<MSG_CG_PEACH_ACTIVITY_G2C>& reply) {
    // TODO(wiring): with result 0, give the open peach screen its check point and cooldown, then InitView
    TimeLostView::CloseTimeLostView(reply);
}

void OnCG_TOWER_ACTIVITY_G2C(const Received<MSG_CG_TOWER_ACTIVITY_G2C>&) {
    // TODO(wiring): with result 0, the same for the open tower screen, and only then end the wait
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_PEACH_ACTIVITY_G2C, OnCG_TOWER_ACTIVITY_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
