/*
 * Drives the bag, material, selling, making, chest and box screens by taps and compares what the
 * widgets show with role(), the player as the sandbox server keeps it. A test first sets up
 * role(), then opens a screen, which enters the world if the game is not yet running, and acts
 * through widget tags. Client and server hold their own copies of bag and silver, and TearDown()
 * compares the two after a passing test. A test that alters one side alone must therefore bring
 * both together again before it ends.
 */
#include "Common/Msg.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Item.h"
#include "Model/Protocol/ItemReplies.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/AutoSell.h"
#include "View/Item/BackpackView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/ItemGotMethodView.h"
#include "View/Item/MakeItemViewTwo.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Widgets/TimeLostView.h"
#include "sandbox/features/Faction.h"
#include "tests/support/InWorld.h"

namespace {

using testing::ElementsAre;

constexpr uint32_t kCudgel = 1000001;  // sells for 60
constexpr uint32_t kAxe = 1000101;
constexpr uint32_t kSwordPlan = 1010201;
constexpr uint32_t kHat = 1000206;  // four chips and 1500 silver
constexpr uint32_t kHatChip = 2000206;
constexpr uint32_t kMaulScrap = 2010301;
constexpr uint32_t kChest = 3040001;
constexpr uint32_t kBox = 3050001;
constexpr uint32_t kSoul = 4000207;

enum BackpackTag { kGoodsTab = 5 };
enum DetailTag { kSell = 10, kUse = 11, kOwned = 14 };
enum SellTag { kConfirmSale = 6, kLess = 41, kSellCount = 42, kMore = 44, kAll = 45, kTotal = 51 };
enum MakeTag { kCost = 13, kConfirmMake = 14, kFewer = 20020, kChips = 20024, kMoreChips = 20025, kMost = 20027 };
enum { kBackButton = 61, kScrollTab = 23, kChestOk = 162, kChestLabel = 160, kBoxOk = 755, kInfoClose = 4 };

class Items : public testing_support::InWorld {
protected:
    // Enters the world on the first call only, so a bag or a purse that the client should start
    // with must be set before it. The menu button is tapped only while the bar is hidden, which
    // lets a test go from one screen straight to the next.
    void openMenuEntry(int entry) {
        if (!isLaunched()) enterWorld();
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) {
            tap("TitleUILayer", TitleUILayer::kMenuButton);
        }
        tap("TitleUILayer", entry);
    }

    // Touches the first icon of the backpack, which is the only one of that bag.
    void selectOnly(uint32_t itemId, uint16_t count) {
        // Replaces the whole bag without a sync(), so this belongs ahead of the launch. With one
        // entry left, the icon that tapInstance() finds without an index must be the wanted item.
        role().bag = {{itemId, count}};
        openMenuEntry(TitleUILayer::kBackpack);
        tapInstance("ItemView");
    }

    // Looks at once and does not wait. The text comes from the message table, so the tests name
    // numbers, and a failure prints the wording that was expected.
    void expectTip(uint32_t message) { EXPECT_TRUE(sees(GetMSG(message))) << GetMSG(message); }

    // Rebuilds the client's bag as a map from id to count, so the order of the stacks does not
    // matter but a missing, surplus or miscounted one does. After a failure the check is left out,
    // since a test that stopped halfway would only add noise. It reads the Player singleton and so
    // comes before the base class takes the game down.
    void TearDown() override {
        if (isLaunched() && !HasFailure()) {
            ItemManager& bag = *Player::singleton()->GetItemManager();
            std::map<uint32_t, uint16_t> ours;
            for (const uint32_t id : bag.GetItemIDs()) ours[id] = bag.FindItem(id)->GetNum();
            EXPECT_EQ(ours, role().bag);
            EXPECT_EQ(Player::singleton()->GetSilverCoin(), role().silver);
        }
        InWorld::TearDown();
    }
};

