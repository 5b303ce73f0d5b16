/*
 * Feeds server messages into the packet handler and checks what the player's message, chat and
 * mail managers hold afterwards. Messages are built as structs, turned into bytes and parsed like
 * received ones, so sizes and truncation are part of what is tested. The last test turns to the
 * mail view, which counts text lines and fills the amount of a recharge into a message from the
 * tables.
 */
#include "Model/Chat/ChatMsgManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Mail/SystemMsgManager.h"
#include "Model/Protocol/Chat.h"
#include "Model/Protocol/Mail.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Network/PacketHandler.h"
#include "View/Mail/MailOpenView.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using ChatMailHandlers = ModelTest;

void Deliver(ByteView body) {
    PacketHandler::singleton()->ParsePacket_CG(body);
}

TEST_F(ChatMailHandlers, ASystemMessageLoadTakesTheFirstFiveAndAnEmptyOneClearsTheCount) {
    std::vector<_tagMSG_ITEM_PACKET> records;
    for (uint32_t id = 1; id <= 8; ++id) records.push_back({.id = id, .text = "notice " + std::to_string(id)});
    // Eight records really follow the header, so the limit of five comes from the receiver and not
    // from missing data.
    Deliver(MessageBuilder(MSG_CG_MSG_LOAD_G2C{.count = 8}).AppendAll(records).Bytes());
    SystemMsgManager& messages = *player().GetSystemMsgManager();
    EXPECT_EQ(messages.GetMsgCount(), 5U);
    EXPECT_EQ(messages.GetMsgIDByIndex(0), 5) << "the highest id of the five first";

    Deliver(BytesOf(MSG_CG_MSG_NUM_G2C{.count = 3}));
    EXPECT_EQ(messages.getNewMsgNum(), 3);
    Deliver(BytesOf(MSG_CG_MSG_LOAD_G2C{.count = 0}));
    // An empty load resets the number of new messages but keeps the five stored ones, as the count
    // below still shows.
    EXPECT_EQ(messages.getNewMsgNum(), 0);
    // The header claims four records and the body ends there, so nothing may be read past it.
    Deliver(BytesOf(MSG_CG_MSG_LOAD_G2C{.count = 4}));
    EXPECT_EQ(messages.GetMsgCount(), 5U) << "a count that its records do not follow adds nothing";
}

TEST_F(ChatMailHandlers, AReceivedLineKeepsItsFieldsAndTheSenderFromTheMessage) {
    Deliver(BytesOf(MSG_CG_MSG_CHAT_RECEIVE_G2C{.headCode = 102000,
                                                .senderId = 9,
                                                .senderName = "Ann",
                                                .chatType = 0,
                                                .chatSubType = 2,
                                                .text = "watch",
                                                .linkType = 1,
                                                .linkArg = 44}));
    // A line sent with chat type 0 is found under All. The head, link type and argument come from
    // the message itself, since sender 9 is not otherwise known here.
    const auto& world = player().GetChatMsgManager()->GetMsgVecByType(eCHATMSG_TYPE::All);
    ASSERT_EQ(world.size(), 1U);
    const ChatMsg& line = world[0];
    EXPECT_EQ(std::tuple(line.getRoleIDSender(), line.GetRoleName(), line.GetContent(), line.GetPlayerHead(),
                         line.getLinkType(), line.getArg(), line.getIsMe()),
              std::tuple(9U, "Ann", "watch", 102000U, eCHATMSG_LINK_TYPE::Replay, 44U, false));
}

