// The guild's prize draw: boxes opened for free and then for diamonds, each prize flown from its box into the pop-up,
// heroes the player has turned into soul stones, and the board reset for free and then for a price.

#include <set>

#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/StoredValues.h"
#include "View/Faction/FactionPrizeResultView.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/GotHeroView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"
#include "sandbox/features/FactionPrize.h"
#include "tests/journeys/InGuild.h"
#include "tests/journeys/PrizeTips.h"

namespace {

// Plays the guild's prize board through the client and holds it against the sandbox's own board
// after each step. The board keeps two separate marks per slot: the box that was opened and the
// prize that was won, which may lie in different slots. The fixture's openBox plays one draw from
// tap to closed pop-up and works out the prize from what changed on the server, while reset
// confirms the question first. The tests cover the full run of free and paid draws, refusals that
// arrive late, slot numbers past the board, and the allowances of VIP levels.
enum HomeTag { kPrizeButton = 93, kPrizePoint = 100 };
// Boxes and sold marks are numbered in rows: slot 0 is 5000 and 6000, slot 11 is 5011 and 6011.
enum BoardTag {
    kFirstBox = 5000,
    kFirstSoldMark = 6000,
    kReset = 2594,
    kFreeResets = 2593,
    kResetPrice = 2592,
    kDrawPrice = 2620,
    kFreeDraws = 2621,
    kDiamond = 4145,
};
enum ResultTag { kPrize = 1, kOk = 2, kName = 4345, kBoxPlace = 4344 };
enum EffectTag { kBox = 100001, kQualityBurst = 100010 };
enum GotHeroTag { kGotHeroConfirm = 1, kConversion = 5 };
enum PopTag { kPopCancel = 12, kPopOk = 13, kPopQuestion = 14 };
enum TitleTag { kTitleBack = 61 };

constexpr size_t kSlots = kMallGoodsSlots;
constexpr engine::Vec2 kBoardTipShift{30, 0};

class FactionPrize : public testing_support::InGuild {
protected:
    // The base class goes first, as it prepares the role that is changed here. The tests count on
    // the allowance of VIP level 0, two free draws and one free reset, and on diamonds enough for
    // every paid draw of a board.
    void SetUp() override {
        InGuild::SetUp();
        role().level = 30;
        role().value(eUSERDWORDVAL_TYPE::RechargeTotal) = 0;
        role().diamonds = 5000;
    }

    void openBoard() {
        tap("FactionHomePageView", kPrizeButton);
        wait("FactionPrizeView");
        run(0.5F);
    }

    FactionPrizeView& board() { return *GuiMgr::Find<FactionPrizeView>(); }
    sandbox::PrizeBoard& serverBoard() { return sandbox::prizeBoardOf(role()); }
    bool showing(std::string_view screen, int tag) { return widget(screen, tag).isShowing(); }
    std::string boxPicture(size_t slot) {
        return dynamic_cast<ImageBox&>(widget("FactionPrizeView", kFirstBox + static_cast<int>(slot))).getPictureName();
    }

    // The client's board as the sandbox holds it, drawn as its flags say.
    void expectBoardAgrees() {
        // The server's board is read by reference, so it is the state of this moment. Call this
        // only when the client has had time to hear the last change.
        const sandbox::PrizeBoard& kept = serverBoard();
        for (size_t slot = 0; slot < kSlots; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(board().GetGoodsId(slot), kept.goodsIds[slot]);
            EXPECT_EQ(board().IsSold(slot), kept.sold[slot] != 0);
            EXPECT_EQ(board().IsOpened(slot), kept.opened[slot] != 0);
            // The sold mark and the box picture follow different flags: a draw from box 0 that
            // wins the prize of slot 7 opens box 0 and marks slot 7.
            EXPECT_EQ(showing("FactionPrizeView", kFirstSoldMark + static_cast<int>(slot)), kept.sold[slot] != 0);
            EXPECT_EQ(boxPicture(slot),
                      kept.opened[slot] != 0 ? "n_icon_factionprize_goldopen.png" : "n_icon_factionprize_gold.png");
        }
    }

