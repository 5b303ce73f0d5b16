/*
 * Plays the monthly sign-in calendar and checks its days, rewards and marks against the sandbox's
 * role and the reward table. A test sets the count of signed days and the sign state, opens the
 * calendar from the home page, waits until the days are built and then taps them. Days are
 * numbered from 1 in the reward table but from 0 as widgets, so day 2 is widget 1. The later tests
 * skip touch in places and set the client's values, push server messages or open the pop-up
 * directly.
 */
#include "Model/Protocol/Sign.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Pay.h"
#include "Model/Protocol/Store.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignSuccessView.h"
#include "View/Sign/SignView.h"
#include "View/Widgets/Rewards.h"
#include "tests/support/InWorld.h"

namespace {
enum HomeTag { kSignIn = 15, kSignTip = 151 };
enum CalendarTag { kClose = 1, kSignedDays = 12 };
enum DayTag { kDayBackground = 1, kIcon = 2, kCover = 5, kStatePicture = 11 };
enum PopTag { kFirstText = 11, kPopClose = 13 };
enum VipTag { kVipClose = 1, kVipLevel = 13, kPackageTouch = 10 };

constexpr const char* kCalendar = "SignView";
constexpr const char* kDay = "SignItemView";
constexpr const char* kReward = "SignSuccessView";

// Counts the node itself and everything below it, so days are found at whatever depth the calendar
// nests them.
size_t CountDays(const Node& node) {
    size_t days = dynamic_cast<const SignItemView*>(&node) ? 1 : 0;
    for (const Ref<Node>& child : node.getChildren()) days += CountDays(*child);
    return days;
}

class Signing : public testing_support::InWorld {
protected:
    // Scrolled out of sight or not, every day of the calendar.
    static size_t builtDays() {
        const SignView* calendar = GuiMgr::Find<SignView>();
        return calendar ? CountDays(*calendar) : 0;
    }
    // Needs an open calendar, whereas builtDays answers 0 without one.
    static size_t monthDays() { return GuiMgr::Find<SignView>()->GetMonthDays(); }

    void openCalendar() {
        tap("HomePageView", kSignIn);
        wait(kCalendar);
        // Both conditions are needed: before the month is known both counts are 0, and equality
        // alone would end the wait at once.
        waitUntil("the month's days", [&] { return monthDays() != 0 && builtDays() == monthDays(); });
    }

    const _tagRES_SIGN_REWARD& rewardOfDay(uint32_t day) {
        const uint32_t month = GuiMgr::Find<SignView>()->GetMonth();
        // The table's key joins month and day: day 2 of March is 3 * 1000 + 2 = 3002.
        const auto* row = ParserManager::singleton()->sign_reward().FindData(month * 1000 + day);
        EXPECT_TRUE(row);
        return *row;
    }

    std::string rewardLine(const _tagRES_SIGN_REWARD& row, uint32_t count) {
        return RewardName(row.itemId) + " x" + std::to_string(count);
    }

    size_t signs() { return server().requests<MSG_CG_SIGN_SIGN_C2G>().size(); }
};

TEST_F(Signing, AVipDaySignedBelowItsLevelIsClaimedAfterARecharge) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 0;
    // One day already signed and nothing taken today makes the second day the current one. With no
    // recharge the role starts at VIP 0, below the level that doubles this day.
    role().value(eUSERDWORDVAL_TYPE::SignedDays) = 1;
    role().value(eUSERDWORDVAL_TYPE::SignState) = 0;
    enterWorld();
    EXPECT_TRUE(widget("HomePageView", kSignTip).isShowing());
    openCalendar();
    const _tagRES_SIGN_REWARD& vipDay = rewardOfDay(2);
    ASSERT_EQ(vipDay.doubleVipLevel, 1U) << "the sample's second day doubles from VIP 1";
    EXPECT_TRUE(widget(kDay, kStatePicture, 1).isShowing()) << "today's day is marked";
    run(1);
    shot("sign-calendar");

