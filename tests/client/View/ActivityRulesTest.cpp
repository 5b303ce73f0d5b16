/*
 * Checks two pure rules of the activity views, the percentage of a progress bar and the choice of
 * a day's prizes, with plain values and no view on screen.
 */
#include <gtest/gtest.h>

#include "Data/Tables/PlayerRecords.h"
#include "View/Activity/ActivityObjectCellView.h"
#include "View/Activity/Kaifu7DayView.h"

namespace {

TEST(ActivityRules, ATargetBarIsWholePerCentsOfAtMostAHundredAndNoneForATargetOfNothing) {
    struct Case {
        uint32_t progress;
        uint32_t target;
        int percent;
    };
    // Percentages are cut, not rounded, so 1 of 3 gives 33. Progress beyond the target stays at
    // 100, and a target of 0 gives 0 instead of a division by zero.
    const Case cases[] = {
        {0, 10, 0},
        {5, 10, 50},
        {9, 10, 90},
        {10, 10, 100},
        {25, 10, 100},
        {1, 3, 33},
        {7, 0, 0},
        {0, 0, 0},
        {50'000'000, 60'000'000, 83},  // x 100 passes 32 bits
        {UINT32_MAX, UINT32_MAX, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityObjectCellView::ProgressPercent(c.progress, c.target), c.percent)
            << c.progress << " of " << c.target;
    }
}

TEST(ActivityRules, ADaysPrizesAreItsNonEmptyPairsInOrder) {
    _tagRES_KAIFU_7DAYPRIZE2_CLIENT day{};
    day.rewards[1] = {1000001, 2};
    EXPECT_EQ(Kaifu7DayView::PrizesOf(day).size(), 1U);
    EXPECT_EQ(Kaifu7DayView::PrizesOf(day).front().itemId, 1000001U) << "an empty first pair is skipped";
    day.rewards[0] = {5000002, 50};
    day.rewards[2] = {212000, 1};
    // Empties the middle pair, so the gap now lies between two prizes; stopping at the first empty
    // pair would lose the last one.
    day.rewards[1] = {};
    const auto prizes = Kaifu7DayView::PrizesOf(day);
    ASSERT_EQ(prizes.size(), 2U);
    EXPECT_EQ(prizes[0].itemId, 5000002U);
    EXPECT_EQ(prizes[1].itemId, 212000U) << "the last prize is kept";
    EXPECT_EQ(prizes[1].count, 1U);
}

}  // namespace
