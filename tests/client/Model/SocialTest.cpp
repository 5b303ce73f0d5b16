/*
 * Exercises what a role receives from others: mail, system messages, chat, a friend's team and
 * friend requests. Lists are filled through their managers and checked for order, limits and
 * repeated entries. System messages also pass through a save file of their role, which is why that
 * case logs out, visits another role and comes back.
 */
#include "Model/Chat/ChatMsgManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Mail/SystemMsgManager.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;
using SocialTest = ModelTest;

TEST_F(SocialTest, MailIsListedByFlagThenNewestFirst) {
    MailManager& mailbox = *player().GetMailManager();
    std::vector<_tagCLIENT_MAIL_INFO_PACKET> packets;
    for (const auto& [id, flag] :
         {std::pair(5u, MailFlag::New), {9u, MailFlag::Read}, {7u, MailFlag::Pinned}, {3u, MailFlag::New}}) {
        auto& packet = packets.emplace_back();
        packet.id = id;
        packet.flag = flag;
        // The digits are year, month, day, hour and minute, and the mail shows them as "12-05
        // 18:30". All four mails share this time, so the flags alone put 7 first and 9 last.
        packet.time = 201412051830;
    }
    mailbox.SerializeInfo(packets);
    std::vector<uint32_t> ids;
    for (const Mail* mail : mailbox.InitDate()) ids.push_back(mail->GetMailID());
    EXPECT_THAT(ids, ElementsAre(7, 5, 3, 9));
    EXPECT_EQ(mailbox.FindMail(7)->GetTimeString(), "12-05  18:30");

    for (const uint32_t id : ids) mailbox.ChangeMailStatus(id);
    // The packets still call 5 and 3 new, but mail that is already known keeps its changed status.
    mailbox.SerializeInfo(packets);
    EXPECT_FALSE(mailbox.HasNewMail());
}

TEST_F(SocialTest, TheNewestFiftySystemMessagesSurviveALogout) {
    SystemMsgManager& messages = *player().GetSystemMsgManager();
    // These are 51 messages for 50 places, so id 2 drops out and 3 becomes the oldest. The time
    // does not fit a signed 32-bit number, and the quotes in the text have to survive the file.
    for (uint32_t id = 2; id <= 52; ++id) messages.AddNewMsg({id, 4'000'000'000, kSword, "A \"gift\""});
    // A known id is not added twice, and an id older than the whole full list finds no place.
    messages.AddNewMsg({52, 0, 0, "Repeated"});
    messages.AddNewMsg({1, 0, 0, "Too old"});

    player().Release();
    LogIn(kRoleId + 1);
    EXPECT_EQ(messages.GetMsgCount(), 0u);
    player().Release();
    LogIn(kRoleId);
    EXPECT_TRUE(messages.localSaveMsg());
    ASSERT_EQ(messages.GetMsgCount(), 50u);
    const _tag_SYSTEM_MSG& newest = *messages.GetMsgByIndex(0);
    EXPECT_EQ(std::tie(newest.id, newest.roleId, newest.time, newest.itemTypeCode, newest.text),
              std::tuple(52u, kRoleId, 4'000'000'000u, kSword, "A \"gift\""));
    EXPECT_EQ(messages.GetMsgIDByIndex(49), 3);

    CutInHalf("77SystemMsg.dat");
    messages.Release();
    EXPECT_EQ(messages.GetMsgCount(), 0u);
}

TEST_F(SocialTest, ChatLinesGoToTheirChannels) {
    using enum eCHATMSG_TYPE;
    ChatMsgManager& chat = *player().GetChatMsgManager();
    const auto say = [&chat](eCHATMSG_TYPE channel, eCHATMSG_SUB_TYPE kind, std::string text) {
        chat.InsertMsg(channel, kind, 5, "Ann", std::move(text), 0, eCHATMSG_LINK_TYPE::None, 0);
    };
    // A notice sent to the world channel is filed under Private.
    say(World, eCHATMSG_SUB_TYPE::Notice, "notice");
    for (int line = 1; line <= 30; ++line) say(Faction, eCHATMSG_SUB_TYPE::Player, std::to_string(line));
    // There is no channel 9, so the line is lost and All counts only the notice and the 30 faction
    // lines.
    say(eCHATMSG_TYPE{9}, eCHATMSG_SUB_TYPE::Player, "lost");

    EXPECT_EQ(chat.GetMsgVecByType(Private).size(), 1u);
    EXPECT_EQ(chat.GetMsgVecByType(Faction).size(), 30u);
    EXPECT_EQ(chat.GetMsgVecByType(Faction).front().GetContent(), "1");
    EXPECT_EQ(chat.GetMsgVecByType(All).size(), 31u);
}

TEST_F(SocialTest, PlayersCannotWriteRichTextTags) {
    AddMessage(10883, "[World] ");
    const ChatMsg line(eCHATMSG_TYPE::World, eCHATMSG_SUB_TYPE::Player, 5, "<sprite=a>", "<image=/b>", 0,
                       eCHATMSG_LINK_TYPE::None, 0);
    // Only the opening bracket is swapped for its wide form. That is enough to keep a name or text
    // from starting a tag, while the colour tags around them still work.
    EXPECT_EQ(line.Format(), "<color=255,255,255>[World] <color=0,255,255>＜sprite=a><color=255,255,255>: ＜image=/b>");
}

TEST_F(SocialTest, AFriendsTeamSortsItsEmptySlotsLast) {
    Friend ann;
    EXPECT_EQ(ann.GetFriendFightValue(), 0u);
    const uint32_t sent[] = {0, kArcher, 0, kWarrior, 0, kMage};
    for (size_t slot = 0; slot < std::size(sent); ++slot)
        ann.SerializeInfo(slot, RecordOf(sent[slot], slot == 1 ? 50 : 10));
    ann.SortTeam();
    std::vector<uint32_t> ids;
    for (size_t slot = 0; slot < std::size(sent); ++slot) ids.push_back(+ann.GetHeroDataByIndex(slot).id);
    // The mage, sent for the sixth slot, is not kept. The warrior of level 10 comes before the
    // archer of level 50, so the row they stand in decides, not the level.
    EXPECT_THAT(ids, ElementsAre(kWarrior, kArcher, 0, 0, 0, 0));
    EXPECT_EQ(ann.GetFriendFightValue(), 179u + 339u);
}

TEST_F(SocialTest, TheRequestFlagGoesWithTheLastRequest) {
    FriendManager& friends = *player().GetFriendManager();
    friends.AddFriendRequestion({1, "Ann", 1, 0});
    friends.AddFriendRequestion({2, "Bo", 1, 0});
    friends.setNewAddRequestionFlag(true);
    // Names are matched with regard to case.
    EXPECT_EQ(friends.FindFriendRequestionByName("ann"), nullptr);
    friends.DelFriendRequestion(1);
    EXPECT_TRUE(friends.getNewAddRequestionFlag());
    friends.DelFriendRequestion(2);
    EXPECT_FALSE(friends.getNewAddRequestionFlag());
}

}  // namespace
