/*
 * Plays through the ways a hero grows: skills raised with points and silver, experience items, and
 * equipment refined with materials, along with the element chart and the bonds. A test usually
 * sets up the role on the server, enters the world, taps its way to a screen and then compares the
 * screen's texts, the client's model, the server's role and the requests sent. Setup that the
 * client should load has to be done before it enters; a change made later is deliberate and tests
 * how the client catches up. Whenever a test has passed, its teardown also compares client and
 * server as a whole.
 */
#include "Common/Msg.h"
#include "Data/Tables/HeroRecords.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/Item.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/HeroWuXingView.h"
#include "View/Hero/HeroDetailedTags.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {

using namespace HeroDetailedTags;

constexpr uint32_t kJinx = 238000;  // the veteran's best hero, so first in every list
constexpr const char* kDetail = "HeroDetailedView";

class Growth : public testing_support::InWorld {
protected:
    // The server's hero; at throws if the role does not have it. clientJinx is the client's copy,
    // which can be read only once the game has entered the world with its list of heroes.
    sandbox::HeroState& jinx() { return role().heroes.at(kJinx); }
    static Hero& clientJinx() { return *Player::singleton()->GetHeroInfoFormHeroListByID(kJinx); }
    static uint32_t inBag(uint32_t itemId) { return Player::singleton()->GetItemManager()->GetItemNum(itemId); }

    void leaveOnlyJinx() {
        std::erase_if(role().heroes, [](const auto& hero) { return hero.first != kJinx; });
        // The line-ups may still name heroes that were just erased, so they go too.
        role().lineUps.clear();
    }

    // Enters the world itself, so changes to the role that the client should start with have to be
    // made before this call.
    void openMenuEntry(int entry) {
        enterWorld();
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
        tap("TitleUILayer", entry);
    }

    void openJinx(int button) {
        // Heroes that can be summoned would head the list.
        std::erase_if(role().bag, [](const auto& stack) { return ItemId::IsSoul(stack.first); });
        openMenuEntry(TitleUILayer::kHeroList);
        wait("HeroListView");
        // Takes the first panel, which is Jinx once no hero waiting to be summoned stands ahead.
        tapInstance("HeroPanelView");
        tap(kDetail, button);
    }

    void confirm() {
        constexpr int kOk = 13;
        tap("ComnPopView", kOk);
        waitGone("ComnPopView");
    }

    // What the screen shows while a finger rests on a widget.
    void whileHolding(const char* screen, int tag, float seconds, const std::function<void()>& look) {
        // The look is scheduled first, because hold keeps the game running until the finger lifts.
        // Holding 0.05 s longer puts the look before the release: with 0.3 the finger stays down
        // for 0.35 s.
        GuiMgr::singleton()->scheduleOnce(seconds, look);
        hold(screen, tag, seconds + 0.05F);
    }

    // Looks at the screen as it is now, without waiting, so it has to follow the action closely,
    // before the tip fades.
    void expectMessage(uint32_t message) { EXPECT_TRUE(sees(GetMSG(message))) << GetMSG(message); }
    int percent(const char* screen, int tag) { return static_cast<ProgressBar&>(widget(screen, tag)).getPercent(); }

    void expectClientAgreesWithServer() {
        const Player* player = Player::singleton();
        EXPECT_EQ(player->GetSilverCoin(), role().silver);
        EXPECT_EQ(player->GetRoleToken(), role().diamonds);
        // Equal sizes together with equal counts for the server's items mean that the client holds
        // no extra item either.
        EXPECT_EQ(player->GetItemManager()->GetAllItemSize(), role().bag.size());
        for (const auto& [itemId, count] : role().bag) EXPECT_EQ(inBag(itemId), count) << itemId;
        EXPECT_EQ(clientJinx().GetLevel(), jinx().level);
        EXPECT_EQ(clientJinx().GetExp(), jinx().exp);
        for (size_t slot = 0; slot < kSkillSlots; ++slot)
            EXPECT_EQ(clientJinx().GetSkillLevel(slot), jinx().skillLevels[slot]);
    }

    void TearDown() override {
        // Runs before the base's teardown, while both sides can still be read. It is left out if
        // the game never started, and after a failure, where it would only add noise to the first
        // error.
        if (isLaunched() && !HasFailure()) expectClientAgreesWithServer();
        InWorld::TearDown();
    }
};

