// The mail box from the town: a new role's mails, taking and reading them, a full bag, and a recharge's receipt.

#include "Model/Protocol/Mail.h"
#include "Data/GetMSG.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Mail/MailView.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/TimeLostView.h"
#include "sandbox/features/Mail.h"
#include "tests/support/InWorld.h"

namespace {

// A tag counts only within its own view, so kRecharge here and kReadMark in a row can both be 16.
enum HomeTag { kMailBuilding = 133, kMailTip = 181, kRecharge = 16 };
enum RowTag { kTitle = 12, kSender = 13, kNewMark = 15, kReadMark = 16 };
enum OpenTag { kOpenTitle = 1111, kAction = 113, kCaption = 114 };
enum PackageTag { kTouch = 10 };

constexpr const char* kList = "MailView";
constexpr const char* kRow = "MailCellView";
constexpr const char* kOpen = "MailOpenView";
constexpr size_t kRowsInView = 4;
constexpr uint32_t kHoneyDrop = ItemId::kSmallExpItem;

// The tests compare the mail box in three places: the rows on screen, the client's mail manager
// and the sandbox's Mailbox. Row numbers hold only for the moment, because a mail that is read or
// taken moves or leaves.
class Mailing : public testing_support::InWorld {
protected:
    void openMail() {
        tap("HomePageView", kMailBuilding);
        wait(kList);
        // The list makes row views only for what fits: 3 mails give 3 rows, while 10 would give 4.
        // Reaching that number is the sign that the list is filled, and titles() likewise sees no
        // more than these rows.
        waitUntil("the rows", [&] {
            return count(kRow) == std::min<size_t>(GuiMgr::Find<MailView>()->GetShownMails().size(), kRowsInView);
        });
    }

    std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (size_t nth = 0; nth < count(kRow); ++nth) shown.push_back(text(kRow, kTitle, nth));
        return shown;
    }

    // Presses the button of the mail in this row and returns only when the pop-up has closed and
    // the client no longer waits for the server, so a caller can check both sides straight away.
    // It suits only mails whose button closes the pop-up.
    void act(size_t row) {
        tapInstance(kRow, row);
        wait(kOpen);
        tap(kOpen, kAction);
        waitGone(kOpen);
        waitUntil("the server's answer", [] { return !TimeLostView::IsWaiting(); });
    }

    std::vector<uint32_t> mailsOnServer() {
        std::vector<uint32_t> ids;
        for (const auto& [id, mail] : role().state<sandbox::Mailbox>().mails) ids.push_back(id);
        return ids;
    }
    std::vector<uint32_t> mailsInClient() {
        std::vector<uint32_t> ids;
        for (const Mail* mail : Player::singleton()->GetMailManager()->InitDate()) ids.push_back(mail->GetMailID());
        // The client keeps its mails in an order of its own; sorting by id makes them comparable
        // with mailsOnServer, which gives the ids as its container walks them.
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(Mailing, ANewRoleTakesItsWelcomeMailAndReadsItsNotices) {
    sandbox::Role& newcomer = newRole();
    // Noted before entering, as the reward is checked as a difference of 20000 on the client and
    // on the server.
    const uint32_t silver = newcomer.silver;
    enterWorld();
    EXPECT_TRUE(widget("HomePageView", kMailTip).isVisible());
    openMail();
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"Welcome to Melquin!", "Friends help each other", "The world chat is open"}));
    EXPECT_EQ(text(kRow, kSender, 0), "The Melquin team");
    EXPECT_EQ(text(kRow, kSender, 1), "System");
    EXPECT_TRUE(widget(kRow, kNewMark, 1).isVisible());
    shot("mail-list");

    tapInstance(kRow, 0);
    wait(kOpen);
    EXPECT_EQ(text(kOpen, kCaption), GetMSG(10185));
    shot("mail-welcome");
    tap(kOpen, kAction);
    waitGone(kOpen);
    // A mail with a reward leaves the list once it is taken, so 3 rows become 2, while the notices
    // stay and are only marked as read.
    waitUntil("the mail to go", [&] { return count(kRow) == 2; });
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_EQ(Player::singleton()->GetSilverCoin(), silver + 20000);
    EXPECT_EQ(newcomer.silver, silver + 20000);
    EXPECT_EQ(newcomer.owned(kHoneyDrop), 5U);

    // A notice read moves below the other, with its read mark; the last one read puts the town's mark out.
    act(0);
    waitUntil("the read mark", [&] { return widget(kRow, kReadMark, 1).isVisible(); });
    EXPECT_EQ(titles(), (std::vector<std::string>{"The world chat is open", "Friends help each other"}));
    EXPECT_FALSE(widget(kRow, kNewMark, 1).isVisible());
    shot("mail-read");
    // Row 0 now holds the other notice, which moved up when the first one was read.
    act(0);
    tap(kList, 1);
    waitGone(kList);
    waitUntil("the town's mark to go", [&] { return !widget("HomePageView", kMailTip).isVisible(); });
    EXPECT_EQ(Player::singleton()->GetMailManager()->CountType2MailNumber(), 2U);
    EXPECT_EQ(mailsInClient(), mailsOnServer());
    for (const auto& [id, mail] : role().state<sandbox::Mailbox>().mails) EXPECT_EQ(mail.flag, MailFlag::Read);
}

