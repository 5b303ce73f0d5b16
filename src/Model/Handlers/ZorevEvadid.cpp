// The ZorevEvadid climb.

#include "Model/Protocol/ZorevEvadid.h"

#include "Core/Log.h"
#include "Model/Climb/ClimbEnemyTeam.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Player/Player.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"

namespace HandlerFromGameServer {
namespace {

// A successful reset empties the climb's record and saves it before the map is redrawn.
void OnCG_ZOREVEVADID_RESET_G2C(const Received<MSG_CG_ZOREVEVADID_RESET_G2C>& reply) {
    if (reply->result != 0) return;
    Player::singleton()->GetNoisyWelkenRecord()->Clear();
    // Saved after Clear, so that what is kept is the emptied record. Both happen even when the map
    // is closed.
    Player::singleton()->SaveZorevEvadidRecord();
    if (ZorevEvadidView* map = GuiMgr::Find<ZorevEvadidView>()) {
        map->Reset();
        map->ResetScrollPosition();
    }
}

void OnCG_ZOREVEVADID_OPENBOX_G2C(const Received<MSG_CG_ZOREVEVADID_OPENBOX_G2C>& reply) {
    constexpr uint32_t kFirstRefusal = 2;
    constexpr uint32_t kLastRefusal = 4;
    // Results 2, 3 and 4 end here without a message. Any other result, such as 0 or 5, goes on to
    // the map with the whole reply.
    if (reply->result >= kFirstRefusal && reply->result <= kLastRefusal) return;
    if (ZorevEvadidView* map = GuiMgr::Find<ZorevEvadidView>()) map->OpenBoxSuccess(*reply);
}

void OnCW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C(const Received<MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C>& reply) {
    // A team without a role id is only logged and never reaches the map.
    if (reply->roleId == 0) return engine::logError("The climb's enemy team came without a role");
    // The team is read out of the reply only when the map is open to receive it.
    if (ZorevEvadidView* map = GuiMgr::Find<ZorevEvadidView>())
        map->ReceiveCurStageEnemyTeam(ReadClimbEnemyTeam(*reply));
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_ZOREVEVADID_RESET_G2C, OnCG_ZOREVEVADID_OPENBOX_G2C,
                                                            OnCW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C>();

}  // namespace
}  // namespace HandlerFromGameServer
