/*
 * Sends the requests for messages, their prizes and chat through SendToGame. Only chat has a
 * condition and adds data of its own, the role's head code.
 */
#include "Model/Player/Player.h"
#include "Model/Protocol/Chat.h"
#include "Model/Protocol/SocialRecords.h"
#include "Model/Requests/Sending.h"

void PackSend::SendLoadMsgNum() {
    SendToGame(MSG_CG_MSG_NUM_C2G{});
}

void PackSend::SendGetSystemMsg() {
    SendToGame(MSG_CG_MSG_LOAD_C2G{});
}

// The second argument is accepted but has no effect on the request.
void PackSend::SendGetPrize(uint32_t prizeId, uint32_t /*unsent*/) {
    SendToGame(MSG_CG_MSG_GETPRIZE_C2G{.prizeId = prizeId});
}

void PackSend::SendGetPrizeFlag(uint32_t targetId) {
    SendToGame(MSG_CG_MSG_GETPRIZEFLAG_C2G{.targetId = targetId});
}

void PackSend::SendChatMsg(eCHATMSG_TYPE chatType, std::string_view text, uint32_t targetId,
                           std::string_view targetName, eCHATMSG_LINK_TYPE linkType, uint32_t linkId) {
    // A private message needs an id or a name to reach someone; either is enough, so id 0 with a
    // name still goes out. Other chat types are sent without a target.
    if (chatType == eCHATMSG_TYPE::Private && targetId == 0 && targetName.empty()) return;
    SendToGame(MSG_CG_MSG_CHAT_C2G{.headCode = Player::singleton()->GetRoleHead(),
                                   .chatType = static_cast<uint32_t>(chatType),
                                   .text = text,
                                   .targetName = targetName,
                                   .targetId = targetId,
                                   .linkType = static_cast<uint32_t>(linkType),
                                   .linkId = linkId});
}
