// The guild tree: castings for contribution and the tree's experience, the rest between them, the day's limit, the
// stars and the gift that waits for the day's casters.

#include <cstring>

#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/StoredValues.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionTreeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "sandbox/features/Faction.h"
#include "tests/journeys/InGuild.h"
#include "tests/support/WireClient.h"

namespace {

// Tags name widgets within one screen, so each enum belongs to the screen its values are passed
// with. The enums are unscoped so that a value converts to the plain int that the lookups take.
enum HomeTag { kTreeButton = 95, kTreePoint = 102 };
enum TreeTag {
    kSilverCasting = 300,
    kDiamondCasting = 4588,
    kBar = 3811,
    kLevel = 4513,
    kExperience = 4521,
    kMark = 4523,
    kCooldownPanel = 4379,
    kMinutes = 3807,
    kSeconds = 3809,
    kLeftPanel = 2626492,
    kLeft = 2626495,
    kPerDay = 2626497,
    kNoneLeftPanel = 4380,
    kStarName1 = 3800,
    kStarName2 = 3801,
    kRule = 3794,
};
enum RewardTag { kRewardOk = 3857, kRewardLabel1 = 3861, kRewardLabel3 = 3870 };
enum PopTag { kPopOk = 13, kPopQuestion = 14 };
enum TitleTag { kTitleBack = 61 };

// The tests drive the game's own screens and then compare what they show with the server's role
// and the client's managers, so a gain has to agree on both sides. Each test sets up its role
// before entering the world and founds the guild before opening the tree.
class FactionTree : public testing_support::InGuild {
protected:
    // Needs the guild's page on show. The half second after the tree appears gives its texts time
    // to fill before a test reads them.
    void openTree() {
        tap("FactionHomePageView", kTreeButton);
        wait("FactionTreeView");
        run(0.5F);
    }

    // A whole casting, confirmed. It waits for the question, so it suits only a tree that accepts
    // castings: a resting or spent tree refuses without opening ComnPopView, and the wait would
    // fail.
    void cast(int button) {
        tap("FactionTreeView", button);
        wait("ComnPopView");
        tap("ComnPopView", kPopOk);
        run(0.5F);
    }

