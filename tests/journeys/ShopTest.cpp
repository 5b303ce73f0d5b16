/*
 * Plays the shops by touch and checks that the screen, the client's Player and the sandbox's role
 * tell the same story. A test sets up the role, enters the world, opens a shop and then taps
 * slots, offers and prompts, and it judges the outcome by the requests the server logged as well
 * as by what is showing. Role values are set before enterWorld, and waits stand between a tap and
 * the checks on its effect, since answers and view changes take time. The later tests hold back or
 * push server messages to bring about orders of events that touch alone would not.
 */
#include "Common/Msg.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Store.h"
#include "Model/Store/MallGoods.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TownBuildings.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Sign/GuiMgrSign.h"
#include "View/Sign/SignView.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {

constexpr const char* kMall = "MallView";
constexpr const char* kGoods = "GoodsView";
constexpr const char* kOffer = "BuyGoodsView";
constexpr const char* kExchange = "CoinFetchingView";
// A tag means something only together with its view's name: 13 is the refresh time in the mall and
// the money picture in a goods slot.
enum MallTag { kPages = 10, kRefreshTime = 13, kRefresh = 14, kOwnMoney = 152 };
enum GoodsTag { kItemPanel = 11, kPrice = 12, kMoney = 13, kSoldSign = 154, kRedPoint = 13812 };
enum OfferTag { kClose = 106, kConfirm = 107, kHeroHolder = 247 };
enum ExchangeTag { kNoneLeft = 1, kExchangePanel = 2, kCoinPrice = 21, kCoins = 22, kCount = 5, kOk = 8 };
enum TitleTag { kSilver = 21 };
enum HeadTag { kBack = 61 };

class Shopping : public testing_support::InWorld {
protected:
    // The building must be within reach of a tap on the home page, which is why the tests of the
    // second shop scroll to the right first. The extra half second lets the shop settle before
    // slots are touched.
    void openShop(BuildingTag building) {
        tap("HomePageView", building);
        wait(kMall);
        run(0.5F);
    }

    // These are the requests the client sent, whether or not the server granted them, so an empty
    // list proves that the client stopped a purchase by itself.
    std::vector<MSG_CG_STORE_BUY_COMMODITY_C2G> purchases() {
        return server().requests<MSG_CG_STORE_BUY_COMMODITY_C2G>();
    }

    bool soldAt(size_t nth) const { return widget(kGoods, kSoldSign, nth).isShowing(); }

    // The first slot on the page that shows whose price is in silver, or in diamonds.
    size_t slotPricedIn(bool silver) const {
        // The slot's currency is told by the name of its money picture, as the price text is a
        // bare number.
        const char* picture = silver ? "n_icon_money30.png" : "n_icon_token30.png";
        for (size_t nth = 0; nth < 6; ++nth) {
            if (static_cast<ImageBox&>(widget(kGoods, kMoney, nth)).getPictureName() == picture) return nth;
        }
        // The failure is recorded without ending the test, because gtest's fatal macros cannot be
        // used in a function that returns a value. Slot 0 is a valid index for the caller to go on
        // with.
        ADD_FAILURE() << "no slot is priced in " << picture;
        return 0;
    }

    // Compares both currencies, then walks the role's bag. An item that only the client holds goes
    // unnoticed, while one that is absent or miscounted on the client is reported by its id.
    void expectAgreement() {
        Player& player = *Player::singleton();
        EXPECT_EQ(player.GetSilverCoin(), role().silver);
        EXPECT_EQ(player.GetRoleToken(), role().diamonds);
        for (const auto& [id, count] : role().bag) {
            const Item* item = player.GetItemManager()->FindItem(id);
            EXPECT_TRUE(item && item->GetNum() == count) << id;
        }
    }
};

