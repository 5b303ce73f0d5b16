/*
 * Plays the VIP screen, its package store and its gift bag window by tapping widgets, with a test
 * server behind the client. A test sets the role's recharge total first, then openVip enters the
 * world and openGiftBags goes on from there. Results are read from the texts shown, from the
 * client's singletons, and from the role and requests on the server's side. Some tests hold back
 * or push server messages to bring replies late or unasked.
 */
#include "Model/Player/Player.h"
#include "Model/Protocol/Pay.h"
#include "Model/Protocol/Store.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipGiftBagView.h"
#include "View/Vip/VipView.h"
#include "tests/support/InWorld.h"

namespace {
// Tags are looked up within one view, so a number can serve twice: 13 is kLevel in VipView and
// kName in StoreGoodsView.
enum HomeTag { kRecharge = 16 };
enum VipTag {
    kClose = 1,
    kSwitch = 10,
    kMissing = 12,
    kLevel = 13,
    kNextLevel = 14,
    kPageLevel = 21,
    kPages = 22,
    kNextPage = 242,
    kBelowTop = 277,
    kAtTop = 278,
    kGiftBags = 762,
};
enum PackageTag { kTouch = 10, kName = 13, kPackagePrice = 14, kBonus = 15 };
enum GiftBagTag { kBuy = 512, kBagPrice = 506, kLevelOfBag = 656, kSecondBox = 373, kGiftClose = 363 };
enum PrizeTag { kConfirm = 755 };

constexpr const char* kVip = "VipView";
constexpr const char* kGifts = "VipGiftBagView";
constexpr const char* kPrizes = "VipGiftBagPrizeListView";

class Recharging : public testing_support::InWorld {
protected:
    void openVip() {
        enterWorld();
        tap("HomePageView", kRecharge);
        wait(kVip);
    }

    // Needs openVip first, since kSwitch and the gift bag button are both tapped on the VIP
    // screen.
    void openGiftBags() {
        tap(kVip, kSwitch);
        tap(kVip, kGiftBags);
        wait(kGifts);
    }

    // Counts what the client sent, whatever the answer, so an unchanged count shows that a tap was
    // stopped before it reached the server.
    size_t giftPurchases() { return server().requests<MSG_CG_PAY_VIPGIFTBAG_BUG_C2G>().size(); }
};

TEST_F(Recharging, ARechargeRaisesTheLevelOnTheOpenScreen) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 0;
    // Bit 1 marks package 2, at index 1 in the store, as bought once. Its bonus text is therefore
    // the plain one, while index 2 still promises the first-time bonus.
    role().value(eOTHERSTATE_TYPE::RechargeProductsBought) = 0b10;
    openVip();
    EXPECT_EQ(text(kVip, kLevel), "0");
    EXPECT_EQ(text(kVip, kMissing), "10");
    EXPECT_EQ(text(kVip, kNextLevel), "1");
    EXPECT_EQ(text("StoreGoodsView", kName, 0), "Monthly Card");
    EXPECT_EQ(text("StoreGoodsView", kPackagePrice, 0), "¥25");
    EXPECT_EQ(text("StoreGoodsView", kBonus, 1), "1300 extra diamonds") << "package 2 has had its first recharge";
    EXPECT_EQ(text("StoreGoodsView", kBonus, 2), "3280 extra the first time");
    run(1);
    shot("vip-store");

    const uint32_t diamonds = Player::singleton()->GetRoleToken();
    tap("StoreGoodsView", kTouch, 2);  // 3280 diamonds
    // The reply takes time to arrive. The total goes from 0 to 3280, which is level 7, and level 8
    // at 5000 is then 5000 - 3280 = 1720 away.
    waitUntil("the level to rise", [&] { return text(kVip, kLevel) == "7"; });
    EXPECT_EQ(text(kVip, kNextLevel), "8");
    EXPECT_EQ(text(kVip, kMissing), "1720");
    EXPECT_EQ(Player::singleton()->GetRoleToken(), diamonds + 3280 + 3280) << "with the first-recharge bonus";
    EXPECT_EQ(role().diamonds, Player::singleton()->GetRoleToken());
    EXPECT_EQ(Player::singleton()->GetRoleVipType(), role().vipLevel());
    EXPECT_EQ(server().requests<MSG_CG_STORE_BUY_DIAMOND_C2G>().size(), 1U);
    EXPECT_TRUE(GuiMgr::Find<VipView>()->HasMask()) << "touches wait while the payment starts";
    run(5);
    // This second request comes 5 seconds after the payment's mask. At 10.5 seconds no mask may be
    // left, so it must neither add one nor restart the wait.
    GuiMgr::Find<VipView>()->addMask(10, 2.5F);
    run(5.5F);
    EXPECT_FALSE(GuiMgr::Find<VipView>()->HasMask()) << "a second mask neither stacks nor waits longer";
    EXPECT_FALSE(GuiMgr::Find<VipView>()->HasMask());

