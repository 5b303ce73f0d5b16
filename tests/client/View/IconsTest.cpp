/*
 * Fills icons, tips and star rows with known values and reads them back from the node tree, as
 * pictures counted by file name and as texts. Many checks fill the probe screen's slot again,
 * because an icon that is used twice must drop the stars, captions and dots of its first use. Hero
 * heads, items and materials take turns in that slot, and tips are also made on their own. The
 * last tests leave the tree and check quality bands and the sort order of owned heroes.
 */
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroSort.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/MaterialItemView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/StarLevelView.h"
#include "View/Widgets/TipsView.h"
#include "tests/client/View/ViewTest.h"

using namespace testing;

namespace {

// The hero is summoned with three stars; the gear takes three; four of the chip make an item.
constexpr uint32_t kHero = 201000, kGear = 1000201, kChip = 2000206;

class Icons : public ViewTest {
protected:
    // A node that is not drawn ends the search for its whole subtree, so stars that are kept but
    // hidden do not count. The comparison adds 0 or 1, and a node that is no ImageBox adds 0
    // before its name is read.
    static int CountPictures(const Node& node, std::string_view picture) {
        if (!node.isDrawn()) return 0;
        const auto* image = dynamic_cast<const ImageBox*>(&node);
        int count = image && image->getPictureName() == picture;
        for (const Node* child : node.getChildren()) count += CountPictures(*child, picture);
        return count;
    }
    // The first number is the filled stars, the second the empty places. Places are drawn under
    // filled stars as well, so two stars out of three give (2, 3), not (2, 1).
    static std::pair<int, int> StarsAndPlaces(const Node& node) {
        return {CountPictures(node, "ui_star.png"), CountPictures(node, "ui_star_empty.png")};
    }

    Widget& slot() const { return m_screen->Get(ProbeScreen::kSlot); }