    const auto iconScale = [&](size_t nth) {
        return GameUILayer::PlacedIn(dynamic_cast<Widget&>(widget(kDay, kIcon, nth)))->getScaleX();
    };
    const float scale = iconScale(2);
    // Widget 2 is the third day, one past today's, so the tap may show its reward but must not
    // sign.
    tap(kDay, kDayBackground, 2);
    EXPECT_EQ(iconScale(2), scale) << "the press gives the icon its size back";
    EXPECT_EQ(signs(), 0U) << "a later day only shows its reward";
    wait("SignInfoView");
    shot("sign-day-info");
    tap("SignInfoView", 1);

    // The baseline for both claims: with a count of 5 and 10 owned, the first leaves 15 and the
    // second 20.
    const uint32_t before = role().owned(vipDay.itemId);
    tap(kDay, kDayBackground, 1);
    wait(kReward);
    EXPECT_EQ(text(kReward, kFirstText), rewardLine(vipDay, vipDay.count)) << "a single share below the VIP level";
    EXPECT_EQ(role().owned(vipDay.itemId), before + vipDay.count);
    EXPECT_EQ(text(kCalendar, kSignedDays), "2");
    shot("sign-reward");
    tap(kReward, kPopClose);
    // The cover means that a day is finished, so it stays away while one share is still open.
    EXPECT_FALSE(widget(kDay, kCover, 1).isShowing()) << "its VIP share still waits";
    EXPECT_TRUE(widget(kDay, kStatePicture, 1).isShowing());
    shot("sign-vip-share-waiting");

    tap(kDay, kDayBackground, 1);
    tapText("Recharge");
    wait("VipView");
    EXPECT_EQ(text("VipView", kVipLevel), "0");
    tap("StoreGoodsView", kPackageTouch, 0);
    // Waits for the level to leave 0 and not for a certain level, so the test does not depend on
    // how much the package is worth.
    waitUntil("the recharge", [&] { return text("VipView", kVipLevel) != "0"; });
    EXPECT_EQ(server().requests<MSG_CG_STORE_BUY_DIAMOND_C2G>().size(), 1U);
    EXPECT_TRUE(Player::singleton()->GetPayOrderSerial().empty()) << "the order was paid";
    run(10);  // the payment's mask
    tap("VipView", kVipClose);
    waitGone("VipView");

    // The same tap that led to the recharge now claims the second share, because the level has
    // been reached.
    tap(kDay, kDayBackground, 1);
    wait(kReward);
    EXPECT_EQ(text(kReward, kFirstText), rewardLine(vipDay, vipDay.count)) << "the other share";
    EXPECT_EQ(role().owned(vipDay.itemId), before + 2 * vipDay.count);
    // The state is 3 once both shares are taken; the next test reaches it with a single sign.
    EXPECT_EQ(role().value(eUSERDWORDVAL_TYPE::SignState), 3U);
    tap(kReward, kPopClose);
    run(2);
    // Days left over from an earlier build would be counted too, giving 62 for a month of 31.
    EXPECT_EQ(builtDays(), monthDays()) << "one calendar, not two";
    EXPECT_TRUE(widget(kDay, kCover, 1).isShowing());
    EXPECT_EQ(signs(), 2U);

    tap(kCalendar, kClose);
    waitGone(kCalendar);
    run(1);
    EXPECT_FALSE(widget("HomePageView", kSignTip).isShowing());
    const Player& player = *Player::singleton();
    EXPECT_EQ(player.GetRoleToken(), role().diamonds);
    EXPECT_EQ(player.GetRoleVipType(), role().vipLevel());
    // The client's own copies must have followed the server's changes.
    for (const auto value : {eUSERDWORDVAL_TYPE::SignedDays, eUSERDWORDVAL_TYPE::SignState})
        EXPECT_EQ(player.GetDWORDVAL(value), role().value(value));
}

TEST_F(Signing, AVipPlayerSigningADoubledDayGetsBothShares) {
    // The recharge total is left as the role has it, so the player's VIP level is high enough from
    // the start and one sign pays twice the count.
    role().value(eUSERDWORDVAL_TYPE::SignedDays) = 1;
    role().value(eUSERDWORDVAL_TYPE::SignState) = 0;
    enterWorld();
    openCalendar();
    const _tagRES_SIGN_REWARD& vipDay = rewardOfDay(2);
    tap(kDay, kDayBackground, 1);
    wait(kReward);
    EXPECT_EQ(text(kReward, kFirstText), rewardLine(vipDay, 2 * vipDay.count));
    EXPECT_EQ(role().value(eUSERDWORDVAL_TYPE::SignState), 3U);
    tap(kReward, kPopClose);
    EXPECT_TRUE(widget(kDay, kCover, 1).isShowing());
}