    tap(kVip, kSwitch);
    EXPECT_EQ(text(kVip, kPageLevel), "8");
    run(1);
    // Pages count from 0 and levels from 1, so level 8 is page 7.
    EXPECT_EQ(dynamic_cast<PageView&>(widget(kVip, kPages)).getCurrentPage(), 7) << "the page of the level shown";
    EXPECT_TRUE(sees("VIP 8: 5000 recharged in all.")) << "a page built for a level reached while the screen was open";
    shot("vip-privileges");
    for (int page = 8; page < 15; ++page) tap(kVip, kNextPage);
    EXPECT_EQ(text(kVip, kPageLevel), "15");
    EXPECT_FALSE(widget(kVip, 24).isShowing()) << "the last page has no next";
}

TEST_F(Recharging, TheHighestLevelNeedsNothingMore) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 150000;
    openVip();
    EXPECT_EQ(text(kVip, kLevel), "15");
    EXPECT_TRUE(widget(kVip, kAtTop).isShowing());
    EXPECT_FALSE(widget(kVip, kBelowTop).isShowing());
    // The shown page stays at 15, as there is no next level to turn to.
    EXPECT_EQ(GuiMgr::Find<VipView>()->GetShownPage(), 15);
}

TEST_F(Recharging, AGiftBagListsItsPrizesThenCoolsDownForAWeek) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 10;  // VIP 1
    openVip();
    openGiftBags();
    EXPECT_EQ(text(kGifts, kLevelOfBag), "VIP 1 Gift Bag");
    EXPECT_EQ(text(kGifts, kBagPrice), "Price: 100 diamonds");
    run(1);
    shot("vip-gift-bags");

    tap(kGifts, kSecondBox);
    EXPECT_EQ(text(kGifts, kLevelOfBag), "VIP 2 Gift Bag");
    tap(kGifts, kBuy);
    EXPECT_TRUE(sees("Your VIP level is too low for this gift bag."));

    tap(kGifts, 365);
    const uint32_t diamonds = role().diamonds;
    const uint32_t cakes = role().owned(3000003);
    // Withholding must begin before the tap. The 16 seconds outlast the client's wait, so the
    // second tap sends another request while the first is still unanswered.
    server().withhold(MSG_CG_PAY_VIPGIFTBAG_BUG_C2G::kKey);
    tap(kGifts, kBuy);
    run(16);  // the wait gives up on it
    tap(kGifts, kBuy);
    server().release();  // the first is bought, and the second refused for the week
    wait(kPrizes);
    EXPECT_EQ(giftPurchases(), 2U);
    EXPECT_EQ(VipGiftBagManager::singleton()->GetPrizeItemTotleNum(), 5U)
        << "the first purchase's extra item is there, and the unanswered one's are not counted again";
    // Two requests went out, but the price of 100 is taken once.
    EXPECT_EQ(role().diamonds, diamonds - 100);
    EXPECT_EQ(role().owned(3000003), cakes + 3);
    waitGone("FloatMsgView");  // the first wait's timeout, told before the late answers came
    shot("vip-gift-prizes");
    tap(kPrizes, kConfirm);
    waitGone(kPrizes);
    EXPECT_EQ(VipGiftBagManager::singleton()->GetPrizeItemTotleNum(), 0U);

    EXPECT_EQ(text(kGifts, kBagPrice), "Price: 200 diamonds") << "later purchases";
    tap(kGifts, kBuy);
    // A week is 7 * 24 = 168 hours. The client refuses by itself, so the count of requests stays
    // at 2.
    EXPECT_TRUE(sees("Bought already. Available again in 168 h 0 min."));
    EXPECT_EQ(giftPurchases(), 2U);
}

TEST_F(Recharging, LateOrDamagedGiftBagRepliesChangeNothing) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 10;
    openVip();
    openGiftBags();
    // Bags exist for levels 1 to 15, so these three values fall just below, just above and far
    // beyond the range.
    for (const uint8_t level : {0, 16, 255}) server().push(MSG_CG_PAY_VIPGIFTBAG_BUG_G2C{.vipLevel = level});
    run(1);
    EXPECT_FALSE(isShowing(kPrizes)) << "no such bag";
    EXPECT_TRUE(VipGiftBagManager::singleton()->JudgeFirstByVIPLevel(0));

    tap(kGifts, kGiftClose);
    waitGone(kGifts);
    EXPECT_EQ(GuiMgr::Find<VipGiftBagView>(), nullptr);
    server().push(MSG_CG_PAY_VIPGIFTBAG_BUG_G2C{.vipLevel = 3});
    run(1);
    EXPECT_FALSE(isShowing(kPrizes)) << "the gift bags are closed";
    // The late reply for level 3 opens no prize list but still starts that bag's cooldown, kept
    // under index 2 because bags count from 0 here.
    EXPECT_EQ(VipGiftBagManager::singleton()->JudgeBuyCDTime(2), kVipGiftBagCooldown);
}

TEST_F(Recharging, AnOrderForAnUnknownPackageIsCancelled) {
    openVip();
    server().push(MSG_CG_PAY_CREATEORDER_G2C{.packageId = 99, .serial = "MQ-unknown"});
    run(1);
    // The client answers the unasked order with a single cancel that carries its serial, and keeps
    // no serial of its own.
    const auto cancels = server().requests<MSG_CG_PAY_CANCELORDER_C2G>();
    ASSERT_EQ(cancels.size(), 1U);
    EXPECT_EQ(cancels[0].order.view(), "MQ-unknown");
    EXPECT_TRUE(Player::singleton()->GetPayOrderSerial().empty());
}

}  // namespace
