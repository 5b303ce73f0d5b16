// Friends between the game's player and others: requests both ways, stamina gifts and removals.

#include "sandbox/features/Friends.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Social.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Player/PlayerInfoView.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {

// Tags are looked up inside a named view, so the same number may stand for something else in
// another view.
constexpr const char* kScreen = "SocialView";
enum HomeTag { kFriendsButton = 13813, kFriendsDot = 13814 };
enum ScreenTag {
    kListTab = 4190,
    kAddingTab = 4203,
    kGiftsTab = 4206,
    kClose = 4220,
    kFind = 4259,
    kRandom = 15685,
    kGiftsMark = 4207,
    kGiveAll = 4326,
    kCount = 4255,
    kLimit = 4256,
    kEmpty = 4238,
};
// What the two row buttons do depends on the row they stand in. On a friend's row kFirst opens a
// chat and kSecond removes; on a request kFirst agrees and kSecond refuses; on a gift row kFirst
// gives and kSecond takes.
enum RowTag { kName = 14, kShownId = 4236, kFirst = 4223, kSecond = 4229, kSentMark = 4377, kWaitingMark = 4374 };
enum CardTag { kCardName = 102, kCardOk = 103, kCardCancel = 104 };

using testing_support::WireClient;

// Fields of messages are unaligned; a copy can be compared.
template <class T>
T copyOf(T value) {
    // EXPECT_EQ takes its arguments by reference, and a packed field cannot be bound to one.
    // Passing by value reads the field first. The unary plus before small integer fields in these
    // tests does the same by promoting them.
    return value;
}

// Drives the friends' screen of the game and checks the server's side of the same friendship. The
// other players are WireClients, which speak to the server in messages: ask sends one and returns
// a text that holds the reply's key, hear takes in what somebody else caused, and last gives the
// newest message of a type. So hear has to come before last wherever that player did not ask.
class Friends : public testing_support::InWorld {
protected:
    // Works from the town, because the button stands on the home page. The extra half second lets
    // the game run on after the screen appears, before the caller taps in it.
    void openFriends() {
        tap("HomePageView", kFriendsButton);
        wait(kScreen);
        run(0.5F);
    }
    // Waits until the screen is gone, so that the home page can be used or checked straight
    // afterwards.
    void closeFriends() {
        tap(kScreen, kClose);
        waitGone(kScreen);
    }
    // A reference into the server's own state of that role, so a check made later sees what has
    // changed since.
    sandbox::Friendships& friendsOf(sandbox::Role& someone) { return someone.state<sandbox::Friendships>(); }
    // Counts both the name check and the request itself since the last clearRequests. Zero
    // therefore shows that the client turned a name down by itself, without even asking whether it
    // exists.
    size_t sent() {
        return server().requests<MSG_CG_SOCIAL_CHECKFRIEND_C2G>().size() +
               server().requests<MSG_CG_SOCIAL_REQUESTADD_C2G>().size();
    }
    // The last answer to a friend request, byte for byte as the server received it.
    std::vector<uint8_t> lastAnswerReceived() {
        // Searched from the back, since earlier answers stay in the list. Without any answer the
        // result is empty, and the caller's size check then stops the test before a byte is read.
        const auto& received = server().requests();
        const auto found = std::find_if(received.rbegin(), received.rend(), [](const auto& body) {
            return KeyOf(body) == MSG_CG_SOCIAL_RESPONDADD_C2G::kKey;
        });
        return found != received.rend() ? *found : std::vector<uint8_t>{};
    }
    void findByName(std::string_view name) {
        // The field is emptied before typing, or a name left from the search before would run into
        // the new one.
        tapField(kScreen);
        erase();
        type(name);
        tap(kScreen, kFind);
    }
};

