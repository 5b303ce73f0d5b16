#include "Model/Protocol/Role.h"
#include "Model/Requests/Sending.h"

void PackSend::sendEnterGameToGame() {
    // TODO(wiring): the account id and the permit code
    SendAsRole(MSG_CG_CONNECT_ENTERSERVER_C2G{});
}

void PackSend::sendEnterBackground() {
    // TODO(wiring): test and change the account status, probe the connection
    SendToGame(MSG_CG_CONNECT_BACKGROUND_C2G{});
}

void PackSend::sendEnterForeground() {
    // TODO(wiring): test and change the account status, probe the connection
    SendToGame(MSG_CG_CONNECT_FOREGROUND_C2G{});
}

void PackSend::sendCreateRoleToGame(std::string_view name) {
    SendAsRole(MSG_CG_CHAR_CREATE_C2G{.name = name});
}

void PackSend::sendRoleIDStartGameToGame(uint32_t roleId) {
    SendToGame(MSG_CG_CHAR_ENTERSERVER_C2G{.roleId = roleId});
    // TODO(wiring): save the role's name with the account
}

void PackSend::SendRequestChangeRoleName(std::string_view name) {
    SendToGame(MSG_CG_CHAR_CHANGE_NAME_C2G{.name = name});
}

void PackSend::SendRequestChangeRoleHeadCode(uint32_t headCode) {
    SendToGame(MSG_CG_CHAR_CHANGE_HEADCODE_C2G{.headCode = headCode});
}

void PackSend::SendRequestRoleCurrentDetailInfo(uint32_t targetId) {
    SendAsRole(MSG_CG_CHAR_CURDETAILINFO_C2G{.targetId = targetId});
}

void PackSend::SendRequestMyInvitationCode() {
    SendToGame(MSG_CG_CHAR_INVATIONCODECHECK_C2G{});
}

void PackSend::SendRequestInputInvitationCode(std::string_view code) {
    SendToGame(MSG_CG_CHAR_INVATIONCODEINPUT_C2G{.code = code});
}
