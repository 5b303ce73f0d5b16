// The chat between the game's player and a second one on a wire client: the world channel, private lines, the
// menu on another player's line, the ticker on the town.

#include "Model/Protocol/Chat.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Model/Chat/ChatMsgManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Social.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Framework/GuiMgr.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

enum HomeTag { kChatButton = 19, kChatMarker = 191 };
enum ChatTag { kChooser = 18, kPrivateButton = 13, kSend = 14, kClose = 16, kPicker = 633 };
enum RowTag { kName = 1, kText = 2, kChannel = 3 };
enum MenuTag { kMenuPrivate = 9001, kMenuAddFriend = 9002 };
enum Text : uint32_t {
    kEmptyText = 10490,
    kChatRefused = 11003,
    kWorldLevel = 10732,
    kTooFast = 10754,
    kNoReceiver = 10558,
    kAlreadyFriends = 10762
};

constexpr Color3 kOwnName{81, 243, 25};
constexpr Color3 kOtherName{255, 120, 0};
constexpr Color3 kLinkText{255, 0, 0};
constexpr const char* kChat = "ChatMsgView";
constexpr const char* kRow = "ChatMsgCellView";

class Chatting : public testing_support::InWorld {
protected:
    // The second player, on the world channel from level 20.
    sandbox::Role& enterSecond(testing_support::WireClient& second, const std::string& name = "second") {
        server().prepareRole(name, name + "1").level = 20;
        return second.enter(name, name + "1");
    }

    void say(testing_support::WireClient& speaker, eCHATMSG_TYPE channel, const std::string& text,
             eCHATMSG_LINK_TYPE link = eCHATMSG_LINK_TYPE::None, uint32_t linkId = 0) {
        speaker.ask(MSG_CG_MSG_CHAT_C2G{.chatType = static_cast<uint32_t>(channel),
                                        .text = text,
                                        .linkType = static_cast<uint32_t>(link),
                                        .linkId = linkId});
    }

    void openChat() {
        tap("HomePageView", kChatButton);
        wait(kChat);
    }

    void write(const std::string& text, size_t field = 0) {
        tapField(kChat, field);
        erase();
        type(text);
    }

    // The row that shows this text, once it has been filled; rows fill one a frame.
    size_t rowOf(const std::string& said) {
        std::optional<size_t> found;
        waitUntil("a row saying " + said, [&] {
            for (size_t nth = 0; nth < count(kRow); ++nth) {
                if (text(kRow, kText, nth) == said) found = nth;
            }
            return found.has_value();
        });
        return *found;
    }

    std::vector<std::string> chatHeard(testing_support::WireClient& listener) {
        listener.hear();
        std::vector<std::string> lines;
        for (const auto& line : listener.all<MSG_CG_MSG_CHAT_RECEIVE_G2C>()) lines.push_back(line->text.str());
        return lines;
    }
};