    struct Drawn {
        uint32_t itemId = 0;       // what the role was given
        uint32_t convertedId = 0;  // the hero it stands for, when it is his soul stones
        bool newHero = false;
    };

    // Opens the box and plays the pop-up through to its OK: the box opens, the prize flies out and lands with its
    // light. Returns what the sandbox gave.
    Drawn openBox(size_t slot, const std::string& shotName = {}) {
        // Copies, not references: both the board and the heroes change while the pop-up plays, and
        // the prize is found by comparing them with their state before the tap.
        const sandbox::PrizeBoard before = serverBoard();
        const auto owned = role().heroes;
        tap("FactionPrizeView", kFirstBox + static_cast<int>(slot));
        wait("FactionPrizeResultView");
        EXPECT_NE(widget("FactionPrizeResultView", kBoxPlace).getChildByTag(kBox), nullptr);
        // The OK button sleeps until the box has opened, so the pop-up cannot be closed over a
        // prize that is still inside.
        EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionPrizeResultView", kOk)).isEnabled());
        if (!shotName.empty()) {
            run(0.4F);
            shot(shotName + "-box");
        }

        // The prize leaves the box as the OK button wakes.
        const FactionPrizeResultView& result = *GuiMgr::Find<FactionPrizeResultView>();
        waitUntil("the box to open",
                  [&] { return dynamic_cast<Widget&>(widget("FactionPrizeResultView", kOk)).isEnabled(); });
        EXPECT_TRUE(result.GetFlyer() && result.GetFlyer()->isVisible());

        const sandbox::PrizeBoard& after = serverBoard();
        // The winning slot is the one whose sold flag changed. kSlots stands for none found; the
        // expectation reports that case, and at() then throws instead of reading beyond the goods.
        size_t won = kSlots;
        for (size_t k = 0; k < kSlots; ++k) {
            if (after.sold[k] != before.sold[k]) won = k;
        }
        EXPECT_LT(won, kSlots);
        EXPECT_NE(after.opened[slot], 0);
        const auto* row = server().world().tables.shopchoujiang_goods().FindData(after.goodsIds.at(won));
        EXPECT_NE(row, nullptr);
        // A hero the role already owned becomes his soul stones, with the hero's id kept in
        // convertedId. Ownership is taken from before the tap, because a hero won just now is in
        // the role's list too and would pass for a duplicate. After the exchange itemId is no hero
        // any more, so newHero stays false.
        Drawn drawn{row ? row->itemId : 0};
        if (ItemId::IsHero(drawn.itemId) && owned.contains(drawn.itemId))
            drawn = {ItemId::SoulOf(drawn.itemId), drawn.itemId};
        drawn.newHero = ItemId::IsHero(drawn.itemId);

        // The flyer is visible only between box and landing place, so its vanishing marks the
        // landing. The name and the burst of light are read after that.
        waitUntil("the prize to land", [&] { return !result.GetFlyer()->isVisible(); });
        EXPECT_EQ(text("FactionPrizeResultView", kName), RewardName(drawn.itemId));
        const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(drawn.itemId);
        if (item && item->quality >= 2)
            EXPECT_NE(widget("FactionPrizeResultView", kPrize).getChildByTag(kQualityBurst), nullptr);
        if (!shotName.empty()) {
            run(0.6F);
            shot(shotName);
        }
        // Either kind of hero brings a second pop-up over the result, which has to be confirmed
        // before the result's own OK can be reached. The conversion line tells them apart: present
        // for a duplicate, hidden for a new hero.
        if (drawn.convertedId != 0) {
            wait("GotHeroView");
            EXPECT_EQ(text("GotHeroView", kConversion), GotHeroView::GetConvertInfo(drawn.convertedId));
            run(0.6F);
            shot("faction-prize-owned-hero");
            tap("GotHeroView", kGotHeroConfirm);
            waitGone("GotHeroView");
        }
        if (drawn.newHero) {
            wait("GotHeroView");
            EXPECT_FALSE(showing("GotHeroView", kConversion));
            tap("GotHeroView", kGotHeroConfirm);
            waitGone("GotHeroView");
        }
        // Named draws also check the tip on the prize. A new hero is left out.
        if (!shotName.empty() && !drawn.newHero)
            testing_support::expectPrizeTip(*this, drawn.itemId, {}, [&] { shot(shotName + "-tip"); });
        tap("FactionPrizeResultView", kOk);
        waitGone("FactionPrizeResultView");
        return drawn;
    }

