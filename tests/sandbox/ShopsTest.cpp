/*
 * Checks the market and the coin exchange from the client's side: asking for the goods, buying by
 * slot, refreshing for diamonds and fetching silver. A purchase has to repeat the goods id that
 * the last listing showed in its slot, so the tests first ask for the goods and build their
 * requests from that packet. Refusals are checked by their answer and by a role that stays the
 * same.
 */
#include "Data/Tables/ItemRecords.h"
#include "Model/Protocol/StoreRules.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using ShopRules = SandboxTest;
using testing::EndsWith;
using testing::HasSubstr;

constexpr uint32_t kMarket = 1;
constexpr BuyCommodityResult kNotSold{1};

// Fills in a purchase that agrees with the listing; tests spoil single fields of it to get a
// refusal. The slot indexes goodsIds unchecked.
MSG_CG_STORE_BUY_COMMODITY_C2G purchase(const MallGoodsPacket& goods, uint32_t slot) {
    return {.mallType = goods.mallType, .moneyType = 0, .goodsId = goods.goodsIds[slot], .slot = slot};
}

TEST_F(ShopRules, WhatTheRoleCannotPayOrIsNotOfferedChangesNothing) {
    Role& role = prepare();
    role.level = 30;
    role.diamonds = 5;
    role.silver = 0;
    Client& client = enter();
    // Copied after enter(), so that what entering itself changes doesn't count as a difference at
    // the end.
    const RoleState before = role;

    EXPECT_EQ(ask(client, MSG_CG_STORE_CAN_REFRESH_C2G{.mallType = kMarket}), "18/12");
    const MallGoodsPacket goods = client.last<MSG_CG_STORE_CAN_REFRESH_G2C>()->goods;
    EXPECT_NE(goods.goodsIds[5], 0U);
    EXPECT_EQ(goods.goodsIds[6], 0U) << "the market has one page";

    MSG_CG_STORE_BUY_COMMODITY_C2G wrongGoods = purchase(goods, 0);
    wrongGoods.goodsId = goods.goodsIds[1];
    MSG_CG_STORE_BUY_COMMODITY_C2G noSuchShop = purchase(goods, 0);
    noSuchShop.mallType = 7;
    // In turn: an id that belongs to another slot, an empty slot, a shop that doesn't exist, and a
    // correct purchase that the role cannot pay.
    for (const auto& request : {wrongGoods, purchase(goods, 6), noSuchShop, purchase(goods, 0)}) {
        EXPECT_EQ(ask(client, request), "18/5");
        EXPECT_TRUE(client.last<MSG_CG_STORE_BUY_COMMODITY_ERO>()->result == kNotSold);
    }
    // The first refresh costs 20. A price of 0 doesn't match that, and 20 matches but is more than
    // the 5 diamonds held.
    for (const uint32_t price : {0U, 20U}) {
        EXPECT_EQ(ask(client, MSG_CG_STORE_REFRESH_C2G{.mallType = kMarket, .price = price}), "18/10");
        EXPECT_EQ(+client.last<MSG_CG_STORE_REFRESH_ERO>()->result, kMallRefreshRefused);
    }
    EXPECT_EQ(ask(client, MSG_CG_STORE_DIANSHI_C2G{.roleId = role.id}), "") << "ten diamonds are needed";
    EXPECT_EQ(ask(client, MSG_CG_STORE_CAN_REFRESH_C2G{.mallType = 2}), "") << "a secret shop is closed below VIP 9";
    EXPECT_TRUE(before == role);
}

TEST_F(ShopRules, GoodsAreSoldOnceAndRefreshingCostsMoreEachTime) {
    Role& role = prepare();
    role.level = 30;
    role.diamonds = 10000;
    role.silver = 1000000;
    Client& client = enter();
    ask(client, MSG_CG_STORE_CAN_REFRESH_C2G{.mallType = kMarket});
    const MallGoodsPacket goods = client.last<MSG_CG_STORE_CAN_REFRESH_G2C>()->goods;
    const _tagRES_SHOP_GOODS& row = *server->world().tables.shop1_goods().FindData(goods.goodsIds[3]);

    const std::string kinds = ask(client, purchase(goods, 3));
    EXPECT_THAT(kinds, EndsWith("18/8 18/5")) << "the goods and their price come before the answer";
    // The price is taken in silver or in another currency depending on the row, and each has its
    // own message.
    EXPECT_THAT(kinds, HasSubstr(row.moneyType == ItemId::kSilver ? "18/19" : "18/18"));
    EXPECT_TRUE(client.last<MSG_CG_STORE_BUY_COMMODITY_ERO>()->result == BuyCommodityResult::Bought);
    EXPECT_EQ(client.last<MSG_CG_STORE_NEW_COMMODITY_G2C>()->goods.sold[3], 1);
    EXPECT_TRUE(role.has(row.itemId, row.count));
    ask(client, purchase(goods, 3));
    EXPECT_TRUE(client.last<MSG_CG_STORE_BUY_COMMODITY_ERO>()->result == kNotSold);

    // The client names the price it expects to pay, and the diamonds fall by just that much: 20
    // the first time, then 50 twice.
    for (const uint32_t price : {20U, 50U, 50U}) {
        const uint32_t diamonds = role.diamonds;
        EXPECT_THAT(ask(client, MSG_CG_STORE_REFRESH_C2G{.mallType = kMarket, .price = price}), EndsWith("18/10"));
        EXPECT_EQ(+client.last<MSG_CG_STORE_REFRESH_ERO>()->result, 0U);
        EXPECT_EQ(diamonds - role.diamonds, price);
    }
    EXPECT_EQ(role.value(eDAILYSTATE_TYPE::Shop1Refreshes), 3);
    ask(client, MSG_CG_STORE_CAN_REFRESH_C2G{.mallType = kMarket});
    // Slot 3 was sold before the refreshes and is on offer again after them.
    EXPECT_EQ(client.last<MSG_CG_STORE_CAN_REFRESH_G2C>()->goods.sold[3], 0) << "new goods are on sale";
}

TEST_F(ShopRules, TheCoinExchangeStopsAtTheDaysAllowance) {
    Role& role = prepare();
    role.level = 30;
    role.diamonds = 1000;
    const uint32_t allowed = role.vipPowers().coinFetches;
    // Leaves one exchange for today. The allowance has to be at least 1, or the subtraction wraps
    // around.
    role.value(eDAILYSTATE_TYPE::CoinFetchings) = static_cast<uint8_t>(allowed - 1);
    Client& client = enter();
    const uint32_t silver = role.silver;
    EXPECT_THAT(ask(client, MSG_CG_STORE_DIANSHI_C2G{.roleId = role.id}), EndsWith("18/33"));
    const auto reply = client.last<MSG_CG_STORE_DIANSHI_G2C>();
    EXPECT_EQ(role.silver - silver, +reply->silver);
    // The silver depends on the level and on the exchanges already made today, and is then
    // multiplied by the times in the reply.
    EXPECT_EQ(+reply->silver, CoinFetchingSilver(30, allowed - 1, 0) * reply->times);
    EXPECT_EQ(ask(client, MSG_CG_STORE_DIANSHI_C2G{.roleId = role.id}), "");
    EXPECT_EQ(role.value(eDAILYSTATE_TYPE::CoinFetchings), allowed);
}

}  // namespace
}  // namespace sandbox
