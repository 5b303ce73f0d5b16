#include "Model/Protocol/Chat.h"
#include "Model/Requests/Sending.h"

void PackSend::SendLoadMsgNum() {
    SendToGame(MSG_CG_MSG_NUM_C2G{});
}

void PackSend::SendGetSystemMsg() {
    SendToGame(MSG_CG_MSG_LOAD_C2G{});
}

void PackSend::SendGetPrize(uint32_t prizeId, uint32_t /*unsent*/) {
    SendToGame(MSG_CG_MSG_GETPRIZE_C2G{.prizeId = prizeId});
}

void PackSend::SendGetPrizeFlag(uint32_t targetId) {
    SendToGame(MSG_CG_MSG_GETPRIZEFLAG_C2G{.targetId = targetId});
}

void PackSend::SendChatMsg(eCHATMSG_TYPE chatType, std::string_view text, uint32_t targetId,
                           std::string_view targetName, eCHATMSG_LINK_TYPE linkType, uint32_t linkId) {
    constexpr uint32_t kPrivate = 2;
    if (static_cast<uint32_t>(chatType) == kPrivate && targetId == 0 && targetName.empty()) return;
    // TODO(wiring): the player's head picture
    SendToGame(MSG_CG_MSG_CHAT_C2G{.chatType = static_cast<uint32_t>(chatType),
                                   .text = text,
                                   .targetName = targetName,
                                   .targetId = targetId,
                                   .linkType = static_cast<uint32_t>(linkType),
                                   .linkId = linkId});
}
