/*
 * Plays the draws through the client's own windows and checks three things against each other:
 * what the screen shows, which purchase requests reached the server, and whether the client's
 * Player matches the server's role. A test prepares the role first and then enters the world. A
 * card's check button opens its purchase panel, a buy leads to the result window, and watchReveal
 * carries the test past the hero pop-ups in between. Replies that ordinary play would not give are
 * made by withholding the server's answer and pushing a hand-built one.
 */
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Pray/PrayMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/TownBuildings.h"
#include "tests/journeys/PrizeTips.h"
#include "tests/support/InWorld.h"

namespace {
using testing::StartsWith;

constexpr const char* kCard = "PrayTitleView";
constexpr const char* kPanel = "PrayPurchaseView";
constexpr const char* kHeroPanel = "PrayHeroPurchaseView";
constexpr const char* kResult = "PrayResultView";
enum CardTag { kCheck = 15, kCardFreeCount = 131, kCardCountdown = 132, kCardPrice = 141, kRedPoint = 2661144 };
enum PanelTag { kReturn = 1, kBuyOne = 13, kBuyTen = 16, kCountdown = 112, kPrice = 121, kHeroBuy = 11 };
// Ten slots run from 1010 to 1019, and a slot's name label has the tag slot * 10 + 1, so slot 1013
// is named by 10131.
enum ResultTag { kAgain = 12, kDone = 13, kFirstSlot = 1010, kSingleName = 10201 };
enum GotHeroTag { kConfirm = 1, kConversion = 5, kHeroName = 24 };
// Passed as the index among the equal cards on the screen, so the order here must be the order of
// the cards. A call without an index reads the coin card.
enum Column : size_t { kCoin, kDiamond, kHero };

class Praying : public testing_support::InWorld {
protected:
    void openWell() {
        role().value(eUSERWORDVAL_TYPE::CoinPrays) = role().value(eUSERWORDVAL_TYPE::DiamondPrays) = 1;
        enterWorld();
        tap("HomePageView", kBuildingPray);
        wait("PrayView");
    }

    // The result window opens before its closing button appears, so the button marks the end of
    // the reveal. The window is tested first because the button is looked up inside it.
    bool revealed() const { return isShowing(kResult) && widget(kResult, kDone).isShowing(); }

    void watchReveal() {
        wait(kResult);
        // The comma runs the wait before each test of revealed(). With two heroes in a draw this
        // goes wait, confirm, wait, confirm, wait, and then leaves the loop.
        while (waitUntil("a hero or the end", [&] { return isShowing("GotHeroView") || revealed(); }), !revealed())
            tap("GotHeroView", kConfirm);
    }

    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        // A hidden slot gives an empty name instead of being left out, so an index in the result
        // is still the slot's position.
        for (int slot = kFirstSlot; slot < kFirstSlot + 10; ++slot)
            names.push_back(widget(kResult, slot).isShowing() ? text(kResult, slot * 10 + 1) : "");
        return names;
    }

    // Withheld requests count too: the server notes them even when it does not answer.
    size_t purchases() { return server().requests<MSG_CG_PRAY_BUY_C2G>().size(); }

    void expectAgreement() {
        Player& player = *Player::singleton();
        EXPECT_EQ(player.GetSilverCoin(), role().silver);
        EXPECT_EQ(player.GetRoleToken(), role().diamonds);
        // Both loops go from the server's role to the client and look for ids, so item numbers are
        // not compared here.
        for (const auto& [id, hero] : role().heroes) EXPECT_TRUE(player.GetHeroInfoFormHeroListByID(id)) << id;
        for (const auto& [id, count] : role().bag) EXPECT_TRUE(player.GetItemManager()->FindItem(id)) << id;
    }
};