TEST_F(Chatting, AWorldLineReachesEveryPlayerMaskedAndOneWithTheChatClosedShowsOnTheTown) {
    enterWorld();
    testing_support::WireClient second(server());
    const sandbox::Role& other = enterSecond(second);
    openChat();
    shot("chat-world");

    write("hello idiot");
    tap(kChat, kSend);
    const auto heard = chatHeard(second);
    ASSERT_EQ(heard, std::vector<std::string>{"hello *****"});
    EXPECT_EQ(+second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>()->senderId, role().id);
    EXPECT_EQ(second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>()->senderName.str(), role().name);
    const size_t own = rowOf("hello *****");
    EXPECT_EQ(widget(kRow, kName, own).getColor(), kOwnName);
    EXPECT_EQ(text(kRow, kChannel, own), "[World]");

    // Within two seconds of the last: refused, and the two seconds do not start again.
    run(1);
    write("again");
    tap(kChat, kSend);
    EXPECT_TRUE(sees(GetMSG(kTooFast)));
    run(1.1F);
    tap(kChat, kSend);
    EXPECT_EQ(chatHeard(second), std::vector<std::string>{"again"});
    EXPECT_EQ(server().requests<MSG_CG_MSG_CHAT_C2G>().size(), 2U);

    // A send refused for an empty text starts the two seconds again.
    run(2.1F);
    waitGone("FloatMsgView");
    tap(kChat, kSend);
    EXPECT_TRUE(isShowing("FloatMsgView") && sees(GetMSG(kEmptyText)));
    write("too soon");
    tap(kChat, kSend);
    EXPECT_TRUE(sees(GetMSG(kTooFast)));
    EXPECT_EQ(server().requests<MSG_CG_MSG_CHAT_C2G>().size(), 2U);
    waitGone("FloatMsgView");

    // The open chat shows the other's line, in the other's colour.
    say(second, eCHATMSG_TYPE::World, "hi there");
    const size_t others = rowOf("hi there");
    EXPECT_EQ(widget(kRow, kName, others).getColor(), kOtherName);
    EXPECT_EQ(text(kRow, kName, others), other.name + ":");
    shot("chat-lines");
    EXPECT_FALSE(widget("HomePageView", kChatMarker).isVisible());

    // With the chat closed, the town marks the line and shows it in its ticker for three seconds.
    tap(kChat, kClose);
    waitGone(kChat);
    say(second, eCHATMSG_TYPE::World, "anyone home?");
    wait("MicroChatTips");
    EXPECT_TRUE(widget("HomePageView", kChatMarker).isVisible());
    EXPECT_EQ(text("MicroChatTips", 2), "anyone home?");
    shot("chat-ticker");
    run(2.5F);
    say(second, eCHATMSG_TYPE::World, "still here");
    waitUntil("the newest line", [&] { return text("MicroChatTips", 2) == "still here"; });
    run(2.5F);
    EXPECT_TRUE(isShowing("MicroChatTips")) << "a new line keeps it up for three seconds more";
    run(0.6F);
    EXPECT_FALSE(isShowing("MicroChatTips"));

    openChat();
    EXPECT_FALSE(widget("HomePageView", kChatMarker).isVisible());
}

TEST_F(Chatting, APrivateLineFromTheMenuReachesOnlyTheTwoAndAReplayLinkPlaysItsReplay) {
    enterWorld();
    testing_support::WireClient second(server());
    testing_support::WireClient third(server());
    const sandbox::Role& other = enterSecond(second);
    enterSecond(third, "third");
    say(second, eCHATMSG_TYPE::World, "talk to me");
    say(second, eCHATMSG_TYPE::World, "watch this", eCHATMSG_LINK_TYPE::Replay, 77);
    third.hear();
    openChat();

    // The menu on the other's line: a private line to its sender.
    tapInstance(kRow, rowOf("talk to me"));
    EXPECT_TRUE(GuiMgr::Find<ChatMsgView>()->IsMenuOpen());
    shot("chat-menu");
    tap(kChat, kMenuPrivate);
    EXPECT_EQ(GuiMgr::Find<ChatMsgView>()->GetChannel(), eCHATMSG_TYPE::Private);
    EXPECT_EQ(GuiMgr::Find<ChatMsgView>()->getNameEditBox()->getText(), other.name);
    write("just us", 1);
    tap(kChat, kSend);
    EXPECT_EQ(chatHeard(second), std::vector<std::string>{"just us"});
    EXPECT_EQ(+second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>()->chatType, uint32_t(eCHATMSG_TYPE::Private));
    EXPECT_EQ(+server().requests<MSG_CG_MSG_CHAT_C2G>().back().targetId, other.id);
    EXPECT_EQ(chatHeard(third), std::vector<std::string>{});
    EXPECT_EQ(text(kRow, kName, rowOf("just us")), role().name + " (you):");
    shot("chat-private");

    // A typed name that nobody online has.
    run(2.1F);
    tapField(kChat, 0);
    erase();
    type("Nobody");
    write("hello?", 1);
    tap(kChat, kSend);
    waitText(GetMSG(kNoReceiver));

    // The replay link, on the world tab: red, and touching it asks for the replay.
    tap(kChat, kChooser);
    tap(kChat, 11);
    const size_t link = rowOf("watch this");
    EXPECT_EQ(widget(kRow, kText, link).getColor(), kLinkText);
    tap(kRow, kText, link);
    ASSERT_EQ(server().requests<MSG_CG_ARENA_REQUEST_PKDATA_C2G>().size(), 1U);
    EXPECT_FALSE(GuiMgr::Find<ChatMsgView>()->IsMenuOpen()) << "a touch on the link opens no menu";
}