// The calendar's month comes from the stored date, whatever the sandbox says, so each case is set on the client.
TEST_F(Signing, TheStoredDateChoosesTheMonth) {
    enterWorld();
    openCalendar();
    struct Case {
        uint32_t date;
        uint32_t month;  // 0: nothing is built
        uint32_t days;
    };
    // Dates read as year, month, day and hour, and a day begins at 05:00. Hour 04 on 1 March still
    // belongs to February, while hour 05 gives March; hour 03 on 1 January falls back to December.
    // Months 00 and 13 and an empty date build no days.
    const Case cases[] = {
        {2026030104, 2, 28},  {2026030105, 3, 31},  {2028030104, 2, 28},  // February is never longer
        {2027010103, 12, 31}, {2026123123, 12, 31}, {2026063005, 6, 30},
        {2026000105, 0, 0},   {2026130105, 0, 0},   {0, 0, 0},
    };
    Player& player = *Player::singleton();
    SignView& calendar = *GuiMgr::Find<SignView>();
    player.SetDWORDVAL(eUSERDWORDVAL_TYPE::SignedDays, 3);
    player.SetDWORDVAL(eUSERDWORDVAL_TYPE::SignState, 1);
    for (const Case& example : cases) {
        player.SetDWORDVAL(eUSERDWORDVAL_TYPE::SignDate, example.date);
        // The same view is rebuilt for each case, so the count also shows that the days of the
        // case before were removed, down to none for a bad date.
        calendar.InitView();
        run(1);
        const uint32_t built = example.month == 0 ? 0 : example.days;
        EXPECT_EQ(builtDays(), built) << example.date;
        // The month is compared only for valid dates; for the others the absence of days is the
        // whole check.
        if (example.month != 0) EXPECT_EQ(calendar.GetMonth(), example.month) << example.date;
    }
}

TEST_F(Signing, ARefusedSignShowsNothing) {
    role().value(eUSERDWORDVAL_TYPE::SignedDays) = 4;
    role().value(eUSERDWORDVAL_TYPE::SignState) = 0;
    enterWorld();
    openCalendar();
    // These refusals arrive without a tap. Neither may open the reward or disturb the calendar
    // that is already built.
    server().push(MSG_CG_SIGN_SIGN_G2C{.result = 1});
    server().push(MSG_CG_SIGN_REQUEST_G2C{.result = 1});
    // A message cut off after its first two bytes, which the client must survive without a change
    // on screen.
    const uint8_t shortBody[] = {static_cast<uint8_t>(MsgCategory::Sign), 3};
    server().push(ByteView(shortBody));
    run(1);
    EXPECT_FALSE(isShowing(kReward));
    EXPECT_EQ(builtDays(), monthDays());
}

TEST_F(Signing, TheRulesAndATwoRewardPopUp) {
    enterWorld();
    openCalendar();
    tap(kCalendar, 11);
    wait("SignIntroduceView");
    run(1);
    shot("sign-rules");
    tap("SignIntroduceView", 1);
    waitGone("SignIntroduceView");

    // Opens the pop-up directly with two pairs of item and count, so both reward lines can be
    // checked without a sign or a change to the role.
    SignSuccessView::OpenSignSuccessView(GuiMgr::Find<SignView>(), ItemId::kSilver, 5000, 2000206, 2, "Guild Prize");
    wait(kReward);
    EXPECT_EQ(text(kReward, kFirstText), "Silver x5000");
    EXPECT_EQ(text(kReward, 14), "Conjurer's Hat Chip x2");
    EXPECT_TRUE(sees("Guild Prize"));
    run(1);
    shot("sign-reward-two");
    tap(kReward, kPopClose);
    waitGone(kReward);
}

}  // namespace