    // The cast to a reference throws if the tag names some other kind of widget, so a wrong tag
    // fails the test instead of reading a false percentage.
    int barPercent() { return dynamic_cast<ProgressBar&>(widget("FactionTreeView", kBar)).getPercent(); }
    bool showing(int tag) { return dynamic_cast<Widget&>(widget("FactionTreeView", tag)).isVisible(); }
};

TEST_F(FactionTree, CastingsGrowTheTreeUntilTheDaysLimitAndItsGiftWaitsForTheCasters) {
    // Exact starting amounts make the later sums checkable. The diamonds must cover the 1000 gone
    // by the time the guild stands as well as the 20 of the diamond casting.
    role().level = 30;
    role().diamonds = 5000;
    role().silver = 200000;
    role().contribution = 0;
    enterWorld();
    foundEmberwatch();
    EXPECT_TRUE(dynamic_cast<Widget&>(widget("FactionHomePageView", kTreePoint)).isVisible());

    openTree();
    EXPECT_EQ(text("FactionTreeView", kLevel), "1");
    EXPECT_EQ(text("FactionTreeView", kExperience), "0");
    EXPECT_EQ(text("FactionTreeView", kMark), "50");
    EXPECT_EQ(text("FactionTreeView", kLeft), "3");
    EXPECT_EQ(text("FactionTreeView", kPerDay), "3");
    EXPECT_TRUE(showing(kLeftPanel));
    waitGone("FloatMsgView");
    shot("faction-tree");

    tap("FactionTreeView", kRule);
    wait("FactionTreeRuleView");
    waitGone("FloatMsgView");
    shot("faction-tree-rules");
    tap("FactionTreeRuleView", 1);
    run(0.3F);
    EXPECT_FALSE(isShowing("FactionTreeRuleView"));

    // The diamond casting asks first, then pays and grows the tree.
    tap("FactionTreeView", kDiamondCasting);
    wait("ComnPopView");
    EXPECT_EQ(text("ComnPopView", kPopQuestion), "Cast on the tree for 20 diamonds?");
    tap("ComnPopView", kPopOk);
    run(0.5F);
    // 5000 less 1000 less 20 leaves 3980, so the casting was charged exactly once.
    EXPECT_EQ(role().diamonds, 5000u - 1000u - 20u);
    EXPECT_EQ(role().contribution, 35u);  // 30, and 5 for the day's first star
    EXPECT_EQ(sandbox::factionOf(server().world(), role().id)->member(role().id)->totalContribution, 35u)
        << "the member's merit counts the star too";
    // The same 35 is kept in three places: the role, the guild's member record and the client's
    // manager. The star's 5 has to reach all of them.
    EXPECT_EQ(FactionManager::singleton()->GetCurrentContribution(), 35u);
    EXPECT_EQ(text("FactionTreeView", kExperience), "30");
    // The bar is measured against 200, not against the mark of 50 shown beside it: 30 of 200 is 15
    // percent, and the 50 reached below is 25 percent.
    EXPECT_EQ(barPercent(), 15);
    EXPECT_EQ(GuiMgr::Find<FactionTreeView>()->GetBarPicture(), "n_icon_tree_progress_gray.png");
    EXPECT_EQ(text("FactionTreeView", kStarName1), role().name);
    run(0.6F);
    EXPECT_TRUE(sees("Contribution +30"));
    EXPECT_TRUE(sees("Cast for 20 diamonds")) << "the price in the casting's own currency";
    EXPECT_TRUE(showing(kCooldownPanel));
    // The rest starts at 120 seconds and more than one of them has run by now, so the minutes read
    // 01 and not 02.
    EXPECT_EQ(text("FactionTreeView", kMinutes), "01");
    shot("faction-tree-cast");

    // While it rests, a casting is refused without asking.
    tap("FactionTreeView", kSilverCasting);
    run(0.2F);
    EXPECT_TRUE(sees("The tree is resting. Come back later."));
    EXPECT_FALSE(isShowing("ComnPopView"));

    // One second more than the rest of 120, so the panel must be gone and the client's stored rest
    // must be back at zero.
    run(121);
    EXPECT_FALSE(showing(kCooldownPanel));
    EXPECT_EQ(text("FactionTreeView", kLeft), "2");
    EXPECT_EQ(Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionTreeCooldown), 0);
    cast(kSilverCasting);
    EXPECT_EQ(text("FactionTreeView", kExperience), "40");
    run(121);
    cast(kSilverCasting);
    // The silver castings add 10 each: 30, 40, then 50. Reaching the mark of 50 raises the level
    // to 2, moves the mark to 200 and turns the bar from gray to green.
    EXPECT_EQ(text("FactionTreeView", kExperience), "50");
    EXPECT_EQ(text("FactionTreeView", kLevel), "2");
    EXPECT_EQ(text("FactionTreeView", kMark), "200");
    EXPECT_EQ(barPercent(), 25);
    EXPECT_EQ(GuiMgr::Find<FactionTreeView>()->GetBarPicture(), "n_icon_tree_progress_green.png");
    EXPECT_TRUE(showing(kNoneLeftPanel));
    // The third casting leaves no further one to wait for, so the panel for a spent day takes the
    // place of the countdown.
    EXPECT_FALSE(showing(kCooldownPanel));
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionTreeView", kDiamondCasting)).isBright()) << "spent for the day";

    // Three of three: no casting is asked for any more.
    run(121);
    // The wait just before outlasts a rest, so the refusal that follows can come only from the
    // day's limit. The count is taken before the tap to show that no request leaves the client.
    const size_t asked = server().requests<MSG_CG_FACTION_TREE_CASTING_C2G>().size();
    tap("FactionTreeView", kDiamondCasting);
    run(0.2F);
    EXPECT_TRUE(sees("The tree takes no more casting today."));
    EXPECT_EQ(server().requests<MSG_CG_FACTION_TREE_CASTING_C2G>().size(), asked);
    shot("faction-tree-none-left");

    // Back closes the tree; the next opening hands out the gift of the 50 mark.
    tap("PlayerHeadView", kTitleBack);
    run(0.5F);
    EXPECT_FALSE(isShowing("FactionTreeView"));
    EXPECT_TRUE(isShowing("FactionHomePageView"));
    // The point on the guild's page goes out once the castings are spent, even though a gift is
    // waiting; the waiting gift is told by the player state checked next.
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionHomePageView", kTreePoint)).isVisible());
    EXPECT_EQ(Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::FactionTreeRewardWaiting), 1);
    // The bag may hold none of an item yet, and at() would throw on a missing key, so an absent
    // item counts as zero.
    const uint16_t tonics = role().bag.contains(3000002) ? role().bag.at(3000002) : 0;
    const uint16_t vases = role().bag.contains(3010002) ? role().bag.at(3010002) : 0;
    openTree();
    wait("FactionTreeRewardView");
    EXPECT_EQ(text("FactionTreeRewardView", kRewardLabel1), "Berry Tonic*2");
    EXPECT_EQ(text("FactionTreeRewardView", kRewardLabel3), "Painted Vase*1");
    waitGone("FloatMsgView");
    shot("faction-tree-gift");
    // The goods are in the bag before OK is tapped: opening the tree grants the gift, and the
    // button merely closes the panel.
    EXPECT_EQ(role().bag.at(3000002), tonics + 2);
    EXPECT_EQ(role().bag.at(3010002), vases + 1);
    tap("FactionTreeRewardView", kRewardOk);
    run(0.3F);
    EXPECT_FALSE(isShowing("FactionTreeRewardView"));
    EXPECT_EQ(Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::FactionTreeRewardWaiting), 0);
}

