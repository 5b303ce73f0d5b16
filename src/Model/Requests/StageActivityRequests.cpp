/*
 * Sends the start and win messages of the peach and tower activities, with the checkpoint as its
 * enumerator's number.
 */
#include "Model/Protocol/StageActivity.h"
#include "Model/Requests/Sending.h"

void PackSend::SendPeachActivityRequest(eACTIVITY_CHECKPOINT checkpoint) {
    SendToGame(MSG_CG_PEACH_ACTIVITY_C2G{.checkpoint = static_cast<uint32_t>(checkpoint)});
}

void PackSend::SendPeachWin(eACTIVITY_CHECKPOINT checkpoint) {
    SendToGame(MSG_CG_PEACH_WIN_C2G{.checkpoint = static_cast<uint32_t>(checkpoint)});
}

void PackSend::SendTowerActivityRequest(eACTIVITY_CHECKPOINT checkpoint) {
    // Goes through SendKeptToGame, unlike the other three, so keep that difference when copying
    // one of these methods.
    SendKeptToGame(MSG_CG_TOWER_ACTIVITY_C2G{.checkpoint = static_cast<uint32_t>(checkpoint)});
}

void PackSend::SendTowerWin(eACTIVITY_CHECKPOINT checkpoint) {
    SendToGame(MSG_CG_TOWER_WIN_C2G{.checkpoint = static_cast<uint32_t>(checkpoint)});
}