// The steps build on each other. The second player is asked early and answers late, after the
// third has become a friend, so the game's list goes from 0 to 1 to 2. The two row answers then
// leave it at 2 and raise it to 3.
TEST_F(Friends, RequestsGoBothWaysByNameAndAgreementMakesBothFriends) {
    role().level = 10;
    enterWorld();
    WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");

    openFriends();
    // The page may be gone or merely covered. The button is looked up only if the page is showing,
    // as there may be no such widget otherwise.
    EXPECT_FALSE(isShowing("HomePageView") && widget("HomePageView", kFriendsButton).isShowing());
    EXPECT_EQ(text(kScreen, kCount), "0");
    EXPECT_EQ(text(kScreen, kLimit), "30");
    EXPECT_EQ(text(kScreen, kEmpty), GetMSG(10757));
    tap(kScreen, kAddingTab);
    waitText(GetMSG(10758));
    shot("friends-requests-empty");

    // Refused before anything is sent.
    server().clearRequests();
    // The player's own name, a name of nine letters and a rude word, each paired with the message
    // that must explain its refusal.
    const std::pair<std::string, uint32_t> refusals[] = {{role().name, 10774}, {"abcdefghi", 10262}, {"idiot", 10632}};
    for (const auto& [name, tip] : refusals) {
        SCOPED_TRACE(name);
        findByName(name);
        waitText(GetMSG(tip));
        EXPECT_EQ(sent(), 0u);
        run(3);
    }

    // A random player is offered on a card; the next within 2 s is refused.
    tap(kScreen, kRandom);
    wait("AddFriendView");
    EXPECT_NE(text("AddFriendView", kCardName), role().name);
    tap("AddFriendView", kCardCancel);
    waitGone("AddFriendView");
    // Follows directly on the card's closing; a longer run in between could use up the 2 s and let
    // the request through.
    tap(kScreen, kRandom);
    waitText(GetMSG(10831));
    // One request since the clearing above: the first tap's. The second was refused in the client.
    EXPECT_EQ(server().requests<MSG_CG_SOCIAL_RANDFRIEND_C2G>().size(), 1u);

    // Found by name, asked from the card.
    findByName(other.name);
    wait("AddFriendView");
    EXPECT_EQ(text("AddFriendView", kCardName), other.name);
    waitGone("FloatMsgView");
    run(0.5F);
    shot("friends-card");
    tap("AddFriendView", kCardOk);
    waitText(GetMSG(10771));
    // A request is kept with the player who was asked, under the asker's id, until it is answered.
    EXPECT_TRUE(friendsOf(other).askers.contains(role().id));
    second.hear();
    ASSERT_TRUE(second.last<MSG_CG_SOCIAL_REQUESTADD_G2C>());
    EXPECT_EQ(second.last<MSG_CG_SOCIAL_REQUESTADD_G2C>()->requesterName.str(), role().name);
    EXPECT_EQ(+second.last<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>()->requestsWaiting, 1);
    // The red point checked next stands on the home page, so this screen has to be out of the way.
    closeFriends();

    // A third player asks the game's: a tip with the name and the shown id, and the red point.
    WireClient third(server());
    sandbox::Role& asker = third.enter("third", "third01");
    EXPECT_THAT(third.ask(MSG_CG_SOCIAL_REQUESTADD_C2G{{}, role().name}), testing::HasSubstr("14/5"));
    EXPECT_EQ(copyOf(third.last<MSG_CG_SOCIAL_REQUESTADD_G2C>()->result), FriendRequestResult::Sent);
    waitText(FormatMSG(10773, asker.name, ShownRoleId(asker.id)));
    EXPECT_TRUE(widget("HomePageView", kFriendsDot).isShowing());
    shot("friends-asked");

    openFriends();
    tap(kScreen, kAddingTab);
    wait("FriendRequestCellView");
    EXPECT_EQ(text("FriendRequestCellView", kName), asker.name);
    EXPECT_EQ(text("FriendRequestCellView", kShownId), "ID:" + std::to_string(ShownRoleId(asker.id)));
    waitGone("FloatMsgView");  // the request's tip, from the town
    shot("friends-request-row");
    tap("FriendRequestCellView", kFirst);
    waitText(FormatMSG(10764, asker.name));
    EXPECT_EQ(text(kScreen, kCount), "1");
    EXPECT_EQ(text(kScreen, kLimit), "30");
    // Friendship is recorded on both roles, so it is checked from either side; one half alone
    // would leave a friend who does not know it.
    EXPECT_TRUE(sandbox::areFriends(role(), asker.id));
    EXPECT_TRUE(sandbox::areFriends(asker, role().id));
    third.hear();
    ASSERT_TRUE(third.last<MSG_CG_SOCIAL_RESPONDADD_G2C>());
    EXPECT_EQ(copyOf(third.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->result), FriendAnswerResult::Friends);
    EXPECT_EQ(third.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->name.str(), role().name);
    // The client's own list must have gained the new friend with name and head, without a fresh
    // login.
    EXPECT_EQ(Player::singleton()->FindFriendByID(asker.id)->GetName(), asker.name);
    EXPECT_EQ(Player::singleton()->FindFriendByID(asker.id)->GetHeadCode(), asker.head);

    // A friend already is refused without a request.
    run(3);
    server().clearRequests();
    findByName(asker.name);
    waitText(GetMSG(10762));
    EXPECT_EQ(sent(), 0u);

    // The second player answers the game's request: both lists grow.
    EXPECT_THAT(second.ask(MSG_CG_SOCIAL_RESPONDADD_C2G{{}, role().id, role().name, 0, 0, kFriendAnswerAgree}),
                testing::HasSubstr("14/8"));
    EXPECT_EQ(copyOf(second.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->result), FriendAnswerResult::Friends);
    waitText(FormatMSG(10764, other.name));
    EXPECT_EQ(Player::singleton()->GetFriendNum(), 2);
    tap(kScreen, kListTab);
    waitUntil("two rows", [&] { return count("SocialCellView") == 2; });
    waitGone("FloatMsgView");
    shot("friends-list");

    // A request row's answer: byte 36 of 14/7, as the server received it, is 0 to refuse and 1 to agree, and the
    // server reads it so.
    const struct {
        const char* account;
        const char* password;
        int button;
        uint8_t answerByte;
        FriendAnswerResult result;
    } answers[] = {{"fourth", "fourth1", kSecond, 0, FriendAnswerResult::Declined},
                   {"fifth", "fifth01", kFirst, 1, FriendAnswerResult::Friends}};
    // The same path for both buttons. The asker's request arrives while the screen is open, so the
    // row must appear without reopening it.
    for (const auto& [account, password, button, answerByte, result] : answers) {
        SCOPED_TRACE(account);
        const bool agreed = result == FriendAnswerResult::Friends;
        WireClient asking(server());
        sandbox::Role& asker = asking.enter(account, password);
        EXPECT_THAT(asking.ask(MSG_CG_SOCIAL_REQUESTADD_C2G{{}, role().name}), testing::HasSubstr("14/5"));
        // Taken before the tap: it is 2 in both rounds, and the checks below expect 2 again after
        // the refusal and 3 after the agreement.
        const int friendsBefore = Player::singleton()->GetFriendNum();
        tap(kScreen, kAddingTab);
        wait("FriendRequestCellView");
        EXPECT_EQ(text("FriendRequestCellView", kName), asker.name);
        tap("FriendRequestCellView", button);
        waitText(agreed ? FormatMSG(10764, asker.name) : GetMSG(10767));
        const std::vector<uint8_t> received = lastAnswerReceived();
        // Has to be an ASSERT: the next line reads index 36, the last of 37 bytes, and the helper
        // returns an empty vector if no answer came.
        ASSERT_EQ(received.size(), 37u);
        EXPECT_EQ(received[36], answerByte);
        EXPECT_EQ(sandbox::areFriends(role(), asker.id), agreed);
        EXPECT_EQ(sandbox::areFriends(asker, role().id), agreed);
        // Either answer uses the request up, on the server and, two lines on, in the client's
        // count of waiting requests.
        EXPECT_FALSE(friendsOf(role()).askers.contains(asker.id));
        EXPECT_EQ(Player::singleton()->GetFriendNum(), friendsBefore + (agreed ? 1 : 0));
        EXPECT_EQ(Player::singleton()->GetFriendRequestionNum(), 0);
        if (agreed) {
            asking.hear();
            ASSERT_TRUE(asking.last<MSG_CG_SOCIAL_RESPONDADD_G2C>());
            EXPECT_EQ(copyOf(asking.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->result), FriendAnswerResult::Friends);
        }
        waitGone("FloatMsgView");
    }
}

