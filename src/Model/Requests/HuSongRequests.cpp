/*
 * Sends the requests for listing, creating, refreshing, checking and robbing convoys through
 * SendToGame, and keeps no state.
 */
#include "Model/Protocol/EscortRecords.h"
#include "Model/Protocol/HuSong.h"
#include "Model/Requests/Sending.h"

void PackSend::SendRequestOpenHuSongList() {
    SendToGame(MSG_CG_HUSONG_HUSONGLIST_C2G{});
}

void PackSend::SendRequestCreateNewHuSong(uint8_t grade) {
    SendToGame(MSG_CG_HUSONG_CREATE_C2G{.grade = grade});
}

void PackSend::SendRequestRefreshHuSongTulv(uint8_t grade) {
    SendToGame(MSG_CG_HUSONG_REFRESHTULVID_C2G{.grade = grade});
}

void PackSend::SendRequestCheckOthers2Rob(uint32_t ownerId) {
    SendToGame(MSG_CG_HUSONG_CHECK_C2G{.ownerId = ownerId});
}

// Takes owner and stage from the caller's convoy record, so the stage is the one the client last
// knew. A null record sends nothing.
void PackSend::SendRequest2RobOthersHuSong(const HUSONG_tag* convoy) {
    if (convoy) SendToGame(MSG_CG_HUSONG_ROB_C2G{.ownerId = convoy->roleId, .stage = convoy->stage});
}

void PackSend::SendRequestHuSongEnmyList() {
    SendToGame(MSG_CG_HUSONG_ENMYLIST_C2G{});
}

void PackSend::SendRequestCheckState2Rob(uint32_t ownerId) {
    SendToGame(MSG_CG_HUSONG_CHECKSTATE_C2G{.ownerId = ownerId});
}