TEST_F(Shopping, GoodsBoughtStaySoldAndRefreshingCostsMoreEachTime) {
    // Refresh prices climb with this count, so it starts from zero to make the two refreshes below
    // cost 20 and then 50.
    role().value(eDAILYSTATE_TYPE::Shop1Refreshes) = 0;
    enterWorld();
    openShop(kBuildingShop1);
    EXPECT_EQ(count(kGoods), 6U);
    EXPECT_THAT(text(kMall, kRefreshTime), testing::StartsWith("New goods at "));
    shot("shop-market");

    const uint32_t diamonds = role().diamonds;
    // A slot priced in diamonds is needed because the balance check after the purchase subtracts
    // the price from the diamonds.
    const size_t slot = slotPricedIn(false);
    tap(kGoods, kItemPanel, slot);
    wait(kOffer);
    run(0.5F);
    shot("shop-offer");
    tap(kOffer, kConfirm);
    waitGone(kOffer);
    run(0.2F);
    // Fatal on purpose, as front() on an empty vector is undefined.
    ASSERT_EQ(purchases().size(), 1U);
    const MSG_CG_STORE_BUY_COMMODITY_C2G bought = purchases().front();
    // The unary plus turns the field into a plain integer value, which the macro can bind to and
    // print as a number.
    EXPECT_EQ(+bought.mallType, 1U);
    EXPECT_EQ(+bought.slot, slot);
    const _tagRES_SHOP_GOODS* goods = FindMallGoods(eTYPE_MALL_VIEW::TUDIGONG, bought.goodsId);
    ASSERT_TRUE(goods);
    EXPECT_EQ(role().diamonds, diamonds - goods->price);
    // All six slots are compared, so a sold sign on a wrong slot fails just as an absent one does.
    for (size_t nth = 0; nth < 6; ++nth) EXPECT_EQ(soldAt(nth), nth == slot) << nth;
    expectAgreement();
    EXPECT_TRUE(role().bag.contains(goods->itemId));

    tap(kGoods, kItemPanel, slot);
    EXPECT_FALSE(isShowing(kOffer)) << "a sold slot offers nothing";
    tap("PlayerHeadView", kBack);
    waitGone(kMall);
    // Opening the shop afresh shows that the sold sign comes from kept state and not just from the
    // view that made the purchase.
    openShop(kBuildingShop1);
    EXPECT_TRUE(soldAt(slot));

    for (const uint32_t price : {20U, 50U}) {
        // Read anew for each refresh, so each price is checked alone: from 1000 diamonds the
        // balances would be 980 and then 930.
        const uint32_t before = role().diamonds;
        tap(kMall, kRefresh);
        wait("ComnPopView");
        EXPECT_TRUE(sees(StringWithFormat("Bring in new goods for %d diamonds?", price)));
        tapText(GetMSG(Msg::kOk));
        waitGone("ComnPopView");
        run(0.2F);
        EXPECT_EQ(role().diamonds, before - price);
    }
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::Shop1Refreshes), 2);
    for (size_t nth = 0; nth < 6; ++nth) EXPECT_FALSE(soldAt(nth)) << nth;
    expectAgreement();
}

TEST_F(Shopping, EachAnswerMarksTheSlotOfItsOwnPurchase) {
    enterWorld();
    openShop(kBuildingShop1);
    // With the answers held back, both purchases are still pending when the next slot is touched.
    server().withhold(MSG_CG_STORE_BUY_COMMODITY_C2G::kKey);
    for (const size_t slot : {4, 2}) {
        tap(kGoods, kItemPanel, slot);
        wait(kOffer);
        tap(kOffer, kConfirm);
        waitGone(kOffer);
    }
    // Opens and closes an offer for a third slot before any answer arrives. A client that marked
    // the slot touched last would now mark slot 0 instead of 4 and 2.
    tap(kGoods, kItemPanel, 0);
    wait(kOffer);
    tap(kOffer, kClose);
    waitGone(kOffer);
    server().release();
    run(0.5F);
    ASSERT_EQ(purchases().size(), 2U);
    for (size_t nth = 0; nth < 6; ++nth) EXPECT_EQ(soldAt(nth), nth == 4 || nth == 2) << nth;
    expectAgreement();
}

TEST_F(Shopping, EquipmentThatAHeroWantsIsMarkedAndNamesTheHero) {
    enterWorld();
    openShop(kBuildingShop1);
    size_t marked = 0;
    while (marked < 6 && !widget(kGoods, kRedPoint, marked).isShowing()) ++marked;
    // The search ends at 6 when no slot is marked, and 6 must not be used as an index.
    ASSERT_LT(marked, 6U) << "the market offers nothing that a hero of the veteran's wants";
    tap(kGoods, kItemPanel, marked);
    wait(kOffer);
    run(0.5F);
    shot("shop-offer-equipment");
    EXPECT_TRUE(widget(kOffer, kHeroHolder).isShowing());
    EXPECT_GT(count("HeroHeadView"), 0U);
}