TEST_F(ChatMailHandlers, MailPushesAddDeleteAndReadByIdAndALateOneForAnUnknownMailChangesNothing) {
    MailManager& mails = *player().GetMailManager();
    for (const uint32_t id : {4U, 6U}) {
        _tagCLIENT_MAIL_INFO_PACKET mail{.id = id, .titleId = 10539};
        Deliver(BytesOf(MSG_CG_MAIL_G2C{.operation = eMAIL_OPERATION::Add, .mail = mail}));
    }
    // Deleting and reading need only the id: the record may end after it.
    const auto shortPush = [](eMAIL_OPERATION operation, uint32_t id) {
        const MSG_CG_MAIL_G2C push{.operation = operation, .mail = {.id = id}};
        // The bytes are copied into a vector because push ends with the lambda. Both iterators
        // must belong to the same bytes, hence one named object instead of two temporaries.
        return std::vector<uint8_t>(BytesOf(push).begin(), BytesOf(push).begin() + MSG_CG_MAIL_G2C::kMinSize);
    };
    Deliver(shortPush(eMAIL_OPERATION::Read, 6));
    Deliver(shortPush(eMAIL_OPERATION::Delete, 4));
    Deliver(shortPush(eMAIL_OPERATION::Delete, 99));
    Deliver(shortPush(eMAIL_OPERATION::Read, 98));
    // One byte below the minimum the push is dropped, so mail 6 survives this delete and is the
    // one left after mail 4 went.
    Deliver(ByteView(shortPush(eMAIL_OPERATION::Delete, 6)).first(MSG_CG_MAIL_G2C::kMinSize - 1));
    ASSERT_EQ(mails.InitDate().size(), 1U);
    EXPECT_EQ(mails.FindMail(6)->GetFlag(), MailFlag::Read);
    EXPECT_EQ(mails.FindMail(99), nullptr);
}

}  // namespace

namespace {

TEST_F(ChatMailHandlers, AMailsTextTakesSeventyThreeBytesALineAndARechargeNamesItsProductByTheBonus) {
    // The line count is the length divided by 73 and rounded up: 73 bytes take one line, 74 take
    // two, 147 take three, and an empty text takes none.
    for (const auto& [bytes, lines] : {std::pair(0, 0), {1, 1}, {73, 1}, {74, 2}, {146, 2}, {147, 3}})
        EXPECT_EQ(MailOpenView::TextLines(std::string(bytes, 'x')), size_t(lines)) << bytes;

    // The products' ids run from 1, as the table's do.
    AddRow(tables().recharge(), 1, _tagRES_VIP_STORE{.id = 1, .diamonds = 6480, .bonusDiamonds = 1300});
    AddRow(tables().recharge(), 2,
           _tagRES_VIP_STORE{.id = 2, .diamonds = 1980, .bonusDiamonds = 300, .firstBonusDiamonds = 1980});
    AddMessage(10540, "Recharged %d.");
    struct Case {
        uint32_t title;
        uint32_t amount;
        const char* shown;
    };
    // The amount in the mail is a bonus, and the text names the diamonds of the product that
    // grants it. Title 10517 compares the regular bonus, so 1300 finds 6480 and 1980 finds nothing
    // and shows 0. Title 10972 compares the first-purchase bonus, where 1980 finds the second
    // product. Under title 10539 the message is not filled in at all.
    for (const Case example : {Case{10517, 1300, "Recharged 6480."}, Case{10517, 1980, "Recharged 0."},
                               Case{10972, 1980, "Recharged 1980."}, Case{10539, 1300, "Recharged %d."}}) {
        _tagCLIENT_MAIL_INFO_PACKET packet{.titleId = example.title, .messageId = 10540};
        packet.itemIds.set(0, 5000002);
        packet.itemCounts.set(0, example.amount);
        EXPECT_EQ(MailOpenView::MailText(Mail(packet)), example.shown) << example.title << " " << example.amount;
    }
    // This title would fill in an amount, but the mail brings its own message, whose %d must come
    // through unchanged.
    _tagCLIENT_MAIL_INFO_PACKET own{.titleId = 10517, .message = "As it stands: %d"};
    EXPECT_EQ(MailOpenView::MailText(Mail(own)), "As it stands: %d") << "a text of its own is not a format";
}

}  // namespace