TEST_F(Mailing, AFullBagKeepsTheMailAndTellsWhy) {
    // The stack stands at 65535, the largest 16-bit count, so the welcome mail's honey drops find
    // no room. The refusal must change nothing: the count stays, and all three mails remain on
    // both sides.
    newRole().bag[kHoneyDrop] = UINT16_MAX;
    enterWorld();
    openMail();
    act(0);
    EXPECT_TRUE(sees("Your bag is full."));
    EXPECT_EQ(titles().front(), "Welcome to Melquin!");
    EXPECT_EQ(role().owned(kHoneyDrop), UINT16_MAX);
    EXPECT_EQ(mailsInClient(), mailsOnServer());
    EXPECT_EQ(mailsOnServer().size(), 3U);
}

TEST_F(Mailing, ARechargeBringsAReceiptAndAnOpenListShowsThePushedOne) {
    // Only bit 1 is set, in both values: that product counts as bought and its first-recharge mail
    // as sent. Paying for it in the store therefore brings the plain receipt, while the product
    // recharged at the end has no bit yet and brings the first-recharge mail.
    role().value(eOTHERSTATE_TYPE::RechargeProductsBought) = 0b10;
    role().state<sandbox::Mailbox>().firstRechargesMailed = 0b10;
    role().state<sandbox::Mailbox>().mails.clear();
    enterWorld();
    // Counted after entering, so that whatever entry itself puts in the box belongs to the
    // starting number.
    const size_t before = mailsOnServer().size();

    // Paid in the store; the receipt comes on the world's next second.
    tap("HomePageView", kRecharge);
    wait("VipView");
    tap("StoreGoodsView", kTouch, 1);  // 6480 diamonds, its first-time bonus taken long ago
    waitUntil("the receipt", [&] { return mailsInClient().size() == before + 1; });
    GuiMgr::Close<VipView>();
    waitGone("VipView");
    openMail();
    EXPECT_EQ(titles().front(), "Recharge received");
    EXPECT_EQ(text(kRow, kSender, 0), "The treasury");
    tapInstance(kRow, 0);
    wait(kOpen);
    EXPECT_TRUE(sees("Your recharge of 6480 diamonds has arrived."));
    waitGone("FloatMsgView");
    shot("mail-receipt");
    tap(kOpen, 1);
    waitGone(kOpen);

    // A product's first recharge, paid elsewhere while the list is open.
    role().emit(sandbox::Done{sandbox::Deed::Recharged, 1, 4});
    // The open list must take in the pushed mail by itself, without being opened again; the 2 are
    // the store's receipt and this one.
    waitUntil("the pushed receipt", [&] { return GuiMgr::Find<MailView>()->GetShownMails().size() == before + 2; });
    EXPECT_EQ(titles().front(), "First recharge received");
    EXPECT_EQ(mailsInClient(), mailsOnServer());
}

TEST_F(Mailing, APushedDeletionTakesExactlyItsRowAndClosesAPopUpOfThatMail) {
    newRole();
    enterWorld();
    openMail();
    // A copy, because the view's own list shrinks with each deletion while the test still needs
    // the old ids.
    const std::vector<uint32_t> shown = GuiMgr::Find<MailView>()->GetShownMails();
    ASSERT_EQ(shown.size(), 3U);

    // The notice in the middle is read, then the last one goes.
    tapInstance(kRow, 1);
    wait(kOpen);
    // Erases the mail in the sandbox and then tells the client. The push alone would leave the
    // mail in the Mailbox, and the two sides would differ in the last check.
    const auto drop = [&](uint32_t id) {
        role().state<sandbox::Mailbox>().mails.erase(id);
        server().push(MSG_CG_MAIL_G2C{.operation = eMAIL_OPERATION::Delete, .mail = {.id = id}});
    };
    drop(shown[2]);
    waitUntil("the row to go", [&] { return GuiMgr::Find<MailView>()->GetShownMails().size() == 2; });
    EXPECT_EQ(GuiMgr::Find<MailView>()->GetShownMails(), (std::vector<uint32_t>{shown[0], shown[1]}));
    // The open mail is at row 1, ahead of the row that went, so its index stays; once its own mail
    // goes, the index becomes -1.
    EXPECT_EQ(GuiMgr::Find<MailView>()->getCellIndex(), 1);
    EXPECT_TRUE(isShowing(kOpen)) << "another mail's deletion leaves the pop-up";

    // Its own mail goes: so does the pop-up, and its button cannot act on it.
    drop(shown[1]);
    waitGone(kOpen);
    EXPECT_EQ(GuiMgr::Find<MailView>()->GetShownMails(), std::vector<uint32_t>{shown[0]});
    EXPECT_EQ(GuiMgr::Find<MailView>()->getCellIndex(), -1);
    EXPECT_TRUE(server().requests<MSG_CG_MAIL_CHANGE_STATUS_C2G>().empty());
    EXPECT_EQ(mailsInClient(), mailsOnServer());
}

}  // namespace