TEST_F(Praying, AFreeCoinDrawStartsACountdownThatEndsInTheNextOne) {
    role().silver = 0;
    // Three of the five free draws are used, which leaves the "2 of 5" below. With no silver, a
    // draw that succeeds must have been free.
    role().value(eDAILYSTATE_TYPE::FreeCoinPrays) = 3;
    openWell();
    EXPECT_EQ(text(kCard, kCardPrice), "Free");
    EXPECT_EQ(text(kCard, kCardFreeCount), "Free today: 2 of 5");
    shot("pray");

    tap(kCard, kCheck, kCoin);
    tap(kPanel, kBuyTen);
    tapText("Cancel");
    EXPECT_EQ(purchases(), 0U) << "ten are never free";
    tap(kPanel, kBuyOne);
    watchReveal();
    EXPECT_NE(text(kResult, kSingleName), "");
    run(1);
    shot("pray-result-one");
    tap(kResult, kDone);
    EXPECT_EQ(text(kPanel, kPrice), "10000");
    // Ten minutes less the few seconds of the reveal: anything from 00:09:50 to 00:09:59 passes.
    EXPECT_THAT(text(kPanel, kCountdown), StartsWith("00:09:5"));

    tap(kPanel, kReturn);
    EXPECT_THAT(text(kCard, kCardCountdown), StartsWith("00:09:5"));
    EXPECT_FALSE(widget(kCard, kRedPoint).isShowing());
    skipTime(600);
    run(1);
    EXPECT_EQ(text(kCard, kCardPrice), "Free");
    EXPECT_TRUE(widget(kCard, kRedPoint).isShowing());

    tap(kCard, kCheck, kCoin);
    tap(kPanel, kBuyOne);
    watchReveal();
    // The two draws above used the last free ones (3 + 2 = 5), so another needs silver that the
    // role lacks. No third request may go out.
    tap(kResult, kAgain);
    tapText("OK");
    EXPECT_FALSE(isShowing(kResult)) << "the offer of more money closes the result";
    EXPECT_EQ(purchases(), 2U);
    EXPECT_TRUE(sees("No free wishes left today"));
    expectAgreement();
}

TEST_F(Praying, TenDrawsFillTheSlotsInOrderAndPauseForHeroes) {
    openWell();
    tap(kCard, kCheck, kDiamond);
    // The first purchase stays unanswered, so the second tap falls while the client is still
    // waiting and must send nothing.
    server().withhold(MSG_CG_PRAY_BUY_C2G::kKey);
    tap(kPanel, kBuyTen);
    tap(kPanel, kBuyTen);
    EXPECT_EQ(purchases(), 1U);

    constexpr uint32_t kChip = 2000206;
    constexpr uint32_t kBoomerang = 1000003;
    MSG_CG_PRAY_BUY_G2C reply{.count = 11, .result = PrayResult{2}};
    for (_tagPrayRewardItem& reward : reply.rewards) reward = {0, 3000001, 2};
    server().push(reply);
    run(0.5F);
    EXPECT_FALSE(isShowing(kResult)) << "more rewards than the message holds";

    reply.count = 10;
    reply.rewards[1] = {0, 209000, 1};
    // A hero can come as the reward's item id, as here, or in the first field together with the
    // soul it was turned into, as in rewards[3].
    reply.rewards[2] = {};
    reply.rewards[3] = {205000, ItemId::SoulOf(205000), 8};
    reply.rewards[4] = {0, kChip, 4};
    reply.rewards[9] = {0, kBoomerang, 1};
    server().push(reply);
    wait("GotHeroView");
    run(2);
    EXPECT_EQ(text("GotHeroView", kHeroName), "Lumi Starfall");
    // Two seconds on, the third slot is still empty: the reveal stands still until the hero is
    // confirmed.
    EXPECT_EQ(slotNames()[2], "");
    tap("GotHeroView", kConfirm);
    waitText("Fenna Foxfire Soul");
    EXPECT_TRUE(widget("GotHeroView", kConversion).isShowing());
    tap("GotHeroView", kConfirm);
    watchReveal();
    const std::string honey = "Honey Drop";
    // The empty rewards[2] takes no slot and the later ones move up: rewards[3] lands in slot 2,
    // rewards[9] in slot 8, and slot 9 stays hidden.
    EXPECT_THAT(slotNames(), testing::ElementsAre(honey, "Lumi Starfall", "Fenna Foxfire Soul", "Conjurer's Hat Chip",
                                                  honey, honey, honey, honey, "Boomerang", ""));
    testing_support::expectPrizeTip(*this, kBoomerang, {}, [&] { shot("pray-result-item-tip"); });
    testing_support::expectPrizeTip(*this, ItemId::SoulOf(205000));
    testing_support::expectPrizeTip(*this, kChip, {}, [&] { shot("pray-result-chip-tip"); });

    GuiMgr::singleton()->OnBackClicked();
    EXPECT_FALSE(isShowing(kResult));
    EXPECT_TRUE(isShowing("PrayView"));
}