class Skills : public Growth {
protected:
    static constexpr const char* kList = "HeroSkillListView";
    static constexpr const char* kRow = "HeroSkillCellView";
    enum {
        kIcon = 11,
        kAdd = 12,
        kCondition = 15,
        kNote = 20,
        kSkillLevel = 21,
        kCost = 22,
        kPoints = 102,
        kBuy = 111
    };

    uint8_t& points() { return role().value(eOTHERSTATE_TYPE::SkillPoints); }
    size_t upgradesAsked() { return server().requests<MSG_CG_HERO_SKILLUPGRADE_C2G>().size(); }
};

// The first row shows slot 1. Its steps from 9 to 12 cost 900, 1300 and 1500 silver, 3700 in all.
// Two points pay for the first two steps, the third tap is refused, and ten bought points allow
// the last step and leave 9. The second start then has to show the same numbers from what the
// server kept.
TEST_F(Skills, AreRaisedUntilThePointsRunOutAndMoreAreBoughtAndItAllLasts) {
    earlierRun([&] {
        jinx().skillLevels[1] = 9;
        points() = 2;
        role().silver = 10000;
        role().diamonds = 10;  // exactly the price
        openJinx(kSkillsTab);
        EXPECT_EQ(text(kRow, kCost), "900");
        tap(kRow, kAdd);
        // The new level and price must stand there at once, without the waiting view in between.
        EXPECT_FALSE(TimeLostView::IsWaiting());
        EXPECT_EQ(text(kRow, kSkillLevel), "Lv. 10");
        EXPECT_EQ(text(kRow, kCost), "1300");
        EXPECT_EQ(text(kList, kPoints), "1");
        EXPECT_THAT(text(kRow, kNote), testing::StartsWith("Damage +"));
        shot("hero-skills");

        tap(kRow, kAdd);
        tap(kRow, kAdd);
        expectMessage(10116);
        // Three taps but two requests: the one without a point never left the client.
        EXPECT_EQ(upgradesAsked(), 2U);
        waitGone("FloatMsgView");
        shot("hero-skills-no-points");
        tap(kList, kBuy);
        waitText(FormatMSG(10130, 10));
        confirm();
        EXPECT_EQ(text(kList, kPoints), "10");
        tap(kRow, kAdd);
        expectClientAgreesWithServer();
    });
    openJinx(kSkillsTab);
    EXPECT_EQ(text(kRow, kSkillLevel), "Lv. 12");
    EXPECT_EQ(text(kList, kPoints), "9");
    EXPECT_EQ(role().silver, 10000U - 900 - 1300 - 1500);
    EXPECT_EQ(role().diamonds, 0U);
}

TEST_F(Skills, SayWhyTheyCannotRiseAndDescribeThemselves) {
    leaveOnlyJinx();
    // Replaces the whole hero, so members not named here fall back to their defaults. The first
    // row's slot 1 is at 25, level with the hero itself.
    jinx() = {.level = 25, .quality = 4, .skillLevels = {1, 25, 15, 5, 1}};
    role().silver = 1999;
    openJinx(kSkillsTab);
    EXPECT_EQ(text(kRow, kCondition, 3), GetMSG(10113));
    bool described = false;
    whileHolding(kRow, kIcon, 0.3F, [&] {
        described = isShowing("SkillTipView") && sees("Extra damage +");
        shot("hero-skill-tip");
    });
    EXPECT_TRUE(described);
    EXPECT_FALSE(isShowing("SkillTipView"));

    tap(kRow, kAdd, 0);
    expectMessage(10533);
    tap(kRow, kAdd, 2);
    expectMessage(10560);
    tap(kRow, kAdd, 1);
    waitText(GetMSG(Msg::kNotEnoughSilver));
    // Covers all three refusals above: each is explained by the client without asking the server.
    EXPECT_EQ(upgradesAsked(), 0U);

    // A point that comes back by itself redraws the count, and no row.
    points() = 3;
    // The point is changed on the server alone; this gives the client time to take it over.
    run(1.5F);
    EXPECT_EQ(text(kList, kPoints), "3");
}