    void reset(const std::string& question) {
        tap("FactionPrizeView", kReset);
        wait("ComnPopView");
        // The question is compared in full, since it carries the price: a wrong count of free
        // resets would show here before anything is spent.
        EXPECT_EQ(text("ComnPopView", kPopQuestion), question);
        tap("ComnPopView", kPopOk);
        run(0.5F);
    }
};

TEST_F(FactionPrize, FreeDrawsThenDiamondsRevealEveryPrizeAndResetsBringTwelveNewOnes) {
    // Every hero of the draw is the role's already, so a hero comes as soul stones.
    for (const _tagRES_SHOP_GOODS& row : server().world().tables.shopchoujiang_goods()) {
        // Granted before the world is entered, so the client starts with the heroes as well. The
        // check for a converted hero after the twelve draws depends on this.
        if (ItemId::IsHero(row.itemId)) role().grant(row.itemId);
    }
    enterWorld();
    foundEmberwatch();
    EXPECT_TRUE(showing("FactionHomePageView", kPrizePoint));
    run(2);  // the founding's tip fades
    openBoard();
    shot("faction-prize");
    expectBoardAgrees();
    // Held, an item shows its tip in brief on its icon, a little to the right; a chip its tip in detail.
    std::set<std::string> pictured;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const uint32_t prize = server().world().tables.shopchoujiang_goods().FindData(board().GetGoodsId(slot))->itemId;
        if (ItemId::IsHero(prize)) continue;
        const std::string name = ItemId::IsChip(prize) ? "faction-prize-chip-tip" : "faction-prize-item-tip";
        testing_support::expectPrizeTip(*this, prize, kBoardTipShift, [&] {
            if (pictured.insert(name).second) shot(name);
        });
    }
    EXPECT_EQ(text("FactionPrizeView", kDrawPrice), "Free draw");
    EXPECT_EQ(text("FactionPrizeView", kFreeDraws), "Free draws: 2/2");
    EXPECT_FALSE(showing("FactionPrizeView", kDiamond));
    EXPECT_EQ(text("FactionPrizeView", kFreeResets), "1/1");
    EXPECT_FALSE(showing("FactionPrizeView", kResetPrice));