TEST_F(Friends, AGiftOfStaminaGoesOnceADayAndIsTakenOnce) {
    WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");
    befriend(role(), other);
    // Starts from none, so that the one gift taken below must read as exactly 1.
    role().value(eDAILYSTATE_TYPE::StaminaGiftsTaken) = 0;
    enterWorld();
    openFriends();
    tap(kScreen, kGiftsTab);
    wait("FriendSendExeCellView");
    EXPECT_FALSE(widget("FriendSendExeCellView", kSentMark).isShowing());
    EXPECT_FALSE(widget("FriendSendExeCellView", kWaitingMark).isShowing());

    tap("FriendSendExeCellView", kFirst);
    waitText(GetMSG(10776));
    EXPECT_TRUE(widget("FriendSendExeCellView", kSentMark).isShowing());
    second.hear();
    ASSERT_TRUE(second.last<MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C>());
    // The friend is told that stamina now waits, and the message after it carries the mark for
    // their own red point.
    EXPECT_NE(+second.last<MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C>()->info.staminaWaiting, 0u);
    EXPECT_EQ(+second.last<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>()->giftWaiting, 1);
    closeFriends();

    // The friend gives back: the red point lights.
    EXPECT_THAT(second.ask(MSG_CG_SOCIAL_SENDEXE_C2G{{}, role().id}), testing::HasSubstr("14/25"));
    waitUntil("the red point", [&] { return widget("HomePageView", kFriendsDot).isShowing(); });
    // Read after the gift has arrived and before it is taken, so the 2 added below can come only
    // from the taking.
    const uint32_t stamina = Player::singleton()->GetRoleExecution();
    openFriends();
    tap(kScreen, kGiftsTab);
    wait("FriendSendExeCellView");
    EXPECT_TRUE(widget("FriendSendExeCellView", kWaitingMark).isShowing());
    // Giving and taking are separate: this player has given today, so that button is dim, while
    // the friend's gift can still be taken. A widget of another kind would make the cast throw and
    // fail the test.
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FriendSendExeCellView", kFirst)).isBright()) << "given already today";
    EXPECT_TRUE(dynamic_cast<Widget&>(widget("FriendSendExeCellView", kSecond)).isBright());
    waitGone("FloatMsgView");  // the earlier gift's tip
    shot("friends-gifts");
    tap("FriendSendExeCellView", kSecond);
    waitText(FormatMSG(10778, 2));
    EXPECT_FALSE(widget("FriendSendExeCellView", kWaitingMark).isShowing());
    EXPECT_EQ(Player::singleton()->GetRoleExecution(), stamina + 2);
    EXPECT_EQ(Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::StaminaGiftsTaken), 1);
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::StaminaGiftsTaken), 1);
    EXPECT_EQ(role().stamina, Player::singleton()->GetRoleExecution());

    // A reply about someone who is no friend changes no row.
    server().push(MSG_CG_SOCIAL_GETEXE_G2C{.friendId = other.id + 1, .amount = 2});
    server().push(MSG_CG_SOCIAL_SENDEXE_G2C{.friendId = other.id + 1, .amount = 2});
    run(0.5F);
    EXPECT_FALSE(widget("FriendSendExeCellView", kWaitingMark).isShowing());
    EXPECT_EQ(Player::singleton()->GetFriendNum(), 1);

    run(3);
    // Both buttons still react to a tap when there is nothing left to do, and each names its own
    // reason.
    tap("FriendSendExeCellView", kSecond);
    waitText(GetMSG(10779));
    run(3);
    tap("FriendSendExeCellView", kFirst);
    waitText(GetMSG(10777));
}

