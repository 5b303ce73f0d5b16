#include "Model/Protocol/ZorevEvadid.h"
#include "Model/Requests/Sending.h"

void PackSend::SendZorevEvadidReset() {
    SendToGame(MSG_CG_ZOREVEVADID_RESET_C2G{});
}

void PackSend::SendZorevEvadidOpenBox(uint8_t box) {
    SendToGame(MSG_CG_ZOREVEVADID_OPENBOX_C2G{.box = box});
}

void PackSend::SendZorevEvadidGetEnemyTeam(uint8_t level, uint8_t floor) {
    // TODO(wiring): beatenNames from the player's ZorevEvadid record, floors 1 to floor - 1
    SendAsRole(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W{.level = level, .floor = floor});
}