    // Two draws are free; the third costs 20 diamonds, and each after that the next price of the row.
    constexpr uint32_t kPaid[] = {20, 20, 40, 40, 60, 60, 80, 80, 100, 100};
    bool convertedHero = false;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        SCOPED_TRACE(slot);
        const uint32_t diamonds = role().diamonds;
        const Drawn drawn = openBox(slot, slot == 0 ? "faction-prize-result" : "");
        convertedHero = convertedHero || drawn.convertedId != 0;
        EXPECT_EQ(diamonds - role().diamonds, slot < 2 ? 0 : kPaid[slot - 2]);
        // The day's count of opened boxes runs with the loop, free draws included: after slot 0 it
        // is 1, after slot 11 it is 12.
        EXPECT_EQ(role().value(eDAILYSTATE_TYPE::FactionPrizesOpened), slot + 1);
        expectBoardAgrees();
        if (slot == 1) {
            EXPECT_EQ(text("FactionPrizeView", kDrawPrice), "Draw for 20");
            EXPECT_TRUE(showing("FactionPrizeView", kDiamond));
            EXPECT_FALSE(showing("FactionPrizeView", kFreeDraws));
            shot("faction-prize-paid");
        }
    }
    EXPECT_TRUE(convertedHero);
    EXPECT_EQ(text("FactionPrizeView", kDrawPrice), "Every prize is won. Reset for new ones.");
    EXPECT_FALSE(showing("FactionPrizeView", kDiamond)) << "no price for a draw that cannot be made";
    shot("faction-prize-all-won");

    // An opened box asks nothing.
    server().clearRequests();
    tap("FactionPrizeView", kFirstBox);
    waitText("This box is already open.");
    run(0.5F);
    EXPECT_TRUE(server().requests<MSG_CG_STORE_FACTIONCHOUJIANG_C2G>().empty());

    // The day's free reset, then one for 20 diamonds: twelve new goods, every box shut.
    const auto expectFreshBoard = [&] {
        expectBoardAgrees();
        for (size_t slot = 0; slot < kSlots; ++slot) {
            EXPECT_FALSE(board().IsOpened(slot));
            EXPECT_FALSE(board().IsSold(slot));
        }
        // A set drops duplicates, so a size of twelve proves that no two slots hold the same
        // goods.
        std::set<uint32_t> goods(serverBoard().goodsIds.begin(), serverBoard().goodsIds.end());
        EXPECT_EQ(goods.size(), kSlots);
    };
    reset("Reset the board for free? Twelve new prizes will take the place of these.");
    expectFreshBoard();
    EXPECT_FALSE(showing("FactionPrizeView", kFreeResets));
    EXPECT_EQ(text("FactionPrizeView", kResetPrice), "Next reset: 20 diamonds");
    const uint32_t diamonds = role().diamonds;
    reset("Reset the board for 20 diamonds? Twelve new prizes will take the place of these.");
    EXPECT_EQ(diamonds - role().diamonds, 20u);
    expectFreshBoard();
    shot("faction-prize-reset");

    // Refusals end their waits at once. A refused box stays opened until the board is drawn from the server again.
    server().withhold(MSG_CG_STORE_FACTIONCHOUJIANG_C2G::kKey);
    tap("FactionPrizeView", kFirstBox);
    run(0.3F);
    role().diamonds = 0;
    server().release();
    run(0.5F);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_FALSE(isShowing("FactionPrizeResultView"));
    // The client opens the box on the tap, before the answer, and the refusal does not shut it
    // again. The server's flag stays 0, so the two boards differ until the view is opened anew.
    EXPECT_TRUE(board().IsOpened(0));
    EXPECT_EQ(serverBoard().opened[0], 0);
    server().clearRequests();
    tap("FactionPrizeView", kFirstBox);
    waitText("This box is already open.");
    EXPECT_TRUE(server().requests<MSG_CG_STORE_FACTIONCHOUJIANG_C2G>().empty());

    // 50 covers the reset's 20, so the client asks its question and sends the request; the purse
    // is then emptied while the request is held, as with the draw.
    role().diamonds = 50;
    server().world().update();
    run(1);
    server().withhold(MSG_CG_STORE_REFRESH_C2G::kKey);
    reset("Reset the board for 20 diamonds? Twelve new prizes will take the place of these.");
    role().diamonds = 0;
    server().release();
    run(0.5F);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    // Still the free reset and the one paid for: the refused third one is not counted.
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::FactionPrizeResets), 2);
    tap("PlayerHeadView", kTitleBack);
    waitGone("FactionPrizeView");
    run(0.5F);
    openBoard();
    expectBoardAgrees();

    // Short of diamonds, neither a draw nor a reset is asked for.
    role().diamonds = 10;
    server().world().update();
    run(1);
    server().clearRequests();
    tap("FactionPrizeView", kFirstBox);
    waitText("Not enough diamonds. Recharge now?");
    shot("faction-prize-short");
    tap("ComnPopView", kPopCancel);
    waitGone("ComnPopView");
    tap("FactionPrizeView", kReset);
    waitText("Not enough diamonds. Recharge now?");
    tap("ComnPopView", kPopCancel);
    waitGone("ComnPopView");
    EXPECT_TRUE(server().requests<MSG_CG_STORE_FACTIONCHOUJIANG_C2G>().empty());
    EXPECT_TRUE(server().requests<MSG_CG_STORE_REFRESH_C2G>().empty());
    EXPECT_FALSE(board().IsOpened(0));
    expectBoardAgrees();
}