// The daily gift task stands far down the veteran's list; its way there ends on the gifts, where a gift counts for it.
TEST_F(Friends, TheGiftTaskLeadsToTheGiftsWhereAGiftCountsForIt) {
    constexpr int kGoto = 260;
    constexpr uint16_t kGiftTask = 33001;
    WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");
    befriend(role(), other);
    enterWorld();
    // The menu entries stand on the right bar, so it is brought out first, but only if it is not
    // out already.
    if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
    tap("TitleUILayer", TitleUILayer::kDailyTasks);
    wait("TaskView");
    run(0.5F);
    tap("TaskBar", kGoto, taskInSight("Friendly Gifts"));
    wait(kScreen);
    EXPECT_FALSE(isShowing("TaskView"));
    // No tab has been tapped here: the task's button must open the screen on the gifts by itself.
    EXPECT_TRUE(widget(kScreen, kGiftsMark).isShowing());
    wait("FriendSendExeCellView");
    tap("FriendSendExeCellView", kFirst);
    waitText(GetMSG(10776));
    const Mission* task = Player::singleton()->GetMisssionManager()->FindMission(kGiftTask);
    ASSERT_NE(task, nullptr);
    // The single gift above has to show as a progress of 1 in the client's copy of the task.
    EXPECT_EQ(task->GetTargetRecentStatus(), 1U);
}

