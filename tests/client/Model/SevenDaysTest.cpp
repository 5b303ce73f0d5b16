/*
 * Builds plans of prize rows, delivers them through the packet handler and reads them back from
 * the table manager, by id and by index. On the way, dates become separate fields and flat prize
 * numbers become rewards. The plan lasts for one login: a logout empties it.
 */
#include "Model/Protocol/Activity.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Network/PacketHandler.h"
#include "tests/client/Model/ModelTest.h"

namespace {

class SevenDayPlan : public ModelTest {
protected:
    // The list belongs to a singleton and outlives a test, so it is emptied before and after each
    // one.
    SevenDayPlan() { ParserManager::singleton()->Release_RES_KAIFU_7DAYPRIZE2_CLIENT(); }
    ~SevenDayPlan() override { ParserManager::singleton()->Release_RES_KAIFU_7DAYPRIZE2_CLIENT(); }

    // Open on the given day of March 2026 from 10:30 to 23:59, with one prize.
    static SevenDayPrizeRow Row(uint32_t id, uint32_t day, uint32_t prize) {
        SevenDayPrizeRow row{.id = id};
        const uint32_t start[] = {2026, 3, day, 10, 30};
        const uint32_t end[] = {2026, 3, day, 23, 59};
        for (size_t i = 0; i < 5; ++i) {
            row.start.set(i, start[i]);
            row.end.set(i, end[i]);
        }
        // Prizes are pairs of item and count, so entries 4 and 5 become rewards[2].
        row.prizes.set(4, prize);
        row.prizes.set(5, 2);
        return row;
    }
};

TEST_F(SevenDayPlan, TakesTheUsedRowsOfOneMessageAndKeepsTheFirstOfAnId) {
    MessageBuilder plan(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C{});
    plan.Append(Row(101, 7, 1000001)).Append(SevenDayPrizeRow{}).Append(Row(102, 8, 1000002));
    plan.Append(Row(101, 9, 1000003)).Append(Row(103, 9, 1000004));
    // Five rows are in already, so this fills the plan up to its fixed length and row 104 falls
    // just past the end.
    for (size_t i = 5; i < MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C::kRows; ++i) plan.Append(SevenDayPrizeRow{});
    plan.Append(Row(104, 10, 1000005));
    PacketHandler::singleton()->ParsePacket_CG(plan.Bytes());

    const ParserManager& lists = tables();
    ASSERT_EQ(lists.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size(), 3U) << "empty rows and rows past the plan's end are left";
    const auto* first = lists.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Data(101);
    ASSERT_NE(first, nullptr);
    // The later row 101, for day 9, did not replace the first.
    EXPECT_EQ(first->rewards[2].itemId, 1000001U);
    EXPECT_EQ(first->rewards[2].count, 2U);
    // The empty row takes no index, so 102 follows 101 directly.
    const auto* second = lists.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_DataByIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 102U);
    EXPECT_EQ((std::array{second->start.year, second->start.month, second->start.day, second->start.hour,
                          second->start.minute}),
              (std::array<uint32_t, 5>{2026, 3, 8, 10, 30}));
    EXPECT_EQ(second->end.minute, 59U);
    EXPECT_EQ(second->rewards[0].itemId, 0U);
}

// The next role may be on another server, whose plan has rows of other ids.
TEST_F(SevenDayPlan, IsForgottenAtLogout) {
    MessageBuilder plan(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C{});
    plan.Append(Row(101, 7, 1000001));
    PacketHandler::singleton()->ParsePacket_CG(plan.Bytes());
    ASSERT_EQ(tables().Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size(), 1U);
    Player::singleton()->Release();
    EXPECT_EQ(tables().Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size(), 0U);
}

}  // namespace