TEST_F(Praying, BuyingWorksAgainAfterADrawARefusalAndALostReply) {
    role().diamonds = 6000;
    openWell();
    tap(kCard, kCheck, kDiamond);
    tap(kPanel, kBuyTen);
    run(0.9F);
    shot("pray-chest");
    watchReveal();
    EXPECT_THAT(slotNames(), testing::Each(testing::Ne("")));
    run(1);
    shot("pray-result-ten");

    // Changed without telling the client, which still believes it can pay. The request therefore
    // goes out and the refusal comes from the server.
    role().quietly([&] { role().diamonds = 0; });
    tap(kResult, kAgain);
    wait("ComnPopView");
    tapText("Cancel");
    role().diamonds = 3000;
    tap(kResult, kAgain);
    watchReveal();
    // Ten draws cost 2590 diamonds: 3000 - 2590 = 410.
    EXPECT_EQ(role().diamonds, 410U);
    expectAgreement();
    tap(kResult, kDone);

    server().withhold(MSG_CG_PRAY_BUY_C2G::kKey);
    tap(kPanel, kBuyOne);
    // Leaving the screen must drop the wait for the lost reply, or the next buy would be
    // swallowed. The five requests are the first ten, the refused one, the repeat and these two.
    tap("PlayerHeadView", 61);
    tap("HomePageView", kBuildingPray);
    tap(kCard, kCheck, kDiamond);
    tap(kPanel, kBuyOne);
    EXPECT_EQ(purchases(), 5U);
}

TEST_F(Praying, TheHeroDrawWaitsForItsHeroesAndNeedsVipEleven) {
    role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 0;
    role().raiseVipTo(10);
    // Must come before the well is opened, so that the card is tapped while its heroes are still
    // unknown.
    server().withhold(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G::kKey);
    openWell();
    tap(kCard, kCheck, kHero);
    EXPECT_TRUE(sees("still gathering"));
    server().release();
    run(3);
    // Opened panels stay open side by side, so the hero panel can still be tapped after the coin
    // card was opened last.
    for (const Column column : {kHero, kDiamond, kCoin}) tap(kCard, kCheck, column);
    shot("pray-purchase");
    tap(kHeroPanel, kHeroBuy);
    EXPECT_TRUE(sees("VIP 11"));
    EXPECT_EQ(purchases(), 0U);

    role().raiseVipTo(11);
    run(3);
    tap(kHeroPanel, kHeroBuy);
    watchReveal();
    std::string filled;
    for (const std::string& name : slotNames()) filled += name.empty() ? '-' : 'x';
    // Six prizes use slots 1 to 3 and 6 to 8, and the other four stay hidden.
    EXPECT_EQ(filled, "-xxx--xxx-");
    run(1);
    shot("pray-result-hero");
    expectAgreement();
}

TEST_F(Praying, TheGuideLeadsThroughTwoDrawsToTheStartingTeam) {
    enum { kGuideArea = 2 };
    newRole().setGuideProgress(0, GSN_EARLY_PRAY_BEGIN);
    enterWorld();
    for (int step = GSN_EARLY_PRAY_BEGIN; step <= GSN_EARLY_PRAY_END; ++step) {
        // A tap before the guide has reached the step would go to the previous one, so each step
        // is awaited first. The end step needs its tap as well.
        waitUntil("step " + std::to_string(step), [&] { return NewbieGuide::singleton()->IsGuiding(GuideStep{step}); });
        if (step == GSN_EARLY_PRAY_CHECK_SECOND_HERO) shot("pray-guide");
        tap("NewbieGuideUI", kGuideArea);
    }
    waitGone("PrayView");
    // Listed by hero id, not in the order drawn. The match is exact, so a further hero would fail
    // it.
    EXPECT_THAT(role().heroes, testing::ElementsAre(testing::Key(205000), testing::Key(212000), testing::Key(225000)));
    expectAgreement();
}

}  // namespace