TEST_F(FactionPrize, AResultNamingSlotsPastTheBoardMarksNone) {
    enterWorld();
    foundEmberwatch();
    openBoard();
    const auto hostile = [&](uint8_t slot) {
        // The result is sent without any request, so the client has to take the slots from the
        // message alone. The pop-up still plays to its end for each, and only the marks on the
        // board are in question.
        role().send(MSG_CG_STORE_FACTIONCHOUJIANG_G2C{
            .itemId = ItemId::kLargeExpItem, .soldSlot = slot, .openedSlot = slot, .count = 1});
        wait("FactionPrizeResultView");
        waitUntil("the prize to land",
                  [&] { return dynamic_cast<Widget&>(widget("FactionPrizeResultView", kPrize)).isEnabled(); });
        tap("FactionPrizeResultView", kOk);
        waitGone("FactionPrizeResultView");
    };
    // 12 is the first slot past the board, 13 the next and 255 the highest a byte can hold. All
    // slots are checked after each, so a number that wrapped round to a valid slot would be seen
    // too.
    for (const uint8_t slot : {uint8_t{12}, uint8_t{13}, uint8_t{255}}) {
        SCOPED_TRACE(int{slot});
        hostile(slot);
        for (size_t k = 0; k < kSlots; ++k) {
            EXPECT_FALSE(board().IsSold(k));
            EXPECT_FALSE(board().IsOpened(k));
        }
    }
    // The last slot is the board's own.
    hostile(11);
    EXPECT_TRUE(board().IsSold(11));
    EXPECT_TRUE(board().IsOpened(11));
    EXPECT_FALSE(board().IsOpened(0));
}

TEST_F(FactionPrize, VipLevelsGiveAThirdFreeDrawAndFromLevelFourASecondReset) {
    struct Case {
        uint32_t vip;
        const char* draws;
        const char* resets;
    };
    // Level 3 adds a draw but no reset, and level 4 adds the reset. The levels rise from case to
    // case because the same role is raised each time.
    constexpr Case kCases[] = {
        {0, "Free draws: 2/2", "1/1"}, {3, "Free draws: 3/3", "1/1"}, {4, "Free draws: 3/3", "2/2"}};
    enterWorld();
    foundEmberwatch();
    for (const Case& level : kCases) {
        SCOPED_TRACE(level.vip);
        role().raiseVipTo(level.vip);
        // The client must know the new level before the board opens; the board is closed and
        // reopened for each case so that its labels are filled afresh.
        server().world().update();
        run(1);
        openBoard();
        EXPECT_EQ(text("FactionPrizeView", kFreeDraws), level.draws);
        EXPECT_EQ(text("FactionPrizeView", kFreeResets), level.resets);
        tap("PlayerHeadView", kTitleBack);
        waitGone("FactionPrizeView");
        run(0.5F);
    }

    // With a VIP level the sandbox gives the third draw free as well.
    openBoard();
    const uint32_t diamonds = role().diamonds;
    // No heroes were granted in this test, so a draw may bring a new one; openBox confirms that
    // pop-up as well.
    for (size_t slot = 0; slot < 3; ++slot) openBox(slot);
    EXPECT_EQ(role().diamonds, diamonds);
    EXPECT_EQ(text("FactionPrizeView", kDrawPrice), "Draw for 20");
    tap("PlayerHeadView", kTitleBack);
    waitGone("FactionPrizeView");
    run(1.5F);
    // The point on the guild page goes once the free draws are used, although both free resets of
    // level 4 are still unused.
    EXPECT_FALSE(showing("FactionHomePageView", kPrizePoint));
}

}  // namespace