// Nine ids go in and All lists eight, because the chip is a material and not shown in the
// backpack. The four narrower categories add up to seven: 3030002 is in All but in none of them.
// ElementsAre also fixes the order within a category.
TEST_F(Items, AreSortedIntoCategories) {
    role().bag.clear();
    for (const uint32_t id : {kCudgel, kSwordPlan, kHatChip, 3000001U, 3030001U, 3030002U, kChest, kBox, kSoul}) {
        role().bag[id] = 1;
    }
    enterWorld();
    using enum BACKPACK_ITEM_CATEGORY;
    using BackpackViewHelper::GetItemsInBackpack;
    EXPECT_THAT(GetItemsInBackpack(All), testing::AllOf(testing::SizeIs(8), testing::Not(testing::Contains(kHatChip))));
    EXPECT_THAT(GetItemsInBackpack(MagicWeapons), ElementsAre(kCudgel));
    EXPECT_THAT(GetItemsInBackpack(Drawings), ElementsAre(kSwordPlan));
    EXPECT_THAT(GetItemsInBackpack(Souls), ElementsAre(kSoul));
    EXPECT_THAT(GetItemsInBackpack(Consumables), ElementsAre(3000001, 3030001, kChest, kBox));
}

// Three screens are opened one after another without closing any, and a single tap on the back
// button must then leave none of them showing. The role's name, seen at the end, belongs to the
// screen beneath.
TEST_F(Items, AreBrowsedFromTheMenuAndOneBackLeadsHome) {
    openMenuEntry(TitleUILayer::kBackpack);
    wait("BackpackView");
    EXPECT_LE(count("ItemView"), 20u);
    shot("backpack");
    tapInstance("ItemView");
    EXPECT_EQ(text("ItemLeftView", kOwned), "6");
    shot("backpack-gear");

    tap("ItemLeftView", kUse);
    wait("ItemInfoView");
    run(0.5F);
    EXPECT_TRUE(sees("Woodsman's Axe"));
    EXPECT_TRUE(sees("Captain Barley"));
    shot("item-info");
    for (int i = 0; i < 3; ++i) drag(560, 540, 560, 220);
    run(1);
    shot("item-info-stages");
    tap("ItemInfoView", kInfoClose);

    drag(800, 500, 800, 250);  // from an icon
    run(1);
    EXPECT_TRUE(sees("Oak Cudgel"));
    tap("BackpackView", kGoodsTab);
    tapInstance("ItemView", 1);  // the detail panel's icon is the first
    EXPECT_TRUE(sees("Honey Drop"));
    shot("backpack-goods");

    openMenuEntry(TitleUILayer::kHeroList);
    wait("HeroListView");
    openMenuEntry(TitleUILayer::kMaterials);
    wait("MaterialView");
    tapInstance("MaterialItemView");
    shot("materials");
    tap("PlayerHeadView", kBackButton);
    for (const char* screen : {"BackpackView", "HeroListView", "MaterialView"}) EXPECT_FALSE(isShowing(screen));
    EXPECT_TRUE(sees(role().name));
}

// Three cudgels at 60 go in two sales: one for 60, then the other two for 120, which makes the 180
// at the end. The count must not fall below 1 nor rise above the stack.
TEST_F(Items, AWholeStackIsSoldAndAnotherItemArrives) {
    role().silver = 0;
    selectOnly(kCudgel, 3);
    tap("ItemLeftView", kSell);
    tap("SellItemView", kLess);
    EXPECT_EQ(text("SellItemView", kSellCount), "1");
    tap("SellItemView", kConfirmSale);
    EXPECT_EQ(text("ItemLeftView", kOwned), "2");

    tap("ItemLeftView", kSell);
    tap("SellItemView", kAll);
    // One more after "all" must change nothing: the total stays at 2 * 60 = 120.
    tap("SellItemView", kMore);
    EXPECT_EQ(text("SellItemView", kTotal), "120");
    shot("sell-item");
    tap("SellItemView", kConfirmSale);
    EXPECT_EQ(role().silver, 180u);
    EXPECT_FALSE(isShowing("ItemLeftView"));
    EXPECT_EQ(count("ItemView"), 0u);

    // The bag has just become empty. An item that arrives now must get an icon that can be
    // selected, although the detail panel was closed with the last stack. grant() changes the
    // server's side and sync() brings the client up to date.
    role().grant(kAxe);
    role().sync();
    run(0.2F);
    tapInstance("ItemView");
    EXPECT_TRUE(sees("Woodsman's Axe"));
}