TEST_F(Shopping, ASecretShopTurnsToItsSecondPage) {
    enterWorld();
    GuiMgr::Find<HomePageView>()->ScrollToRight();
    openShop(kBuildingShop2);
    EXPECT_EQ(count(kGoods), 6U) << "one page shows";
    auto& pages = static_cast<PageView&>(widget(kMall, kPages));
    EXPECT_EQ(pages.getPageCount(), 2);
    shot("shop-secret");

    // A leftward drag at constant height turns to the next page. Pages count from 0, so the second
    // one is page 1.
    drag(800, 300, 300, 300);
    run(1);
    EXPECT_EQ(pages.getCurrentPage(), 1);
    shot("shop-secret-page-2");
    tap(kGoods, kItemPanel, 0);
    wait(kOffer);
    tap(kOffer, kConfirm);
    waitGone(kOffer);
    run(0.2F);
    ASSERT_EQ(purchases().size(), 1U);
    EXPECT_EQ(+purchases().front().mallType, 2U);
    // Slots are numbered across pages: six on the first page, so the first slot of the second page
    // is 6 although it was tapped as index 0.
    EXPECT_EQ(+purchases().front().slot, 6U);
    expectAgreement();
}

TEST_F(Shopping, ASecretShopBelowItsVipLevelClosesWhenItsHourIsOut) {
    newRole().level = 40;
    role().diamonds = 1000;
    // Eight seconds keep the clock's text at 00:0x and run out within the ten seconds that
    // waitGone allows below.
    role().value(eUSERWORDVAL_TYPE::Shop2Countdown) = 8;
    enterWorld();
    GuiMgr::Find<HomePageView>()->ScrollToRight();
    openShop(kBuildingShop2);
    EXPECT_THAT(text(kMall, kRefreshTime), testing::StartsWith("Leaving in 00:0"));
    shot("shop-secret-hour");
    waitGone(kMall, 10);

    tapText("Lotus Bazaar");
    EXPECT_TRUE(sees("Requires VIP 9."));
    // The one request belongs to the first opening. The second tap is refused by the client
    // without asking the server.
    EXPECT_EQ(server().requests<MSG_CG_STORE_CAN_REFRESH_C2G>().size(), 1U);
}

// The secret shop's clock reads the countdown of whatever shop the screen holds, and a refresh may name another.
TEST_F(Shopping, ASecretShopsClockSurvivesARefreshThatNamesAnotherShop) {
    newRole().level = 40;
    // Thirty seconds outlast the few this test runs, so a shop that vanished could not be blamed
    // on its countdown.
    role().value(eUSERWORDVAL_TYPE::Shop2Countdown) = 30;
    enterWorld();
    GuiMgr::Find<HomePageView>()->ScrollToRight();
    openShop(kBuildingShop2);
    MSG_CG_STORE_REFRESH_ERO refresh;
    refresh.goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::Arena_XIANSHI);
    server().push(refresh);
    run(3);
    EXPECT_EQ(count(kMall), 1U);
}

TEST_F(Shopping, ShortOfSilverThePromptLeadsToExchangesUntilNoneIsLeft) {
    newRole().level = 30;
    role().silver = 100;
    role().diamonds = 1000;
    const uint32_t allowed = role().vipPowers().coinFetches;
    // Leaves exactly two exchanges for the loop below. The subtraction is unsigned, so the role's
    // VIP level must allow at least two.
    role().value(eDAILYSTATE_TYPE::CoinFetchings) = static_cast<uint8_t>(allowed - 2);
    enterWorld();
    openShop(kBuildingShop1);
    tap(kGoods, kItemPanel, slotPricedIn(true));
    wait(kOffer);
    tap(kOffer, kConfirm);
    wait("ComnPopView");
    EXPECT_TRUE(sees(GetMSG(Msg::kNotEnoughSilver)));
    tapText(GetMSG(Msg::kOk));
    wait(kExchange);
    run(0.5F);
    shot("coin-exchange");
    EXPECT_TRUE(purchases().empty());

    EXPECT_EQ(text(kExchange, kCount), "( 2 / " + std::to_string(allowed) + " )");
    for (int left = 2; left > 0; --left) {
        const uint32_t silver = role().silver;
        // The gain and the price are read before the tap, because the panel may offer other
        // figures for the next exchange.
        const uint32_t coins = std::stoul(text(kExchange, kCoins));
        const uint32_t price = std::stoul(text(kExchange, kCoinPrice));
        const uint32_t diamonds = role().diamonds;
        tap(kExchange, kOk);
        run(0.5F);
        if (left == 2) shot("coin-exchange-gain");
        // An exchange may pay double: an offer of 500 coins adds either 500 or 1000.
        EXPECT_THAT(role().silver - silver, testing::AnyOf(coins, 2 * coins));
        EXPECT_EQ(diamonds - role().diamonds, price);
        EXPECT_EQ(text("TitleUILayer", kSilver), std::to_string(role().silver));
    }
    EXPECT_FALSE(widget(kExchange, kExchangePanel).isShowing());
    EXPECT_TRUE(widget(kExchange, kNoneLeft).isShowing());
    EXPECT_EQ(text(kExchange, kCount), "( 0 / " + std::to_string(allowed) + " )");
    run(2);
    shot("coin-exchange-none-left");
    // With none left, the same button leads to the VIP view and sends no third exchange, as the
    // count of requests below confirms.
    tap(kExchange, kOk);
    wait("VipView");
    EXPECT_EQ(server().requests<MSG_CG_STORE_DIANSHI_C2G>().size(), 2U);
    expectAgreement();
}

