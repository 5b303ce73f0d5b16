#include "Data/Tables/ItemRecords.h"
#include "Model/Pray/PrayMgr.h"
#include "View/Pray/PrayPurchase.h"
#include "View/Shop/BuyGoodsView.h"
#include "View/Shop/MallView.h"
#include "kits/Analytics.h"
#include "tests/client/View/ViewTest.h"

namespace {

using Shop = ViewTest;

TEST_F(Shop, TheBuyPopUpBuysOnlyWhileItsShopIsOpen) {
    constexpr int kConfirm = 107;
    constexpr uint32_t kCudgel = 1000001, kArenaPoints = 5000004;  // a price that the server checks
    const _tagRES_SHOP_GOODS row{.id = 3, .itemId = kCudgel, .count = 1, .moneyType = kArenaPoints, .price = 5};
    const Ref<MallView> mall = engine::make<MallView>();
    for (const bool open : {false, true}) {
        if (open) {
            GuiMgr::Remember(mall.get());
        } else {
            GuiMgr::Forget<MallView>();
        }
        kits::analyticsCalls().take();
        BuyGoodsView* popUp = BuyGoodsView::AddBuyGoodsView(gui(), row, 2, 100);
        ASSERT_TRUE(popUp);
        run(1);
        tap(popUp->Get(kConfirm));
        EXPECT_EQ(kits::analyticsCalls().take().size(), open ? 2u : 0u)
            << "the item and the price, if the shop is open";
        EXPECT_TRUE(IsGone(popUp)) << open;
    }
    GuiMgr::Forget<MallView>();
}

// With no line to the server the wish does not go out, and nothing waits for its result: a later one may be made.
TEST_F(Shop, AWishThatCouldNotBeSentLeavesNothingPending) {
    PrayMgr& wells = *PrayMgr::singleton();
    PrayInterface& coin = *wells.GetPrayInterface(ePRAY_TYPE::Coin);
    coin.setUnlockFreeTime(0);
    ASSERT_TRUE(coin.isFreeNow());
    EXPECT_FALSE(BuyDraws(coin, 1, true));
    EXPECT_TRUE(wells.IsLastPurchaseFinish());
}

}  // namespace