TEST_F(Growth, TheElementChartJoinsItsCorners) {
    constexpr const char* kChart = "HeroWuXingPolyView";
    jinx().quality = 11;
    openJinx(kElementButton);
    run(0.5F);
    shot("hero-elements");
    const struct {
        int edge, vertex;
    } sides[] = {{1026402, 1026430}, {1026404, 1026432}, {1026405, 1026433}, {1026406, 1026434}, {1026407, 1026435}};
    const auto expectJoined = [&] {
        for (const auto& side : sides) {
            const Node& edge = widget(kChart, side.edge);
            // The far end of an edge is the point at its full width in its own coordinates.
            // Converted to world coordinates it takes in the edge's turn and stretch, and must
            // meet the middle of its corner to within 0.1.
            const Vec2 end = edge.toWorld({edge.getContentSize().width, 0});
            EXPECT_NEAR((end - widget(kChart, side.vertex).getWorldBox().center()).length(), 0, 0.1) << side.edge;
        }
    };
    expectJoined();
    // Edges that are upright, level or of no length.
    for (const _tagRES_WUXING_HERO row : {_tagRES_WUXING_HERO{0, 1, {80, 0, 50, 50, 0}}, {0, 1, {0, 0, 0, 0, 100}}}) {
        // The view is filled directly, since these shapes are chosen for their geometry and need
        // no hero that has them.
        static_cast<HeroWuXingPolyView*>(drive::findByClass(kChart).at(0))->InitView(row);
        expectJoined();
    }
    tap(60, 320);
    waitGone("HeroWuXingView");
    EXPECT_TRUE(isShowing(kDetail));
}

TEST_F(Growth, BondsThatLackAHeroComeLastAndLeadToItsSoulStones) {
    constexpr const char* kRow = "HeroXianYuanCellView";
    enum { kBondName = 21, kSecondHead = 26 };
    // Without this hero the first bond is incomplete and must move behind the second, which the
    // next line completes.
    role().heroes.erase(230000);  // of the first bond
    role().heroes[233000] = {};   // of the second
    openJinx(kBondsTab);
    shot("hero-bonds");
    EXPECT_EQ(text(kRow, kBondName, 0), "Photo Finish");
    EXPECT_EQ(text(kRow, kBondName, 1), "Sky Stormers");
    tap(kRow, kSecondHead, 1);
    wait("ItemGotMethodView");
    // The count is 0 because openJinx has taken the soul stones out of the bag; the second number
    // is what summoning the missing hero takes.
    EXPECT_TRUE(sees("0/" + std::to_string(role().soulsToSummon(230000))));
    EXPECT_EQ(count("HeroSkillCellView"), 4U);
    shot("hero-bond-sources");
}

class Experience : public Growth {
protected:
    static constexpr const char* kCell = "ExpUseCellView";
    enum { kCellBack = 1, kClose = 11, kItemsLeft = 14, kBar = 15 };

    void feed(uint32_t itemId, uint16_t owned) {
        constexpr int kUse = 11;
        // With a single stack in the bag, the first ItemView is certain to be this item.
        role().bag = {{itemId, owned}};
        openMenuEntry(TitleUILayer::kBackpack);
        tapInstance("ItemView");
        tap("ItemLeftView", kUse);
        run(0.5F);
        wait("ExpUseView");
    }
    auto uses() { return server().requests<MSG_CG_EXPUSE_C2G>(); }
};