TEST_F(Shopping, AnotherRequestsAnswerLeavesAShopOpening) {
    enterWorld();
    server().withhold(MSG_CG_STORE_CAN_REFRESH_C2G::kKey);
    OpenMallView(eTYPE_MALL_VIEW::LONGGONGBAODIAN);
    OpenSignView();
    // A month with days means that the calendar's answer has arrived, while the shop's is still
    // withheld. That answer must not end the shop's wait.
    waitUntil("the calendar", [] { return GuiMgr::Find<SignView>()->GetMonthDays() != 0; });
    run(1);
    EXPECT_TRUE(Player::singleton()->IsOpeningMall());
    EXPECT_TRUE(isShowing("TimeLostView")) << "the shop still waits";
    // Once the wait's full time has passed without an answer, both the opening flag and the
    // waiting mask must be cleared.
    run(TimeLostView::kSeconds);
    EXPECT_FALSE(Player::singleton()->IsOpeningMall());
    EXPECT_FALSE(TimeLostView::IsWaiting());
}

// The arena's store is opened from the arena's screen.
TEST_F(Shopping, AShopWithAMoneyOfItsOwnShowsItInPlaceOfTheBarsCounters) {
    role().value(eUSERDWORDVAL_TYPE::ArenaCurrency) = 150;
    enterWorld();
    OpenMallView(eTYPE_MALL_VIEW::Arena_XIANSHI);
    wait(kMall);
    run(0.5F);
    shot("shop-arena");
    EXPECT_EQ(text(kMall, kOwnMoney), "150");
    EXPECT_FALSE(widget("TitleUILayer", kSilver).isShowing());

    // Finds the first slot that costs more than the 150 held. With prices of 100, 150 and 200 it
    // stops at index 2, since 150 can still be paid.
    size_t dear = 0;
    while (dear < 6 && std::stoul(text(kGoods, kPrice, dear)) <= 150) ++dear;
    ASSERT_LT(dear, 6U);
    tap(kGoods, kItemPanel, dear);
    wait(kOffer);
    tap(kOffer, kConfirm);
    waitText("Not enough Arena Medals.");
    // Unlike silver and diamonds, which the client checks before sending, a shortage of this money
    // is found by the server, so one request is expected.
    EXPECT_EQ(purchases().size(), 1U) << "the server judges this money";

    tap("PlayerHeadView", kBack);
    waitGone(kMall);
    EXPECT_TRUE(widget("TitleUILayer", kSilver).isShowing());
}

TEST_F(Shopping, ShortOfDiamondsTheOfferPromptsAndSendsNothing) {
    newRole().level = 20;
    role().diamonds = 0;
    enterWorld();
    openShop(kBuildingShop1);
    tap(kGoods, kItemPanel, slotPricedIn(false));
    wait(kOffer);
    tap(kOffer, kConfirm);
    wait("ComnPopView");
    EXPECT_TRUE(sees(GetMSG(Msg::kNotEnoughDiamonds)));
    // The offer stays open beneath the prompt, and nothing has been sent.
    EXPECT_TRUE(isShowing(kOffer));
    EXPECT_TRUE(purchases().empty());
}

}  // namespace
