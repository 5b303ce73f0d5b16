/*
 * Turns each social action into one message for the game server. Every method builds its message
 * from the arguments alone and passes it to SendToGame, without changing any state here or
 * returning a result. SendRequestAddFriend and SendRequestCheckFriend identify the player by name,
 * while the calls about one particular friend take a friendId.
 */
#include "Model/Protocol/Social.h"
#include "Model/Requests/Sending.h"

void PackSend::SendRequestAddFriend(std::string_view name) {
    SendToGame(MSG_CG_SOCIAL_REQUESTADD_C2G{.name = name});
}

void PackSend::SendRespondAddRequestion(uint32_t requesterId, uint32_t headCode, uint8_t level, std::string_view name,
                                        uint8_t answer) {
    // Designated initialisers have to follow the order in which the struct declares its fields,
    // which is why the name comes before the level and headCode here, unlike in the parameter
    // list. The answer goes out unchanged as `agree`.
    SendToGame(MSG_CG_SOCIAL_RESPONDADD_C2G{
        .requesterId = requesterId, .name = name, .level = level, .headCode = headCode, .agree = answer});
}

void PackSend::SendRequestDelFriend(uint32_t friendId) {
    SendToGame(MSG_CG_SOCIAL_DEL_C2G{.friendId = friendId});
}

void PackSend::SendRequestLookUpFriendTeamInfo(uint32_t friendId, FRIEND_TEAMINFO_TYPE purpose) {
    // The purpose travels as the enumerator's number, so renumbering FRIEND_TEAMINFO_TYPE would
    // change what the server receives.
    SendToGame(MSG_CG_SOCIAL_FRIENDTEAM_C2G{.friendId = friendId, .purpose = static_cast<uint32_t>(purpose)});
}

void PackSend::SendRequestDownLoadAddRequestionList() {
    SendToGame(MSG_CG_SOCIAL_ADDLIST_C2G{});
}

void PackSend::SendRequestAddListSize() {
    SendToGame(MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_C2G{});
}

void PackSend::SendRequestSendExe(uint32_t friendId) {
    SendToGame(MSG_CG_SOCIAL_SENDEXE_C2G{.friendId = friendId});
}

void PackSend::SendRequestGetExe(uint32_t friendId) {
    SendToGame(MSG_CG_SOCIAL_GETEXE_C2G{.friendId = friendId});
}

void PackSend::SendRequestGetAllExe() {
    SendToGame(MSG_CG_SOCIAL_GETALLEXE_C2G{});
}

void PackSend::SendRequestSendAllExe() {
    SendToGame(MSG_CG_SOCIAL_SENDALLEXE_C2G{});
}

void PackSend::SendRequestRandFriend() {
    SendToGame(MSG_CG_SOCIAL_RANDFRIEND_C2G{});
}

void PackSend::SendRequestOpenFriendCopyGuanKaMgrView(uint32_t friendId) {
    SendToGame(MSG_CG_SOCIAL_OPENFRIENDCOPY_C2G{.friendId = friendId});
}

void PackSend::SendRequestResetFriendCopy() {
    SendToGame(MSG_CG_SOCIAL_RESETRIENDCOPY_C2G{});
}

void PackSend::SendRequestBuyFriendCopyTimes() {
    SendToGame(MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_C2G{});
}

void PackSend::SendRequestGetFriendlyArmyPrize() {
    SendToGame(MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_C2G{});
}

void PackSend::SendRequestSweepFriendCopy() {
    SendToGame(MSG_CG_SOCIAL_SWEEP_C2G{});
}

void PackSend::SendRequestCheckFriend(std::string_view name) {
    SendToGame(MSG_CG_SOCIAL_CHECKFRIEND_C2G{.name = name});
}