// An item gives 2000. From 9000, six make 21000; less the 10340 for level 58 that leaves 10660 of
// 10810, or 98 percent. A seventh would reach the role's level, and a hold stops short of that, so
// 14 of 20 items remain. The tap then takes that step and leaves 1850 at level 60.
TEST_F(Experience, AHoldPreviewsLevelsSendsOnceAndLosesNothingAtTheCap) {
    leaveOnlyJinx();
    jinx().level = 58;  // 10340 to leave it, then 10810 to reach the role's level
    jinx().exp = 9000;
    feed(ItemId::kLargeExpItem, 20);
    whileHolding(kCell, kCellBack, 3, [&] {
        EXPECT_EQ(clientJinx().GetLevel(), 59);
        EXPECT_EQ(text("ExpUseView", kItemsLeft), "14");
        // While the finger is down the level and the count are only a preview; the items go out as
        // one request when it lifts.
        EXPECT_TRUE(uses().empty());
    });
    ASSERT_EQ(uses().size(), 1U);
    EXPECT_EQ(+uses()[0].count, 6U);
    EXPECT_EQ(inBag(ItemId::kLargeExpItem), 14U);
    EXPECT_EQ(jinx().exp, 10660U);
    EXPECT_EQ(percent(kCell, kBar), 98);

    hold(kCell, kCellBack, 2);
    EXPECT_EQ(uses().size(), 1U);
    tap(kCell, kCellBack);  // a tap does take the last step
    EXPECT_EQ(clientJinx().GetLevel(), 60);
    run(0.5F);
    EXPECT_EQ(percent(kCell, kBar), 16);

    // Set on the server alone. The tap must be refused without using an item, and the teardown
    // expects the client to hold this figure too.
    jinx().exp = 11290;
    tap(kCell, kCellBack);
    expectMessage(10109);
    EXPECT_EQ(inBag(ItemId::kLargeExpItem), 13U);
}

TEST_F(Experience, AHoldEndsWithTheLastItemAndAScrollUsesNone) {
    feed(ItemId::kSmallExpItem, 3);
    shot("exp-items");
    // Starts on the list like a hold but moves, so it has to count as a scroll. The run after it
    // would bring out any use that had been started by mistake.
    drag(350, 500, 350, 400);
    run(1.5F);
    EXPECT_TRUE(uses().empty());

    // Two seconds would use more than the three items owned, so the hold ends on its own and still
    // sends one request for all three.
    hold(kCell, kCellBack, 2, 5);
    expectMessage(10108);
    ASSERT_EQ(uses().size(), 1U);
    EXPECT_EQ(+uses()[0].count, 3U);
    EXPECT_EQ(text("ExpUseView", kItemsLeft), "0");
    tap(kCell, kCellBack, 5);
    EXPECT_EQ(uses().size(), 1U);
    tap("ExpUseView", kClose);
    wait("BackpackView");
}

class Fete : public Growth {
protected:
    static constexpr const char* kView = "ItemFeteView";
    static constexpr const char* kCell = "FeteMaterialCellView";
    static constexpr uint32_t kSword = 1000201;  // factor 3: its three levels take 40, 80 and 120
    enum {
        kMaterial = 1,
        kHead = 11,
        kBag = 12,
        kRefine = 120,
        kReturn = 121,
        kGrade = 124,
        kBonus = 132,
        kCost = 140,
        kProgress = 141,
        kBar = 145,
        kSlot = 366,
    };

    void open() {
        // The sword lies in slot 0 without a level. The next slots hold a piece that cannot be
        // refined and one already at its top, which the refusals need.
        jinx().equipIds = {kSword, 1000001, 1000306, 1000307, 1000410, 0};
        jinx().equipLevels = {0, 0, 5, 2, 0, 0};
        enterWorld();
        // The town is wider than the screen. Each drag moves it 300 to the left until the building
        // is within reach, and the limit of eight keeps a town that does not move from hanging the
        // test.
        for (int drags = 0; drags < 8 && drive::centreOf(widget("HomePageView", kBuildingFete)).x > 900; ++drags)
            drag(800, 560, 500, 560);
        tap("HomePageView", kBuildingFete);
        wait(kView);
    }

    void pickHero(size_t nth) {
        tap(kView, kHead);
        tapInstance("HeroHeadView", nth);
        waitGone("HeroSelectingView");
    }

    // The order matters: the hero brings the slots, and the slot decides which piece the materials
    // are for.
    void openBagForSword() {
        pickHero(0);
        tap(kView, kSlot);
        tap(kView, kBag);
    }
};

