/*
 * Follows the prize for ten minutes online a day, comparing the client's countdown with the
 * server's and with the window's text. The server counts the seconds down while a player is
 * connected; the client runs its own copy, and opening the window at zero claims the prize. The
 * tests move time in two ways: run lets the game and both clocks tick, while skipTime jumps ahead
 * without counting as time online.
 */
#include <ctime>

#include "Data/GetMSG.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Activity.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/StoredValues.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {
enum HomeTag { kSevenDays = 21, kSevenDaysTip = 211 };
enum WindowTag { kInfo = 11, kClose = 13 };
enum RowTag { kLine = 2 };
enum Text : uint32_t { kNothingDue = 10555, kAllTaken = 10556 };

constexpr const char* kWindow = "Kaifu7DayView";
constexpr const char* kRow = "Kaifu7DayPrizeCellView";
constexpr int64_t kDay = 24 * 60 * 60;

class SevenDays : public testing_support::InWorld {
protected:
    void open() {
        tap("HomePageView", kSevenDays);
        wait(kWindow);
    }
    void close() {
        tap(kWindow, kClose);
        waitGone(kWindow);
    }
    size_t claims() { return server().requests<MSG_CG_MSG_7DAYSONLINEPRIZE_C2G>().size(); }
    uint16_t serverMissing() { return role().value(eUSERWORDVAL_TYPE::SevenDayCountdown); }
};

TEST_F(SevenDays, TenMinutesOnlineEachDayEarnTheDaysPrize) {
    newRole();
    enterWorld();
    // Starts at 600 seconds, with up to five allowed for entering the world.
    EXPECT_GE(serverMissing(), 595) << "ten minutes to go, from the entry on";
    open();
    const auto missing = [] { return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::SevenDayCountdown); };
    // Builds the window's text with two digits for the seconds: 595 gives "9:55" and 65 gives
    // "1:05".
    const auto shown = [](int seconds) {
        return std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60) +
               " of online time to go";
    };
    EXPECT_EQ(missing(), serverMissing());
    EXPECT_EQ(text(kWindow, kInfo), shown(missing()));
    ASSERT_EQ(count(kRow), 3U);
    EXPECT_EQ(text(kRow, kLine, 0), "Diamonds x 50");
    const int before = missing();
    run(3);
    EXPECT_EQ(missing(), before - 3) << "one clock counts, with the window open too";
    EXPECT_EQ(text(kWindow, kInfo), shown(missing()));
    run(120);
    // The two clocks may tick at slightly different moments, hence the one second allowed.
    EXPECT_NEAR(missing(), serverMissing(), 1) << "the window keeps the clock's pace";
    EXPECT_EQ(text(kWindow, kInfo), shown(missing()));
    shot("seven-days-countdown");
    close();

    // Longer than what is left, so the count must stop at 0; as an unsigned value it would
    // otherwise wrap round to a large number.
    run(600);
    EXPECT_EQ(serverMissing(), 0);
    EXPECT_TRUE(widget("HomePageView", kSevenDaysTip).isShowing());
    const uint32_t diamonds = Player::singleton()->GetRoleToken();
    open();
    // Opening the window was enough to send the claim.
    EXPECT_EQ(claims(), 1U);
    EXPECT_EQ(count(kRow), 3U) << "the day's list still shows";
    EXPECT_FALSE(widget("HomePageView", kSevenDaysTip).isShowing());
    run(1);
    EXPECT_EQ(Player::singleton()->GetRoleToken(), diamonds + 50);
    // Now names day 2 as the next prize.
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::SevenDayPrize), 2);
    close();
    open();
    EXPECT_EQ(text(kWindow, kInfo), GetMSG(kNothingDue)) << "day 2 has not begun";
    EXPECT_EQ(count(kRow), 0U);
    EXPECT_EQ(claims(), 1U);
    close();

    // To just after the next day begins at 05:00, and on until the client hears the new time.
    const std::time_t now = server().world().now();
    std::tm date{};
    localtime_r(&now, &date);
    // Seconds since 05:00: at 08:05:00 this is 3 * 3600 + 300 = 11100, and the skip of 86400 -
    // 11100 + 1 ends at 05:00:01.
    const int64_t sinceFive = (date.tm_hour - 5) * 3600 + date.tm_min * 60 + date.tm_sec;
    skipTime(kDay - sinceFive + 1);
    run(61);
    // Allows the 61 seconds just run and two more. The hours skipped before the new day must not
    // have shortened its count.
    EXPECT_GE(serverMissing(), 600 - 63) << "only the new day's minute counts";
    open();
    // The text may lag one second behind the value.
    EXPECT_THAT(text(kWindow, kInfo), testing::AnyOf(shown(missing()), shown(missing() + 1))) << "a new day's count";
    EXPECT_EQ(text(kRow, kLine, 0), "Diamonds x 60");
    shot("seven-days-second-day");
    close();
    EXPECT_EQ(claims(), 1U);
}

TEST_F(SevenDays, OnlyTimeOnlineCounts) {
    enterWorld();
    sandbox::Role* other = nullptr;
    {
        // Lives only within this block; its end closes the connection, while the role stays with
        // the server.
        testing_support::WireClient first(server());
        other = &first.enter("sevenday", "sevenday1");
        run(100);
        // 600 - 100 seconds online. The plus sign turns the stored value into a plain number for
        // the comparison.
        EXPECT_EQ(+other->value(eUSERWORDVAL_TYPE::SevenDayCountdown), 500);
    }
    run(1);  // the server sees the line go
    skipTime(3600);
    run(1);
    testing_support::WireClient again(server());
    again.enter("sevenday", "sevenday1");
    EXPECT_EQ(+other->value(eUSERWORDVAL_TYPE::SevenDayCountdown), 500) << "an hour away counts for nothing";
}

TEST_F(SevenDays, AllDaysTakenLeaveOnlyATip) {
    // Stands for a role with no day left to claim, so the button answers with a message and opens
    // no window.
    role().value(eDAILYSTATE_TYPE::SevenDayPrize) = 99;
    enterWorld();
    tap("HomePageView", kSevenDays);
    EXPECT_TRUE(sees(GetMSG(kAllTaken)));
    run(1);
    EXPECT_FALSE(isShowing(kWindow));
}

}  // namespace
