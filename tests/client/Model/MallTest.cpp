/*
 * Checks the arithmetic behind the shops: the silver for an exchange, the exchanges left and their
 * price, refresh times and prices, and spent contribution that a refusal returns. The helpers
 * write table rows and the tests set the player's daily counters; the functions under test combine
 * the two. Each test adds its own rows, as a missing row is a case of its own.
 */
#include "Model/Faction/FactionManager.h"
#include "Model/Store/MallGoods.h"
#include "tests/client/Model/ModelTest.h"

namespace {

class MallTest : public ModelTest {
protected:
    static void SetPrices(uint32_t costType, uint32_t first) {
        _tagRES_COST_INC row{.type = costType, .moneyType = ItemId::kDiamond};
        // Consecutive prices make a result show which entry was read: 104 is the entry at index 4.
        for (uint32_t i = 0; i < std::size(row.prices); ++i) row.prices[i] = first + i;
        AddRow(tables().cost_inc(), costType, row);
    }

    static void AllowFetches(uint32_t fetches, uint32_t bonus) {
        _tagRES_VIP_LEVEL_POWER row{};
        row.coinFetches = fetches;
        // The row is for VIP level 0, which the test player has.
        row.coinFetchBonus = bonus;
        AddRow(tables().vip(), 0, row);
    }
};

TEST_F(MallTest, ExchangedSilverIsSinglePrecision) {
    struct Case {
        uint32_t level, fetched, bonus, silver;
    };
    // Silver is 20000 + 200 for each level and each earlier exchange, then raised by the bonus in
    // ten-thousandths. Level 30 after 2 exchanges gives 26400. With 2500 that is 33000, but with
    // 500 single precision falls just short of 27720, and 27719 is kept.
    for (const Case& c : {Case{30, 2, 2500, 33000},
                          {30, 2, 500, 27719},
                          {1, 0, 0, 20200},
                          {60, 15, 4500, 50750},
                          {45, 3, 300, 30488}}) {
        EXPECT_EQ(CoinFetchingSilver(c.level, c.fetched, c.bonus), c.silver) << c.level << " " << c.bonus;
    }
}

TEST_F(MallTest, TheExchangeOfferCountsWhatIsLeftWithoutWrapping) {
    SetPrices(kCoinFetchingCostType, 100);
    AllowFetches(5, 500);
    player().SetRoleLevel(30);
    struct Case {
        uint8_t fetched;
        uint32_t left, price;
    };
    // Left stops at 0 when more was fetched than is allowed; an unsigned 5 - 7 would be huge. The
    // price follows the counter until the last entry of the row, 115, and stays there.
    for (const Case& c :
         {Case{0, 5, 100}, {4, 1, 104}, {5, 0, 105}, {7, 0, 107}, {14, 0, 114}, {15, 0, 115}, {40, 0, 115}}) {
        player().SetDailyState(eDAILYSTATE_TYPE::CoinFetchings, c.fetched);
        const CoinFetchingOffer offer = GetCoinFetchingOffer();
        EXPECT_EQ(std::tuple(offer.left, offer.allowed, offer.price), std::tuple(c.left, 5U, c.price)) << +c.fetched;
    }
    player().SetDailyState(eDAILYSTATE_TYPE::CoinFetchings, 2);
    EXPECT_EQ(GetCoinFetchingOffer().silver, 27719U);
}

TEST_F(MallTest, WithoutItsRowsTheOfferKeepsWhatItHad) {
    const CoinFetchingOffer earlier{.left = 3, .allowed = 4, .price = 9, .silver = 1, .bonus = 0};
    const CoinFetchingOffer offer = GetCoinFetchingOffer(earlier);
    EXPECT_EQ(std::tuple(offer.allowed, offer.price), std::tuple(4U, 9U));
    // The count is worked out again from the kept allowance, 4 - 0, and not taken over from the
    // earlier 3.
    EXPECT_EQ(offer.left, 4U) << "nothing is fetched today";
}

TEST_F(MallTest, TheNextRefreshIsTheFirstLaterTimeOrTomorrowsFirst) {
    uint32_t id = 0;
    // Shop 1's times are added out of order, so the answer may not depend on the order of the
    // rows.
    for (const auto& [shop, time] : {std::pair(1U, 2100U), {1U, 900U}, {1U, 1200U}, {2U, 1000U}}) {
        ++id;
        AddRow(tables().shop_autorefresh(), id, {id, shop, time});
    }
    struct Case {
        uint32_t now, next;
    };
    // A time equal to now has passed already: 900 leads to 1200. After the last one the day starts
    // over at 900.
    for (const Case& c : {Case{0, 900}, {859, 900}, {900, 1200}, {1530, 2100}, {2100, 900}, {2359, 900}})
        EXPECT_EQ(GetMallFreshTime(eTYPE_MALL_VIEW::TUDIGONG, c.now), c.next) << c.now;
    EXPECT_EQ(GetMallFreshTime(eTYPE_MALL_VIEW::GUANYINSHIZHE, 1500), 1000U);
    // This shop has no rows, and 0 stands for no refresh.
    EXPECT_EQ(GetMallFreshTime(eTYPE_MALL_VIEW::Arena_XIANSHI, 1500), 0U);
}

TEST_F(MallTest, EachShopPricesItsRefreshesByItsOwnRowAndCounter) {
    for (const uint32_t row : {1U, 2U, 3U, 4U, 5U, 13U}) SetPrices(row, row * 100);
    // Rows and counters are numbered differently: the second counter goes with row 3, giving 300 +
    // 1, and the third with row 2, where 20 refreshes stop at the last price, 215.
    player().SetDailyState(eDAILYSTATE_TYPE::Shop2Refreshes, 1);
    player().SetDailyState(eDAILYSTATE_TYPE::Shop3Refreshes, 20);
    const auto price = [](eTYPE_MALL_VIEW type) { return GetMallRefreshPrice(*FindMallKind(type)); };
    EXPECT_EQ(price(eTYPE_MALL_VIEW::TUDIGONG), 100U);
    EXPECT_EQ(price(eTYPE_MALL_VIEW::GUANYINSHIZHE), 301U);
    EXPECT_EQ(price(eTYPE_MALL_VIEW::LONGGONGBAODIAN), 215U);
    EXPECT_EQ(price(eTYPE_MALL_VIEW::Faction_BANGPAI), 1300U);
    // This view has no entry, so it must not go through the price helper, which dereferences the
    // result unchecked.
    EXPECT_FALSE(FindMallKind(eTYPE_MALL_VIEW::Faction_CHOUJIANG));
}

TEST_F(MallTest, ARefusedPurchaseGivesTheContributionBack) {
    FactionManager& faction = *FactionManager::singleton();
    faction.SetCurrentContribution(500);
    EXPECT_EQ(GetMallMoney(ItemId::kFactionContribution), 500U);
    SpendFactionContribution(120);
    EXPECT_EQ(faction.GetCurrentContribution(), 380U);
    RestoreFactionContribution();
    EXPECT_EQ(faction.GetCurrentContribution(), 500U);
    SpendFactionContribution(120);
    EXPECT_EQ(GetMallMoney(ItemId::kFactionContribution), 380U);
    // More than the 380 left: the balance stops at 0, and the refusal returns the 380 really
    // taken, not 900.
    SpendFactionContribution(900);
    EXPECT_EQ(faction.GetCurrentContribution(), 0U);
    RestoreFactionContribution();
    EXPECT_EQ(faction.GetCurrentContribution(), 380U) << "the second purchase's refusal";
}

}  // namespace
