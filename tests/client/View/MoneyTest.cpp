/*
 * Checks the price of the nth purchase against a cost row made for the test, and the balance and
 * wording of silver and diamonds. Input without an answer gives zero or an empty text and reports
 * an error, which the tests count with TakeErrors.
 */
#include "View/Widgets/Money.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/ItemIds.h"
#include "tests/client/View/ViewTest.h"

namespace {

using Money = ViewTest;

TEST_F(Money, ARepeatedPurchaseCostsItsStepAndThenTheLastPriceForever) {
    constexpr uint32_t kType = 77;
    _tagRES_COST_INC row{.type = kType, .moneyType = ItemId::kSilver};
    // Purchase n + 1 costs 10 * (n + 1), so a price read from the wrong entry shows at once.
    for (uint32_t n = 0; n < std::size(row.prices); ++n) row.prices[n] = 10 * (n + 1);
    const_cast<Parser<_tagRES_COST_INC>&>(ParserManager::singleton()->cost_inc()).Add(kType, row);

    const std::pair<uint32_t, uint32_t> steps[] = {{1, 10}, {2, 20}, {15, 150}, {16, 160}, {17, 160}, {99, 160}};
    for (const auto& [n, amount] : steps) {
        const _tagMoneyPrice price = GetIncPrice(kType, n);
        EXPECT_EQ(price.amount, amount) << n;
        EXPECT_EQ(price.moneyType, ItemId::kSilver) << n;
    }
    // Purchases count from 1, so 0 has no price, and the next type has no row: one error each.
    EXPECT_EQ(GetIncPrice(kType, 0).amount, 0u);
    EXPECT_EQ(GetIncPrice(kType + 1, 1).amount, 0u);
    EXPECT_EQ(TakeErrors(), 2u);
}

TEST_F(Money, OnlySilverAndDiamondsAreMoney) {
    player().SetSliverCoin(12);
    EXPECT_EQ(GetPlayerMoney(ItemId::kSilver), 12u);
    EXPECT_NE(StrMoneyType(ItemId::kSilver), StrMoneyType(ItemId::kDiamond));
    EXPECT_NE(StrMoneyNotEnough(ItemId::kSilver), StrMoneyNotEnough(ItemId::kDiamond));
    constexpr uint32_t kNotMoney = 5000004;
    EXPECT_EQ(GetPlayerMoney(kNotMoney), 0u);
    EXPECT_EQ(StrMoneyType(kNotMoney) + StrMoneyNotEnough(kNotMoney), "");
    // One error for each of the three questions about something that is not money.
    EXPECT_EQ(TakeErrors(), 3u);
}

}  // namespace