TEST_F(Friends, ARemovalDropsTheRowOnBothSides) {
    WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");
    WireClient third(server());
    sandbox::Role& stayer = third.enter("third", "third01");
    befriend(role(), other);
    befriend(role(), stayer);
    enterWorld();
    openFriends();
    waitUntil("two rows", [&] { return count("SocialCellView") == 2; });

    // The other side ends it while the list is open: just that row goes.
    EXPECT_THAT(second.ask(MSG_CG_SOCIAL_DEL_C2G{{}, role().id}), testing::HasSubstr("14/12"));
    waitUntil("one row", [&] { return count("SocialCellView") == 1; });
    EXPECT_EQ(text("SocialCellView", kName), stayer.name);
    EXPECT_EQ(text(kScreen, kCount), "1");
    EXPECT_FALSE(sandbox::areFriends(role(), other.id));

    // The game's player removes the last one, after a question that names it.
    tap("SocialCellView", kSecond);
    waitText(FormatMSG(10760, stayer.name, ShownRoleId(stayer.id)));
    run(0.5F);  // the question's opening, to its end
    shot("friends-remove");
    // Confirms the question; the tap on the row's button has only opened it.
    tapText(GetMSG(10021));
    waitUntil("no rows", [&] { return count("SocialCellView") == 0; });
    EXPECT_EQ(text(kScreen, kEmpty), GetMSG(10757));
    EXPECT_FALSE(sandbox::areFriends(stayer, role().id));
    third.hear();
    ASSERT_TRUE(third.last<MSG_CG_SOCIAL_DEL_G2C>());
    // The removed side asked for nothing, so its message carries a result of its own that tells it
    // who ended the friendship.
    EXPECT_EQ(copyOf(third.last<MSG_CG_SOCIAL_DEL_G2C>()->result), FriendDelResult::RemovedByOther);

    tap(kScreen, kGiftsTab);
    // With the last friend gone there is nobody to give to: the client says so and sends nothing.
    tap(kScreen, kGiveAll);
    waitText(GetMSG(10926));
    EXPECT_TRUE(server().requests<MSG_CG_SOCIAL_SENDALLEXE_C2G>().empty());
    closeFriends();
}

TEST_F(Friends, AFriendsChatButtonOpensAPrivateChatToThatFriend) {
    WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");
    befriend(role(), other);
    enterWorld();
    openFriends();
    waitUntil("a row", [&] { return count("SocialCellView") == 1; });
    // On a friend's row the first button is the chat, which takes the place of the friends'
    // screen.
    tap("SocialCellView", kFirst);
    wait("ChatMsgView");
    EXPECT_FALSE(isShowing(kScreen));
    EXPECT_TRUE(sees(other.name)) << "the receiver's name stands in its field";
    shot("friend-private-chat");
}

}  // namespace