TEST_F(Fete, RaisesAPieceTwoLevelsWithMixedMaterials) {
    open();
    shot("fete-start");
    openBagForSword();
    tap(kView, kRefine);
    expectMessage(10071);

    for (const size_t material : {0, 0, 1, 1, 3, 1}) tap(kCell, kMaterial, material);  // 10, 50 and 5 each
    // Takes one of the 50s back out. 175 becomes 125, which pays 40 and 80 for two levels and
    // leaves 5 of 120, or 4 percent. The price of 18750 is 150 silver a point.
    tap("ItemOperatorView", 1, 1);
    run(2);
    EXPECT_EQ(text(kView, kProgress), "5/120");
    EXPECT_EQ(percent(kView, kBar), 4);
    EXPECT_EQ(text(kView, kCost), "18750");
    EXPECT_EQ(text(kView, kBonus), "+6");
    shot("fete");

    const uint32_t silver = role().silver;
    tap(kView, kRefine);
    run(0.4F);
    shot("fete-result");
    run(2);
    EXPECT_EQ(clientJinx().GetItemLvl(0), 2);
    EXPECT_EQ(role().silver, silver - 18750);
    // Two of each kind were used; the 50 taken back is not charged.
    EXPECT_EQ(inBag(3020001), 38U);
    EXPECT_EQ(inBag(3020002), 13U);
    EXPECT_EQ(text(kView, kGrade), GetMSG(10061));
    // The 5 points beyond the second level are kept on the piece, while the price falls to 0 as
    // nothing is laid in any more.
    EXPECT_EQ(text(kView, kProgress), "5/120");
    EXPECT_EQ(text(kView, kCost), "0");
    tap(kView, kReturn);
    waitGone(kView);
}

TEST_F(Fete, TheGuideLeadsToAHero) {
    constexpr int kGuideArea = 2;
    // Puts this guide back to its beginning, so that its three steps come up on entering.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_FETE, 0);
    enterWorld();
    for (int step = 0; step < 3; ++step) {
        wait("NewbieGuideUI");
        tap("NewbieGuideUI", kGuideArea);
    }
    waitText(GetMSG(10067));
    waitGone("NewbieGuideUI");
}

TEST_F(Fete, ExplainsEveryRefusal) {
    // Fits the two prices below: five materials of 50 cost 37500, which is too much, and four cost
    // exactly 30000, so silver is no obstacle once one is taken back.
    role().silver = 30000;
    open();
    openBagForSword();
    // The three levels take 240 points. Four materials give 200 and the fifth 250, so a sixth
    // would be wasted.
    hold(kCell, kMaterial, 2, 1);  // stops at the five that reach the top
    expectMessage(10073);
    run(3);
    EXPECT_EQ(text(kView, kCost), "37500");
    tap(kView, kRefine);
    expectMessage(10070);
    EXPECT_TRUE(server().requests<MSG_CG_ITEMFETE_FETE_C2G>().empty());

    tap("ItemOperatorView", 1, 1);
    // Changed behind the client's back: it still believes it has the four it offers, so here the
    // server has to refuse. The teardown then expects the client to know the new count.
    role().bag[3020002] = 1;
    tap(kView, kRefine);
    waitText(FormatMSG(10085, "Ember Salt", 4));
    waitGone("FloatMsgView");

    tap(kView, kSlot + 1);
    expectMessage(10069);
    // This piece is at its top level, which dims the refine button; going back to the sword must
    // light it again.
    tap(kView, kSlot + 2);
    expectMessage(10072);
    EXPECT_FALSE(dynamic_cast<engine::Widget&>(widget(kView, kRefine)).isBright()) << "nothing more to refine";
    shot("fete-top");
    tap(kView, kSlot);
    EXPECT_TRUE(dynamic_cast<engine::Widget&>(widget(kView, kRefine)).isBright());
    EXPECT_EQ(role().silver, 30000U);
}

TEST_F(Fete, SurvivesAChangeOfHeroWhileTheRequestIsUnderWay) {
    open();
    openBagForSword();
    tap(kCell, kMaterial, 1);
    // Holding the reply back leaves the request open, so that the second tap has to be ignored and
    // the hero can be changed before an answer comes.
    server().withhold(MSG_CG_ITEMFETE_FETE_C2G::kKey);
    tap(kView, kRefine);
    tap(kView, kRefine);
    EXPECT_EQ(server().requests<MSG_CG_ITEMFETE_FETE_C2G>().size(), 1U);
    pickHero(2);
    // The late reply now meets a screen that shows another hero with no piece chosen, and must not
    // bring the refine button back.
    role().send(MSG_CG_ITEMFETE_FETE_G2C{});
    run(1);
    expectMessage(10067);
    EXPECT_FALSE(widget(kView, kRefine).isShowing());
}

}  // namespace