// A hat takes 4 chips and 1500 silver. Nine chips allow two hats, using 8, and those cost 3000, so
// 2999 silver is one short. The two refusals are told apart by their tips, chips first and then
// silver.
TEST_F(Items, AreMadeFromChipsWithinWhatTheRoleHas) {
    role().bag = {{kHatChip, 9}, {kMaulScrap, 1}};
    role().silver = 2999;
    openMenuEntry(TitleUILayer::kMaterials);
    tapInstance("MaterialItemView");
    tap("ItemLeftView", kUse);
    tap("MakeItemView", kFewer);
    EXPECT_EQ(text("MakeItemView", kChips), "4");
    // The button may go past what the bag holds: 12 chips are three hats, while only 9 are there.
    // The refusal comes at the confirmation.
    hold("MakeItemView", kMoreChips, 1);
    EXPECT_EQ(text("MakeItemView", kChips), "12");
    shot("make-from-chips-short");
    tap("MakeItemView", kConfirmMake);
    expectTip(10196);
    tap("MakeItemView", kMost);
    EXPECT_EQ(text("MakeItemView", kChips), "8");
    EXPECT_EQ(text("MakeItemView", kCost), "3000");
    tap("MakeItemView", kConfirmMake);
    expectTip(10197);
    // Both refusals were the client's own; nothing has been sent to the server so far.
    EXPECT_THAT(server().requests<MSG_CG_MAKE_MATERIAL_MAKE_C2G>(), testing::IsEmpty());

    // One silver makes 3000. The dialog stays open with its 8 chips chosen, so the next
    // confirmation also shows that it works with the new amount. Two hats, no silver and 9 - 8 = 1
    // chip remain.
    role().grant(ItemId::kSilver, 1);
    role().sync();
    run(3);
    tap("MakeItemView", kConfirmMake);
    EXPECT_FALSE(isShowing("MakeItemView"));
    EXPECT_EQ(role().owned(kHat), 2u);
    EXPECT_EQ(role().silver, 0u);
    EXPECT_EQ(text("ItemLeftView", kOwned), "1");

    tap("ItemLeftView", kSell);
    tap("SellItemView", kConfirmSale);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    EXPECT_FALSE(isShowing("ItemLeftView"));
    // With the last chip sold, the scrap is the only material left, and it is found under this
    // tab.
    tap("MaterialView", kScrollTab);
    EXPECT_EQ(count("MaterialItemView"), 1u);
}

TEST_F(Items, AMakeWithoutAnAnswerKeepsItsDialog) {
    role().bag = {{kHatChip, 4}};
    role().silver = 3000;
    openMenuEntry(TitleUILayer::kMaterials);
    tapInstance("MaterialItemView");
    tap("ItemLeftView", kUse);
    // Must be set before the confirmation. The request still reaches the server and is counted
    // below, but its answer is held back until the client gives up waiting.
    server().withhold(MSG_CG_MAKE_MATERIAL_MAKE_C2G::kKey);
    tap("MakeItemView", kConfirmMake);
    EXPECT_EQ(server().requests<MSG_CG_MAKE_MATERIAL_MAKE_C2G>().size(), 1U);
    waitUntil("the time-out", [] { return !TimeLostView::IsWaiting(); });
    expectTip(90003);
    EXPECT_TRUE(isShowing("MakeItemView"));
    EXPECT_EQ(role().owned(kHatChip), 4U);
}