// The rest runs at the pace of the clock with the tree open: it shows, and the casting is refused on the spot,
// until the server's rest is over.
TEST_F(FactionTree, TheRestRunsAtTheClocksPaceWhileTheTreeIsOpen) {
    role().level = 30;
    role().silver = 200000;
    enterWorld();
    foundEmberwatch();
    openTree();
    // Both lambdas read the current value at each call. This one reads the client's rest, while
    // the server's own is compared further down.
    const auto resting = [] { return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionTreeCooldown); };
    const auto asked = [this] { return server().requests<MSG_CG_FACTION_TREE_CASTING_C2G>().size(); };
    tap("FactionTreeView", kSilverCasting);
    wait("ComnPopView");
    tap("ComnPopView", kPopOk);
    // The steps of cast() are written out here because its closing half second would let the rest
    // run on, and the full 120 has to be caught as it arrives.
    waitUntil("the rest", [&] { return resting() != 0; });
    ASSERT_EQ(resting(), 120);

    run(60);
    EXPECT_EQ(role().value(eUSERWORDVAL_TYPE::FactionTreeCooldown), 60) << "the server's rest";
    EXPECT_TRUE(showing(kCooldownPanel));
    EXPECT_EQ(text("FactionTreeView", kMinutes) + ":" + text("FactionTreeView", kSeconds), "01:00");
    tap("FactionTreeView", kSilverCasting);
    run(0.2F);
    EXPECT_TRUE(sees("The tree is resting. Come back later."));
    EXPECT_FALSE(isShowing("ComnPopView"));
    EXPECT_EQ(asked(), 1u);
    waitGone("FloatMsgView");

    run(60);
    EXPECT_FALSE(showing(kCooldownPanel));
    EXPECT_EQ(text("FactionTreeView", kLeft), "2");
    cast(kSilverCasting);
    // The second request shows that the client let the casting through; the experience of 2 times
    // 10 shows that the server did too.
    EXPECT_EQ(asked(), 2u);
    EXPECT_EQ(text("FactionTreeView", kExperience), "20") << "the server took the casting";
}

// A reply carries its star at an index that must name one of the three; a reply reaching a closed tree still counts.
TEST_F(FactionTree, ACastingsStarIndexIsCheckedAndALateReplyStillCountsTheGains) {
    role().level = 30;
    role().diamonds = 5000;
    enterWorld();
    foundEmberwatch();
    openTree();
    // Builds the reply as it travels: the fixed part, then one star record directly behind it.
    // starCount must agree with the number of records appended, here one.
    const auto castingWith = [](uint32_t starIndex) {
        MSG_CG_FACTION_TREE_CASTING_G2C reply;
        reply.starCount = 1;
        reply.experience = 10;
        reply.starIndex = starIndex;
        reply.contributionGained = 10;
        reply.starContribution = 5;
        _tagFACTION_TREE_STAR_PACKET star{.headCode = 101000};
        star.name = "Ashcroft";
        std::vector<uint8_t> body(sizeof reply + sizeof star);
        std::memcpy(body.data(), &reply, sizeof reply);
        std::memcpy(body.data() + sizeof reply, &star, sizeof star);
        return body;
    };
    // Indexes count from 1, so 0 lies just below the range and 4 just above it. 0xffffffff is the
    // largest value and would turn into -1 if it were read as signed.
    for (const uint32_t outside : {0u, 4u, 0xffffffffu}) {
        server().push(castingWith(outside));
        run(0.3F);
    }
    EXPECT_EQ(text("FactionTreeView", kStarName1), "");
    EXPECT_EQ(text("FactionTreeView", kStarName2), "");
    server().push(castingWith(2));
    run(0.3F);
    EXPECT_EQ(text("FactionTreeView", kStarName2), "Ashcroft");
    // Each reply brings 10 and 5 for its star. The three with a bad index count as well as the
    // good one, so 4 times 15 makes 60: a bad index costs the star its place, not the player the
    // gains.
    EXPECT_EQ(FactionManager::singleton()->GetCurrentContribution(), 4u * 15u);

    tap("PlayerHeadView", kTitleBack);
    run(0.5F);
    // The index is valid this time, so the closed tree is the one thing that differs. The total
    // still rises from 60 to 75, which shows that the gains do not depend on the view.
    server().push(castingWith(1));
    run(0.3F);
    EXPECT_FALSE(isShowing("FactionTreeView"));
    EXPECT_EQ(FactionManager::singleton()->GetCurrentContribution(), 5u * 15u);
}

}  // namespace