    ProbeScreen* m_screen = Open();
};

TEST_F(Icons, AnIconFilledAgainKeepsNothingOfTheLastTime) {
    HeroHeadView& head = HeroHeadView::In(slot());
    // Going from 5 back to 3 would show stars left over from the fuller round. The 0 round also
    // has level 0, and then the level text must go too.
    for (const uint32_t stars : {3, 5, 3, 0}) {
        HeroHeadView::In(slot()).InitView(kHero, stars * 10, stars, 4);
        EXPECT_EQ(StarsAndPlaces(head).first, stars);
        EXPECT_EQ(TextsOf(head).size(), stars > 0);
    }

    ItemView& item = ItemView::In(slot());
    // Asking the slot for another kind of icon removes the one that was there.
    EXPECT_TRUE(IsGone(&head));
    item.InitView(kGear, 12);
    // Seven is more than this gear takes, so three stars are filled over its three places.
    item.SetStarLev(7);
    EXPECT_EQ(StarsAndPlaces(item), std::pair(3, 3));
    EXPECT_THAT(TextsOf(item), ElementsAre("12"));
    // The slot already holds an ItemView, so the reward reuses it, and the 12 and the stars of the
    // gear must disappear.
    EXPECT_EQ(&ShowReward(slot(), ItemId::kSilver), &item);
    EXPECT_EQ(StarsAndPlaces(item), std::pair(0, 0));
    EXPECT_THAT(TextsOf(item), IsEmpty());

    MaterialItemView& chip = MaterialItemView::In(slot());
    for (const int enough : {0, 1}) {
        // The first round leaves 2 chips of the 4 that are needed, so no dot; the second brings
        // them to 4 and the dot appears.
        Give(kChip, 2);
        chip.InitView(kChip);
        chip.SetTipsVisible(true);
        EXPECT_EQ(CountPictures(chip, "ui_red_dot.png"), enough);
    }
    // Chip 2000206 borrows the picture of item 1000206, and two InitView calls must not draw it
    // twice.
    EXPECT_EQ(CountPictures(chip, "item_1000206.png"), 1);
    EXPECT_EQ(StarsAndPlaces(*StarLevelView_1::AddHeroStarLevelView(nullptr, {}, 2)), std::pair(2, 3));
}

TEST_F(Icons, TouchesPassThroughUntilAnIconHasATipWhichStaysOnScreen) {
    IconView& icon = ShowReward(slot(), kGear);
    // Without a tip the icon takes no touch, so the tap reaches the screen's root.
    tap(icon);
    EXPECT_THAT(m_screen->taps, ElementsAre(ProbeScreen::kRoot));

    icon.EnableTip();
    // The two positions push the icon towards opposite corners, so the tip has to be moved inwards
    // from either side.
    for (const Vec2 corner : {Vec2{-100, -50}, Vec2{936, 490}}) {
        slot().setPosition(corner);
        touch(TouchPhase::Began, icon.getWorldBox().center());
        // The tip is the newest child of the root. It is held weakly so that the test can see it
        // disappear.
        const Weak<Node> tip = root()->getChildren().back().get();
        EXPECT_THAT(TextsOf(*tip), Contains(RewardName(kGear)));
        const Rect box = tip->getWorldBox();
        // The intersection equals the box just when the whole tip lies on the screen.
        EXPECT_EQ(box.intersection({{}, kDesignSize}), box);
        EXPECT_FALSE(box.intersects(icon.getWorldBox()));
        // The tip must go when the finger lifts, and also when its icon is removed under a finger
        // still held down. The removal comes in the last round because the slot goes with the
        // screen.
        if (corner.x > 0) m_screen->removeFromParent();
        if (corner.x < 0) touch(TouchPhase::Ended, kMiddle);
        EXPECT_TRUE(IsGone(tip));
    }
}

TEST_F(Icons, ASoulsTipCountsTowardsTheNextStar) {
    constexpr uint32_t kSoul = ItemId::SoulOf(kHero);
    Give(kSoul, 7);
    // Without the hero the tip counts towards the 80 souls of a summoning and names its three
    // stars. Owned with one star, the hero needs 20 for star 2.
    EXPECT_THAT(TextsOf(*TipsView2::Create(kSoul)), IsSupersetOf({"Souls: 7/80", "3", "0"}));
    Hero* hero = Own(kHero, 10, 1);
    EXPECT_THAT(TextsOf(*TipsView2::Create(kSoul)), IsSupersetOf({"Souls: 7/20", "2", "20000"}));
    hero->SetStarLevel(5);
    EXPECT_THAT(TextsOf(*TipsView2::Create(kSoul)), Contains("5"));

    // An unknown item gives null, and so does a stage hero with 19999, while 10101 gives a tip at
    // LV.1. Callers have to test the result before using it.
    EXPECT_EQ(TipsView2::Create(1999999), nullptr);
    EXPECT_EQ(TipsView1::AddTipsView1(slot(), TipsView1::TIPS1_TYPE::StageHero, kHero, 19999), nullptr);
    EXPECT_THAT(TextsOf(*TipsView1::AddTipsView1(slot(), TipsView1::TIPS1_TYPE::StageHero, kHero, 10101)),
                Contains("LV.1"));
}

// Expects nothing by itself: it lays out icons and tips for the screenshot at the end.
TEST_F(Icons, EveryKindOfRewardHasItsPicturesAndItsTip) {
    gui().addChild(make<ImageBox>("n_bg_common_ui_bk.jpg"))->setPosition(kMiddle);
    const auto show = [](Node* node, Vec2 at) { gui().addChild(node)->setPosition(at); };
    const std::pair<uint32_t, uint32_t> rewards[] = {
        {kHero, 1}, {kGear, 3}, {kChip, 12}, {ItemId::SoulOf(kHero), 120}, {ItemId::kSilver, 1250000}};
    // Five icons, 110 apart from x = 20, end at 460, which leaves 570 for the next one.
    for (float x = 20; const auto& [id, count] : rewards) {
        show(CreateRewardIcon(id, count), {x, 520});
        auto* small = make<ImageBox>(SmallRewardPicture(id));
        small->setSize({30, 30});
        show(small, {x + 50, 460});
        x += 110;
    }
    ItemView* feted = ItemView::CreateItemView(1000401);
    feted->SetStarLev(2);
    show(feted, {570, 520});
    show(HeroHeadView::AddHeroHead({kHero, 60, 5, 10}), {690, 510});
    HeroHeadView* starred = HeroHeadView::AddHeroHead({101000, 7, 3, 3});
    starred->ScaleStar(1.5F);
    show(starred, {820, 510});
    HeroHeadView* locked = HeroHeadView::AddHeroHead({103000, 0, 1});
    locked->EnableGray(true);
    show(locked, {950, 510});
    show(StarLevelView_1::AddHeroStarLevelView(nullptr, {}, 3), {860, 440});
    show(TipsView1::Create({kHero, 60, 5, 10}), {0, 205});  // three tips side by side fill the width
    // This call adds the tip to the parent itself, so it gets a position but does not go through
    // show.
    TipsView1::AddItemTipsView(gui(), kGear)->setPosition({756, 205});
    show(TipsView2::Create(1000401), {378, 205});
    show(TipsView2::Create(ItemId::SoulOf(kHero)), {10, 5});
    show(TipsView2::Create(kChip), {400, 5});
    screenshot("icons");
}

TEST_F(Icons, QualitiesFallIntoBands) {
    // Entry quality - 1 is the step within a band. The bands are 1, 2-3, 4-6, 7-10 and 11-15, and
    // the colour changes where the step returns to 0: quality 7 differs from 6, but 8 looks like
    // 7.
    const uint32_t steps[] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 4};
    for (eHERO_QUALITY quality = 2; quality <= 15; ++quality) {
        EXPECT_EQ(GetHeroQualityAdv(quality), steps[quality - 1]);
        EXPECT_EQ(GetHeroQualityColor(quality) != GetHeroQualityColor(quality - 1), steps[quality - 1] == 0);
    }
    // 16 and 0 lie outside the bands; they add no step and report an error each.
    EXPECT_EQ(GetHeroQualityAdv(16) + GetHeroQualityAdv(0), 0);
    EXPECT_EQ(TakeErrors(), 2);
}

TEST_F(Icons, OwnedHeroesAreOrderedByLevelThenStarsThenQuality) {
    // Each hero loses to the one before on a later key: 30 is below level 31, 4 stars are below 5,
    // and quality 2 is below 9. The comparison gets bare ids, so the heroes must be owned before
    // the sort.
    Own(101000, 31, 1, 1);
    Own(103000, 30, 5, 1);
    Own(201000, 30, 4, 9);
    Own(202000, 30, 4, 2);
    std::vector<uint32_t> ids{202000, 103000, 201000, 101000};
    std::ranges::sort(ids, HeroLessThan());
    EXPECT_THAT(ids, ElementsAre(101000, 103000, 201000, 202000));
}

}  // namespace
