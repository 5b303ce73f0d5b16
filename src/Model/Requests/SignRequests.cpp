/*
 * Sends three sign messages to the game server, none with a field set here.
 */
#include "Model/Protocol/Sign.h"
#include "Model/Requests/Sending.h"

void PackSend::SendSignRequest() {
    SendToGame(MSG_CG_SIGN_REQUEST_C2G{});
}

void PackSend::SendSignConfirm() {
    SendToGame(MSG_CG_SIGN_SIGN_C2G{});
}

void PackSend::SendSignSync() {
    SendToGame(MSG_CG_SIGN_SYNC_STATE_C2G{});
}
