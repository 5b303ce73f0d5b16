#include "Model/Protocol/Pray.h"
#include "Model/Requests/Sending.h"

void PackSend::SendPrayPurchase(uint8_t prayType, uint32_t drawCount) {
    // TODO(wiring): guideDraw is 1 while the guide executes step (0, 18), 2 at (0, 22)
    SendToGame(MSG_CG_PRAY_BUY_C2G{.drawCount = drawCount, .prayType = prayType});
    // TODO(wiring): report the price to analytics
}

void PackSend::SendHeroPrayHerosRequest() {
    SendToGame(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G{});
}

void PackSend::SendSyncPrayCDTime() {
    SendToGame(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G{});
}
