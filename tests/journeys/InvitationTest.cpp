/*
 * Follows invitation codes from both sides: bare wire clients supply codes and use one up, while
 * the game client enters codes through its windows. The wire clients must act first, because the
 * player's tries need a friend's valid code and another that is already spent. Each try is then
 * checked by the text shown, and the number of entry requests at the server tells which tries left
 * the client.
 */
#include "Data/GetMSG.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {
enum HomeTag { kInvitation = 13932 };
// Tags belong to their own window: 11 and 12 mean something else in each of these enums.
enum WindowTag { kClose = 1, kEnter = 11, kMine = 12 };
enum EntryTag { kSend = 12, kFirstPrize = 836 };
enum MineTag { kCode = 11, kCopy = 12 };
// Ids of texts, turned into words by GetMSG.
enum Text : uint32_t { kAccepted = 11144, kEnteredBefore = 11146, kOwn = 11147, kWrongLength = 11148, kUsedUp = 11149 };

constexpr const char* kWindow = "InvitationCodeView";
constexpr const char* kEntry = "InputInvitationCodeView";
constexpr const char* kMineView = "CheckMyInvitationCodeView";
constexpr uint32_t kPrizeItem = 3000002;

class Invitations : public testing_support::InWorld {
protected:
    // The code of a role that another client plays.
    static std::string codeOf(testing_support::WireClient& client) {
        // The answer to ask lists the replies as category/protocol, so this makes sure the reply
        // read on the next line has come.
        EXPECT_EQ(client.ask(MSG_CG_CHAR_INVATIONCODECHECK_C2G{}), "8/20");
        return client.last<MSG_CG_CHAR_INVATIONCODECHECK_G2C>()->code.str();
    }

    // The entry stays open between tries, so the field is cleared before the next code is typed.
    void enterCode(std::string_view code) {
        tapField(kEntry);
        erase();
        type(code);
        tap(kEntry, kSend);
    }

    size_t entries() { return server().requests<MSG_CG_CHAR_INVATIONCODEINPUT_C2G>().size(); }
};

TEST_F(Invitations, ANewPlayerEntersAFriendsCodeOnceForThreePrizes) {
    newRole();
    enterWorld();
    testing_support::WireClient inviter(server());
    inviter.enter("inviter", "inviter1");
    const std::string friendsCode = codeOf(inviter);
    ASSERT_EQ(friendsCode.size(), 12U);

    // Five newcomers have used up another code already.
    testing_support::WireClient popular(server());
    popular.enter("popular", "popular1");
    const std::string usedUp = codeOf(popular);
    // Each guest is accepted, and together they exhaust the code, which the player is refused
    // later.
    for (int i = 0; i < 5; ++i) {
        testing_support::WireClient guest(server());
        guest.enter("guest" + std::to_string(i), "guest" + std::to_string(i) + "pw");
        EXPECT_EQ(guest.ask(MSG_CG_CHAR_INVATIONCODEINPUT_C2G{{}, usedUp}), "16/0 18/18 18/19 8/22") << "prizes first";
        EXPECT_TRUE(guest.last<MSG_CG_CHAR_INVATIONCODEINPUT_G2C>()->result == InvitationResult::Accepted);
    }

    // Taken after the guests' entries, so that the checks below count only the player's own.
    const size_t guests = entries();
    tap("HomePageView", kInvitation);
    wait(kWindow);
    run(1);
    shot("invitation-window");
    tap(kWindow, kMine);
    wait(kMineView);
    const std::string ownCode = text(kMineView, kCode);
    EXPECT_EQ(ownCode.size(), 12U);
    EXPECT_NE(ownCode, friendsCode);
    run(0.5F);
    shot("invitation-own-code");
    tap(kMineView, kCopy);
    // Asserted rather than expected, since the next line reads the first call.
    ASSERT_EQ(host().CallsTo("SetCopyTextContents").size(), 1U);
    EXPECT_EQ(std::get<std::string>(host().CallsTo("SetCopyTextContents").front().arguments.at(0)), ownCode);
    tap(kMineView, kClose);
    waitGone(kMineView);

    tap(kWindow, kEnter);
    wait(kEntry);
    // Eleven characters of twelve: the client refuses the code itself, so the count of requests
    // does not move.
    enterCode(friendsCode.substr(0, 11));
    EXPECT_TRUE(sees(GetMSG(kWrongLength)));
    EXPECT_EQ(entries(), guests);
    enterCode(usedUp);
    waitText(GetMSG(kUsedUp));
    enterCode(ownCode);
    waitText(GetMSG(kOwn));
    run(0.5F);
    shot("invitation-entry");

    const uint32_t before = Player::singleton()->GetItemManager()->GetItemNum(kPrizeItem);
    enterCode(friendsCode);
    waitText(GetMSG(kAccepted));
    wait("ChestRewardView");
    EXPECT_EQ(count("ChestRewardCellView"), 3U);
    // The prize must arrive in the client's bag and in the server's role alike, five more in each.
    EXPECT_EQ(Player::singleton()->GetItemManager()->GetItemNum(kPrizeItem), before + 5);
    EXPECT_EQ(role().owned(kPrizeItem), before + 5u);
    run(1);
    shot("invitation-accepted");
    tap("ChestRewardView", 162);
    waitGone("ChestRewardView");

    enterCode(friendsCode);
    waitText(GetMSG(kEnteredBefore));
    // Four tries reached the server: the used-up code, the player's own, and the friend's code
    // twice. The short one did not.
    EXPECT_EQ(entries(), guests + 4);
    EXPECT_TRUE(isShowing(kEntry)) << "the entry stays for another try";
}

}  // namespace
