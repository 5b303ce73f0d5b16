/*
 * Asks the game server to hand out a mail's reward, change its status or refresh the mail, keeping
 * none of these for a reconnect.
 */
#include "Model/Protocol/Mail.h"
#include "Model/Requests/Sending.h"

void PackSend::SendRequestObtainMailReward(uint32_t mailId) {
    SendToGame(MSG_CG_MAIL_OBTAIN_REWARD_C2G{.mailId = mailId});
}

void PackSend::SendRequestChangeMailStatus(uint32_t mailId) {
    SendToGame(MSG_CG_MAIL_CHANGE_STATUS_C2G{.mailId = mailId});
}

void PackSend::SendMailRefresh() {
    SendToGame(MSG_CG_MAIL_REFRESH_C2G{});
}
