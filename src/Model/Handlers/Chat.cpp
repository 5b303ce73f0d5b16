// Chat lines, the stored system messages and the server's broadcasts.
#include "Model/Protocol/Chat.h"
#include "Model/Chat/ChatMsgManager.h"
#include "Model/Mail/SystemMsgManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Gm.h"
#include "Model/Protocol/Tips.h"
#include "Network/PacketHandler.h"
#include "View/Chat/MarqueeView.h"
#include "View/Widgets/FloatMsgView.h"

namespace HandlerFromGS_Chat {
namespace {

enum Text : uint32_t { kNoReceiver = 10558 };

// Upper limit of messages taken from one load, whatever count the server gives.
constexpr size_t kLoadedAtMost = 5;

void OnCG_MSG_NUM_G2C(const Received<MSG_CG_MSG_NUM_G2C>& push) {
    // Sets the number of new messages without loading them; OnCG_MSG_LOAD_G2C brings the texts.
    Player::singleton()->GetSystemMsgManager()->setNewMsgNum(push->count);
}

void OnCG_MSG_LOAD_G2C(const Received<MSG_CG_MSG_LOAD_G2C>& push) {
    SystemMsgManager& messages = *Player::singleton()->GetSystemMsgManager();
    // Nothing to load: the number of new messages goes back to 0, and the saved ones are not
    // written again.
    if (push->count == 0) return messages.setNewMsgNum(0);
    // A count of 8 reads the first 5 records, and a count of 3 reads 3.
    for (const _tagMSG_ITEM_PACKET& message :
         push.Records<_tagMSG_ITEM_PACKET>(std::min<size_t>(push->count, kLoadedAtMost)))
        messages.AddNewMsg(message);
    // Saved once after the loop, so that one write covers all the messages added.
    messages.localSaveMsg();
}

void OnCG_MSG_CHAT_RECEIVE_G2C(const Received<MSG_CG_MSG_CHAT_RECEIVE_G2C>& push) {
    // The unary plus turns a message field into a plain number before it is cast to its enum.
    Player::singleton()->GetChatMsgManager()->InsertMsg(
        static_cast<eCHATMSG_TYPE>(+push->chatType), static_cast<eCHATMSG_SUB_TYPE>(+push->chatSubType), push->senderId,
        push->senderName.str(), push->text.str(), push->headCode, static_cast<eCHATMSG_LINK_TYPE>(+push->linkType),
        push->linkArg);
}

void OnCG_MSG_CHAT_RECEIVEERROR_G2C(const Received<MSG_CG_MSG_CHAT_RECEIVEERROR_G2C>&) {
    ShowTip(kNoReceiver);
}

void OnCG_SYSTEMMSG_G2C(const Received<MSG_CG_SYSTEMMSG_G2C>& push) {
    // This message has no length field for its text: everything left in it is the line.
    MarqueeView::AddMarqueeTips(std::string(push.RestText()));
}

// The first broadcast is the message's own fields; up to nine more follow, each over a head that is not there.
void OnCG_GM_DEFINE_SYSMSG_G2C(const Received<MSG_CG_GM_DEFINE_SYSMSG_G2C>& push) {
    // Generic because it is called with two types, the message itself and the records after it,
    // which share these field names. It returns false at the end of the list.
    const auto add = [](const auto& record) {
        // Both numbers must be 0 to end the list; a broadcast with just one of them set is still
        // shown.
        if (record.id == 0 && record.serial == 0) return false;
        MarqueeView::AddMarqueeTips(record.text.str(), record.repeats, record.pauseMs);
        return true;
    };
    if (!add(*push)) return;
    // One less than the full number, as the message itself was the first broadcast.
    for (const GmBroadcastRecord& record : push.Records<GmBroadcastRecord>(kGmBroadcastsPerMessage - 1)) {
        // The first blank record ends the list, and whatever follows it is not looked at.
        if (!add(record)) return;
    }
}

// Fills the handler table at start-up; nothing reads the constant.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_MSG_NUM_G2C, OnCG_MSG_LOAD_G2C, OnCG_MSG_CHAT_RECEIVE_G2C,
                                       OnCG_MSG_CHAT_RECEIVEERROR_G2C, OnCG_SYSTEMMSG_G2C, OnCG_GM_DEFINE_SYSMSG_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Chat