// The sword lacks a material, so its hint shows and the button is disabled. The axe can be tapped
// for, but 299 silver is too little and ends in tip 10039.
TEST_F(Items, ARecipeSaysWhatIsMissingAndCelebratesOnlyASuccess) {
    enum { kMakeButton = 5, kFirstHint = 38, kShownName = 311 };
    constexpr const char* kMaking = "MakeItemViewTwo";
    constexpr uint32_t kSword = 1000201, kPan = 1000008;
    role().bag = {{kSwordPlan, 1}, {kCudgel, 2}, {kPan, 1}};
    role().silver = 299;
    enterWorld();
    GuiMgr::Open<MakeItemViewTwo>([](MakeItemViewTwo& making) { making.InitView({248, 20}, kSword, {}); });
    EXPECT_TRUE(widget(kMaking, kFirstHint).isShowing());
    EXPECT_FALSE(static_cast<Widget&>(widget(kMaking, kMakeButton)).isTouchEnabled());
    shot("making-materials-first");

    // In this view an item's icon carries the item id as its widget tag.
    tap(kMaking, kAxe);
    tap(kMaking, kMakeButton);
    expectTip(10039);

    Player::singleton()->SetSliverCoin(300);  // the server knows better
    // Counted before the attempt, because a celebration would add an icon. An equal count
    // afterwards means that none was shown.
    const size_t icons = count("ItemView");
    tap(kMaking, kMakeButton);
    waitUntil("the time-out", [] { return !TimeLostView::IsWaiting(); });
    EXPECT_EQ(count("ItemView"), icons);
    run(1);
    EXPECT_EQ(text(kMaking, kShownName), "Woodsman's Axe");
    EXPECT_EQ(role().owned(kCudgel), 2u);
    // Puts the client's silver back to the server's 299; otherwise the comparison in TearDown()
    // would fail.
    Player::singleton()->SetSliverCoin(role().silver);
}

// The new role owns none of the 20 souls asked for, hence "0/20". Tapping a source that is still
// closed must give a tip and must not even create the battle view.
TEST_F(Items, AClosedSourceStageSaysSo) {
    newRole();
    enterWorld();
    ItemGotMethodView::OpenItemGotMethodView(GuiMgr::singleton(), kSoul, 20, true);
    EXPECT_TRUE(sees("0/20"));
    shot("soul-sources-skills");
    tapInstance("DropInfoView");
    expectTip(10140);
    EXPECT_FALSE(GuiMgr::Find<BattleManagerView>());
}

TEST_F(Items, AChestShowsWhatItHeld) {
    selectOnly(kChest, 1);
    tap("ItemLeftView", kUse);
    wait("ChestRewardView");
    // The content is not fixed here, so the expected label is built from what the role received.
    // The chest is used up, which leaves the reward as the sole entry; the assertion also guards
    // begin() against an empty bag.
    ASSERT_EQ(role().bag.size(), 1u);
    const auto [id, amount] = *role().bag.begin();
    EXPECT_EQ(text("ChestRewardCellView", kChestLabel), Item::GetName(id) + " * " + std::to_string(amount));
    run(1);
    shot("chest-reward");
    tap("ChestRewardView", kChestOk);
    EXPECT_FALSE(isShowing("ChestRewardView"));
    EXPECT_FALSE(isShowing("ItemLeftView"));
}

// While the answer is awaited, the pop-up may exist as long as it is not visible. After a refusal
// or a time-out, Find() must no longer find it at all.
TEST_F(Items, AChestsPopUpGoesWithARefusalOrATimeOutAndAnnouncesHeroesOnce) {
    selectOnly(kChest, 1);
    server().withhold(MSG_CG_ITEM_OPEN_CHEST_C2G::kKey);
    tap("ItemLeftView", kUse);
    EXPECT_FALSE(isShowing("ChestRewardView"));
    server().push(MSG_CG_ITEM_OPEN_CHEST_G2C{.result = OpenResult::BagFull});
    waitText(GetMSG(11107));
    EXPECT_FALSE(GuiMgr::Find<ChestRewardView>());

    tap("ItemLeftView", kUse);
    run(3);
    EXPECT_TRUE(isShowing("TimeLostView"));
    shot("chest-waiting");
    // With the 3 seconds above this makes kSeconds + 1, one second past the time-out.
    run(TimeLostView::kSeconds - 2);
    EXPECT_FALSE(GuiMgr::Find<ChestRewardView>());

    // The chest's answer is still withheld, so the client sees only the reply put together below.
    // The empty id in slot 2 must not end the list: slots 0 and 3 give the two cells.
    tap("ItemLeftView", kUse);
    MSG_CG_ITEM_OPEN_CHEST_G2C reply;
    reply.rewards[0] = {0, 207000, 1};
    reply.rewards[2] = {212000, 0, 7};  // not listed: it has no id
    reply.rewards[3] = {205000, 4000205, 7};
    role().grant(207000);
    role().send(reply);
    run(0.2F);
    EXPECT_EQ(count("GotHeroView"), 2u);
    EXPECT_EQ(count("ChestRewardCellView"), 2u);
}

