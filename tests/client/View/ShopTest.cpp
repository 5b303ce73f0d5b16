#include "Data/Tables/ItemRecords.h"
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

}  // namespace