TEST_F(Chatting, TheMenuKeepsItsSenderWhenTheLineIsGoneAndAFriendIsNotAskedAgain) {
    enterWorld();
    testing_support::WireClient second(server());
    const sandbox::Role& other = enterSecond(second);
    say(second, eCHATMSG_TYPE::World, "first line");
    openChat();
    tapInstance(kRow, rowOf("first line"));
    // Thirty more lines push the touched one out of the world list's first rows and every channel's list.
    for (int line = 0; line < 30; ++line) say(second, eCHATMSG_TYPE::World, "line " + std::to_string(line));
    run(0.5F);
    tap(kChat, kMenuAddFriend);
    ASSERT_EQ(server().requests<MSG_CG_SOCIAL_REQUESTADD_C2G>().size(), 1U);
    EXPECT_EQ(server().requests<MSG_CG_SOCIAL_REQUESTADD_C2G>()[0].name.str(), other.name);

    // A friend already: a tip, and no request.
    _tagCLIENT_FRIENDID_INFO_PACKET buddy{.roleId = other.id, .name = other.name, .level = other.level};
    Player::singleton()->GetFriendManager()->AddFriend(make<Friend>(buddy));
    tapInstance(kRow, rowOf("line 29"));
    tap(kChat, kMenuAddFriend);
    EXPECT_TRUE(sees(GetMSG(kAlreadyFriends)));
    EXPECT_EQ(server().requests<MSG_CG_SOCIAL_REQUESTADD_C2G>().size(), 1U);

    // The friend picker fills the receiver of a private line.
    tap(kChat, kChooser);
    tap(kChat, kPrivateButton);
    tap(kChat, kPicker);
    wait("ChatMsgFriendView");
    waitGone("FloatMsgView");  // the refused friend request's tip
    shot("chat-friend-picker");
    tapInstance("ChatMsgFriendCellView");
    waitGone("ChatMsgFriendView");
    EXPECT_EQ(GuiMgr::Find<ChatMsgView>()->getRoleId(), other.id);
    EXPECT_EQ(GuiMgr::Find<ChatMsgView>()->getNameEditBox()->getText(), other.name);
}

TEST_F(Chatting, BelowLevelTenTheWorldRefusesButAPrivateLineGoes) {
    role().level = 9;
    enterWorld();
    testing_support::WireClient second(server());
    const sandbox::Role& other = enterSecond(second);
    openChat();
    write("can anyone hear me");
    tap(kChat, kSend);
    EXPECT_TRUE(sees(FormatMSG(kWorldLevel, 10)));
    EXPECT_TRUE(server().requests<MSG_CG_MSG_CHAT_C2G>().empty());

    tap(kChat, kChooser);
    tap(kChat, kPrivateButton);
    tapField(kChat, 0);
    type(other.name);
    write("psst", 1);
    tap(kChat, kSend);
    EXPECT_EQ(chatHeard(second), std::vector<std::string>{"psst"});

    // The server may stop a player's chat.
    role().value(eOTHERSTATE_TYPE::ChatRefused) = 1;
    role().sync();
    waitUntil("the refusal", [] { return Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::ChatRefused) == 1; });
    run(2.1F);
    write("psst again", 1);
    tap(kChat, kSend);
    EXPECT_TRUE(sees(GetMSG(kChatRefused)));
    EXPECT_EQ(server().requests<MSG_CG_MSG_CHAT_C2G>().size(), 1U);

    // Nor can such a player open the faction channel.
    tap(kChat, kChooser);
    tap(kChat, 12);
    EXPECT_TRUE(sees(FormatMSG(10184, 17)));
}