// The boxes go from 3 to 2 with a normal opening, stay at 2 when the festival's period is empty,
// and drop to 0 when it has no times at all. The last two cases differ in their tips as well.
TEST_F(Items, ABoxOpensOnlyWhileItsFestivalRuns) {
    selectOnly(kBox, 3);
    tap("ItemLeftView", kUse);
    wait("ActivityBoxPrizeListView");
    EXPECT_EQ(role().owned(4000238), 3u);
    EXPECT_EQ(ArenaManager::singleton()->GetItemNum(), 4);
    run(1);
    shot("box-prizes");
    tap("ActivityBoxPrizeListView", kBoxOk);

    auto& box = const_cast<ActivityBox&>(*ArenaManager::singleton()->FindActivityBoxByID(kBox));
    box.startTime = box.endTime;
    tap("ItemLeftView", kUse);
    expectTip(11132);
    EXPECT_EQ(role().owned(kBox), 2u);

    box.startTime = box.endTime = 0;
    tap("ItemLeftView", kUse);
    expectTip(11133);
    EXPECT_EQ(role().owned(kBox), 0u);
}

// Level 16 is refused and no key is spent. Later only the client's level is raised to 17, while
// role().level stays at 16. The keys remain 2 until a guild exists, and the exploration then takes
// one.
TEST_F(Items, TheExplorersKeyNeedsLevel17) {
    role().level = 16;
    selectOnly(ItemId::kExploreKey, 2);
    tap("ItemLeftView", kUse);
    EXPECT_TRUE(sees(FormatMSG(Msg::kNeedsLevel, 17)));
    EXPECT_EQ(role().owned(ItemId::kExploreKey), 2u);

    // Without a guild the key comes back; in one it opens an exploration.
    Player::singleton()->SetRoleLevel(17);
    tap("ItemLeftView", kUse);
    run(0.5F);
    EXPECT_EQ(role().owned(ItemId::kExploreKey), 2u);
    sandbox::Factions& guilds = sandbox::factions(server().world());
    // Writes the guild straight into the sandbox's world. The raised lastId serves as both key and
    // id, so the entry cannot collide with an earlier one.
    sandbox::FactionState& guild = guilds.byId[++guilds.lastId];
    guild.id = guilds.lastId;
    guild.members.push_back({.roleId = role().id});
    tap("ItemLeftView", kUse);
    wait("FactionExploreView");
    EXPECT_EQ(role().owned(ItemId::kExploreKey), 1u);
}

// The 22000 comes from the two kinds of valuables alone: the cudgel, worth 60, is neither counted
// nor sold and is the one entry left. With nothing more to sell, ShowObject() returns false.
TEST_F(Items, ValuablesAreSoldAllAtOnce) {
    enum { kSellAll = 22, kWorth = 24 };
    role().bag = {{kCudgel, 1}, {3010001, 2}, {3010003, 1}};
    role().silver = 0;
    enterWorld();
    AutoSell::ShowObject(GuiMgr::singleton());
    EXPECT_EQ(text("AutoSell", kWorth), "22000");
    shot("sell-valuables");
    tap("AutoSell", kSellAll);
    EXPECT_EQ(role().silver, 22000u);
    EXPECT_EQ(role().bag.size(), 1u);
    EXPECT_FALSE(AutoSell::ShowObject(GuiMgr::singleton()));
}

}  // namespace
