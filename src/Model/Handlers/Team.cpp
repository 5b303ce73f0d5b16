// The answers about line-ups.

#include "Model/Player/Player.h"
#include "Model/Player/TimeLostManager.h"
#include "Model/Protocol/Hero.h"
#include "Network/PacketHandler.h"

namespace HandlerFromGameServer {
namespace {

// The line-up has arrived, so it need not be sent again after a reconnection.
void OnCG_TEAM_EDIT_G2C(const Received<MSG_CG_TEAM_EDIT_G2C>&) {
    Player::singleton()->GetTimeLostManager()->ForgetMsg(MSG_CG_TEAM_EDIT_C2G::kKey);
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_TEAM_EDIT_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