TEST_F(Chatting, ALongWorldListFillsTheRowsInViewAtOnceAndAnEmptyOneStartsAtTheTop) {
    enterWorld();
    openChat();
    const TableView& empty = *GuiMgr::Find<ChatMsgView>()->GetTable();
    EXPECT_EQ(empty.getCellCount(), 0);
    tap(kChat, kClose);
    waitGone(kChat);

    // Thousands of lines, every one of them in the world list.
    MSG_CG_MSG_CHAT_RECEIVE_G2C line{.senderId = 5, .senderName = "Crowd", .chatSubType = 2};
    for (int said = 0; said < 3000; ++said) {
        line.text = "line " + std::to_string(said);
        server().push(line);
        if (said % 100 == 99) run(0.1F);  // as a busy server sends them, not all in one breath
    }
    const auto& world = Player::singleton()->GetChatMsgManager()->GetMsgVecByType(eCHATMSG_TYPE::All);
    waitUntil("every line", [&] { return !world.empty() && world.back().GetContent() == "line 2999"; });
    openChat();
    // One row a frame, from the first in view: the newest are there within a few frames.
    for (int frame = 0; frame < 8; ++frame) step();
    EXPECT_EQ(text(kRow, kText, rowOf("line 2999")), "line 2999");
    const ChatMsgView& chat = *GuiMgr::Find<ChatMsgView>();
    EXPECT_GE(chat.GetFillCursor(), 2995U);

    // A new line reloads the table: its rows are filled again from the first in view, not from the top of the list.
    line.text = "one more";
    server().push(line);
    for (int frame = 0; frame < 12; ++frame) step();
    EXPECT_EQ(text(kRow, kText, rowOf("one more")), "one more");
}

TEST_F(Chatting, TheWorldsSeededRolesSayThingsNowAndThen) {
    server().settings().liveWorld = true;
    enterWorld();
    const auto& world = Player::singleton()->GetChatMsgManager()->GetMsgVecByType(eCHATMSG_TYPE::All);
    waitUntil(
        "a seeded role to speak", [&] { return !world.empty(); }, 5 * 60);
    const sandbox::Role* speaker = server().world().findRole(world.front().getRoleIDSender());
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->isPopulation());
    EXPECT_TRUE(speaker->seemsOnline());
    EXPECT_EQ(world.front().GetRoleName(), speaker->name);
    EXPECT_EQ(world.front().getMainType(), eCHATMSG_TYPE::World);
}

TEST_F(Chatting, ASeededMemberOfThePlayersGuildSpeaksToTheGuild) {
    server().settings().liveWorld = true;
    sandbox::World& world = server().world();
    const std::vector<sandbox::Role*> others = world.population();
    sandbox::Role* mate =
        *std::ranges::find_if(others, [&](auto* other) { return !sandbox::factionOf(world, other->id); });
    mate->shownOnline = true;
    mate->level = 30;
    sandbox::FactionState& guild = sandbox::factions(world).byId[900];
    guild.id = 900;
    guild.members = {{.roleId = role().id}, {.roleId = mate->id}};
    enterWorld();
    const auto& heard = Player::singleton()->GetChatMsgManager()->GetMsgVecByType(eCHATMSG_TYPE::Faction);
    waitUntil(
        "the guild's seeded member to speak", [&] { return !heard.empty(); }, 15 * 60);
    EXPECT_EQ(heard.front().getRoleIDSender(), mate->id);
    EXPECT_EQ(heard.front().GetRoleName(), mate->name);
    EXPECT_EQ(heard.front().getMainType(), eCHATMSG_TYPE::Faction);
}

TEST_F(Chatting, AFactionLineReachesOnlyTheGuildsMembersOnline) {
    enterWorld();
    testing_support::WireClient second(server());
    testing_support::WireClient outsider(server());
    const sandbox::Role& member = enterSecond(second);
    enterSecond(outsider, "outsider");
    sandbox::FactionState& guild = sandbox::factions(server().world()).byId[900];
    guild.id = 900;
    guild.members = {{.roleId = role().id}, {.roleId = member.id}};

    say(second, eCHATMSG_TYPE::Faction, "to the guild");
    ASSERT_TRUE(second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>());
    EXPECT_EQ(second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>()->text.str(), "to the guild");
    EXPECT_TRUE(chatHeard(outsider).empty());

    say(outsider, eCHATMSG_TYPE::Faction, "nobody hears this");
    EXPECT_TRUE(outsider.all<MSG_CG_MSG_CHAT_RECEIVE_G2C>().empty());
    EXPECT_TRUE(outsider.last<MSG_CG_MSG_CHAT_RECEIVEERROR_G2C>()) << "no guild to say it to";
}

}  // namespace
