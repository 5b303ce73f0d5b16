/*
 * Plays the town through touches, against a sandbox server whose role and settings the test can
 * change directly. What the client should log in with is written before enterWorld; later changes
 * are carried over by a pushed message, a sync or a direct call on Player. The tests then read the
 * widgets back, by view name and tag, and hold them against the server's role or the client's
 * Player. Time passes through run, wait and hold, so anything to be checked during a touch has to
 * be scheduled beforehand.
 */
#include "Common/Msg.h"
#include "Core/Clock.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Guide.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/SyncReplies.h"
#include "Scene/Stage.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Widgets/LightObjectView.h"
#include "tests/support/InWorld.h"

namespace {

// Tags are looked up within one named view, so the same number may recur: 53 is the bar in
// TitleUILayer and the level in PlayerHeadView.
enum HomeTag { kSky = 11, kMountain = 12, kGrass = 13, kMiddle = 14, kArenaLight = 54 };
enum TitleTag { kDiamonds = 25, kStamina = 23, kBuyStamina = 27, kStaminaPill = 19997, kBar = 53 };
enum HeadTag { kName = 52, kLevel = 53, kVip = 54, kClock = 1758 };
enum TipsTag { kRecoveryTitle = 11, kPurchases = 12, kRecovery = 13 };

class Town : public testing_support::InWorld {
protected:
    // The cast is unchecked, so pass one of the four scrolling layers; HomeTag also admits
    // kArenaLight.
    float offsetOf(HomeTag layer) { return static_cast<ScrollView&>(widget("HomePageView", layer)).getOffset().x; }

    // One tag serves twice: it finds the building on the page, then the light object inside that
    // building. The tests read "Animation1" as closed and "Animation2" as open.
    std::string movementOf(BuildingTag building) {
        auto& panel = static_cast<Widget&>(widget("HomePageView", building));
        return panel.getNodeByTag<LightObjectView>(building)->getLightEffect()->getActionName();
    }

    // Touches the stamina counter for as long as `meanwhile` runs.
    void holdStamina(const std::function<void()>& meanwhile) {
        Node& pill = widget("TitleUILayer", kStaminaPill);
        // Scheduled before the touch, because hold returns only when the touch is over. At half a
        // second the one-second hold is still on, so the tip is there to be read.
        pill.scheduleOnce(0.5F, meanwhile);
        hold("TitleUILayer", kStaminaPill, 1);
    }

    // Where the guide points.
    void tapPointer() {
        constexpr int kGuideArea = 2;
        wait("NewbieGuideUI");
        tap("NewbieGuideUI", kGuideArea);
    }
};

TEST_F(Town, ShowsTheRoleAndMovesInLayers) {
    enterWorld();
    EXPECT_EQ(text("PlayerHeadView", kName), role().name);
    EXPECT_EQ(text("PlayerHeadView", kLevel), "60");
    EXPECT_EQ(text("PlayerHeadView", kVip), "12");
    EXPECT_EQ(text("PlayerHeadView", kClock), "2026-03-04 18:00");
    EXPECT_EQ(offsetOf(kGrass), -250);
    run(2);
    shot("town-square");

    // The finger moves 400 to the left, which takes the grass from -250 to about -650.
    drag(520, 300, 120, 300);  // from the Adventure gate
    run(0.2F);
    const float grass = offsetOf(kGrass);
    EXPECT_NEAR(grass, -650, 30);
    // The farther layers follow at a fixed share of the grass: at -650 the mountain and middle
    // stand at -325 and the sky at -162.5.
    EXPECT_FLOAT_EQ(offsetOf(kMountain), grass / 2);
    EXPECT_FLOAT_EQ(offsetOf(kMiddle), grass / 2);
    EXPECT_FLOAT_EQ(offsetOf(kSky), grass / 4);
    // The drag began on a building, and must not count as a tap that opens its screen.
    EXPECT_FALSE(GuiMgr::Find<BattleManagerView>());
    shot("town-river");

    // A drag of 900 would carry the grass from -650 to about -1550; it stops at -1136, the end of
    // the scroll range.
    drag(1000, 420, 100, 420);
    run(0.2F);
    EXPECT_EQ(offsetOf(kGrass), -1136);
    tap("TitleUILayer", TitleUILayer::kMenuButton);
    run(0.5F);
    EXPECT_FALSE(GuiMgr::Find<TitleUILayer>()->getIsBlack());
    shot("town-east-menu");
    tap("TitleUILayer", TitleUILayer::kMenuButton);
    run(0.5F);
    EXPECT_FALSE(widget("TitleUILayer", kBar).isShowing());
    shot("town-east");
}

TEST_F(Town, LockedBuildingsTellWhatTheServerAsksFor) {
    // Set before entering, so that the tip at the arena shows the number comes from the server's
    // constants.
    server().settings().constants[kConstArenaLevel] = 33;
    newRole().level = 16;
    enterWorld();
    EXPECT_FALSE(widget("PlayerHeadView", kVip).isShowing());
    drag(100, 420, 600, 420);
    run(0.2F);
    shot("town-west");
    EXPECT_EQ(movementOf(kBuildingArena), "Animation1");
    EXPECT_EQ(movementOf(kBuildingTower), "Animation2");
    tap("HomePageView", kBuildingArena);
    EXPECT_TRUE(sees("Opens at level 33."));
    EXPECT_FALSE(widget("HomePageView", kArenaLight).isShowing());

    GuiMgr::Find<HomePageView>()->ScrollToRight();
    const std::pair<const char*, const char*> refusals[] = {{"Guild Hall", "Opens at level 17."},
                                                            {"Cloud Palace", "Opens at level 30."},
                                                            {"Dream Grotto", "Opens at level 45."},
                                                            {"Lotus Bazaar", "Requires VIP 9."},
                                                            {"Dragon Vault", "Requires VIP 11."}};
    for (const auto& [building, tip] : refusals) {
        tapText(building);
        EXPECT_TRUE(sees(tip)) << building;
    }

    // No message carries this level, so it is set on both sides by hand and the buildings are told
    // to look again. 17 is the lowest level named by the refusals above, and reaching it exactly
    // is enough.
    role().level = 17;
    Player::singleton()->SetRoleLevel(17);
    GuiMgr::Find<HomePageView>()->UpdateBuildings();
    EXPECT_EQ(movementOf(kBuildingFaction), "Animation2");
}

// A server may tell the level-up before the level itself: what opens at the new level comes to life all the same.
TEST_F(Town, ALevelUpToldBeforeTheLevelLightsWhatOpensAtIt) {
    sandbox::Role& rookie = newRole();
    rookie.level = 14;
    enterWorld();
    EXPECT_EQ(movementOf(kBuildingTower), "Animation1");
    // Only the announcement goes out; the server's role stays at 14 until it is synced below.
    server().push(MSG_CG_CHARINFO_UPGRADE_G2C{
        .oldLevel = 14, .newLevel = 15, .oldStamina = rookie.stamina, .newStamina = rookie.stamina});
    wait("PlayerUpgrade");
    // The plus promotes the level to int, so that a failure prints it as a number.
    EXPECT_EQ(+Player::singleton()->GetRoleLevel(), 14);
    for (const BuildingTag opened : {kBuildingTower, kBuildingRankings}) {
        EXPECT_EQ(movementOf(opened), "Animation2") << opened;
    }
    EXPECT_EQ(movementOf(kBuildingFete), "Animation1") << "it opens at 20";
    run(1);
    shot("level-up-over-the-town");

    rookie.level = 15;
    rookie.sync();
    tapText("OK");
    waitGone("PlayerUpgrade");
    EXPECT_EQ(+Player::singleton()->GetRoleLevel(), 15);
    // Still lit once the real level has arrived and the window is gone, so the early lighting was
    // not lost with either.
    EXPECT_EQ(movementOf(kBuildingTower), "Animation2");
}

TEST_F(Town, TheMenuDimsAnOpenScreenAndBackLeadsHome) {
    constexpr int kBack = 61;
    enterWorld();
    tap("TitleUILayer", TitleUILayer::kMenuButton);
    tap("TitleUILayer", TitleUILayer::kHeroList);
    wait("HeroListView");
    EXPECT_FALSE(widget("PlayerHeadView", kName).isShowing());

    tap("TitleUILayer", TitleUILayer::kMenuButton);
    run(0.5F);
    shot("menu-over-heroes");
    // Tapped by position, since the dimming lies on top. This first touch only closes the menu and
    // leaves the hero list open; the tap on kBack further down is the one that leads home.
    tap(48, 46);  // the back button, under the dimming
    EXPECT_FALSE(widget("TitleUILayer", kBar).isShowing());
    EXPECT_TRUE(isShowing("HeroListView"));

    tap("PlayerHeadView", kBack);
    EXPECT_FALSE(isShowing("HeroListView"));
    EXPECT_TRUE(widget("PlayerHeadView", kName).isShowing());
}

TEST_F(Town, StaminaCountsDownAndIsSoldUpToTheDaysLimit) {
    newRole().stamina = 10;
    role().diamonds = 1000;
    const uint32_t limit = role().vipPowers().staminaPurchases;
    // One purchase is left for the day: the first offer below uses it up, and the second finds the
    // limit reached.
    role().value(eDAILYSTATE_TYPE::StaminaPurchases) = static_cast<uint8_t>(limit - 1);
    enterWorld();

    std::vector<std::string> countdown;
    // Both callbacks fall within the three-second hold, two seconds apart, so the two readings
    // must differ.
    for (const float seconds : {0.5F, 2.5F}) {
        widget("TitleUILayer", kStaminaPill).scheduleOnce(seconds, [&] {
            countdown.push_back(text("ExecutionTips", kRecovery));
            shot("stamina-tip");
        });
    }
    hold("TitleUILayer", kStaminaPill, 3);
    // The times compare as text, which works because their fields have a fixed width: "00:04:57"
    // sorts before "00:04:59".
    EXPECT_THAT(countdown, testing::ElementsAre(testing::StartsWith("00:04:"), testing::Lt(countdown.at(0))));
    EXPECT_FALSE(isShowing("ExecutionTips"));

    tap("TitleUILayer", kBuyStamina);
    wait("ComnPopView");
    shot("stamina-offer");
    tapText(GetMSG(Msg::kOk));
    waitGone("ComnPopView");
    // The role began at 10, so the purchase added 120.
    EXPECT_THAT(text("TitleUILayer", kStamina), testing::StartsWith("130/"));
    EXPECT_LT(role().diamonds, 1000u);
    EXPECT_EQ(text("TitleUILayer", kDiamonds), std::to_string(role().diamonds));
    holdStamina([&] {
        EXPECT_EQ(text("ExecutionTips", kRecoveryTitle), "Stamina is full");
        EXPECT_EQ(text("ExecutionTips", kPurchases), StringWithFormat("%d/%d", limit, limit));
    });

    tap("TitleUILayer", kBuyStamina);
    wait("ComnPopView");
    tapText("See VIP");
    wait("VipView");
    // Still the one request from the first purchase: at the limit the window leads to the VIP page
    // and sends nothing.
    EXPECT_EQ(server().requests<MSG_CG_INCPURCHASE_BUY_POWER_C2G>().size(), 1u);
}

TEST_F(Town, StaminaThatTheServerRefusesIsTold) {
    // With stamina at its ceiling the offer still opens; the refusal is told after it has been
    // confirmed.
    role().stamina = role().staminaCeiling();
    enterWorld();
    tap("TitleUILayer", kBuyStamina);
    wait("ComnPopView");
    tapText(GetMSG(Msg::kOk));
    waitText("cannot hold that much");
}

TEST_F(Town, RedPointsFollowTheStoredValues) {
    using enum eUSERDWORDVAL_TYPE;
    constexpr int kSignTip = 151, kPrayTip = 13337;
    enterWorld();
    Player& player = *Player::singleton();
    // Runs a frame before reading, so that the page can take in the values just stored.
    const auto shows = [&](int tip) {
        step();
        return widget("HomePageView", tip).isShowing();
    };

    // The first two rows differ in state alone; the third keeps state 1, which hid the point in
    // the first, but shows it because the date is 0.
    const struct {
        uint32_t date, state;
        bool shown;
    } signIns[] = {{2026030410, 1, false}, {2026030410, 0, true}, {0, 1, true}};
    player.SetDWORDVAL(SignedDays, 1);
    for (const auto& signIn : signIns) {
        player.SetDWORDVAL(SignDate, signIn.date);
        player.SetDWORDVAL(SignState, signIn.state);
        EXPECT_EQ(shows(kSignTip), signIn.shown) << signIn.date << " " << signIn.state;
    }

    const auto now = static_cast<uint32_t>(WallClock::seconds());
    // The coin prayer stays ten minutes away throughout, so the point that appears after two
    // seconds is due to the diamond prayer alone, and to time passing, as nothing is stored in
    // between.
    player.SetDWORDVAL(CoinPrayFreeAt, now + 600);
    player.SetDWORDVAL(DiamondPrayFreeAt, now + 2);
    EXPECT_FALSE(shows(kPrayTip));
    run(2);
    EXPECT_TRUE(shows(kPrayTip));
}

TEST_F(Town, TheGuidePointsAtABuildingThatWasOffScreen) {
    constexpr uint8_t kPeachStep = 2;
    newRole().level = 12;
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, kPeachStep);
    enterWorld();
    wait("NewbieGuideUI");
    shot("town-guide");
    const Vec2 pointer = widget("NewbieGuideUI", 2).getWorldBox().center();
    // Both boxes are in world coordinates, so this holds only if the pointer lies on the building
    // where the page has scrolled it.
    EXPECT_TRUE(widget("HomePageView", kBuildingPeach).getWorldBox().contains(pointer));
    tapPointer();
    waitGone("NewbieGuideUI");
    // The tap moves the progress kept by the server from 2 to 3.
    EXPECT_EQ(role().guideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN), kPeachStep + 1);
}

TEST_F(Town, TheStoryRunsUnderABlackCoverThatThenLifts) {
    newRole().setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, GSN_EARLY_STORY_2);
    enterWorld();
    waitText("went dark");
    shot("story-fall");
    waitText("one spark");
    shot("story-spark");
    // The story starts at its second part and must get past the third, hence the strict
    // comparison.
    waitUntil("the story's end",
              [&] { return role().guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE) > GSN_EARLY_STORY_3; });
    EXPECT_FALSE(isShowing("ColorLayer"));
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST_F(Town, ANewPlayerStartsWithTheComic) {
    newRole().setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, 0);
    // Stops short of enterWorld, since this player is led into the comic and a fight instead of
    // the town.
    reachLaunchScreen();
    tap("LaunchView1", 13);
    Node& root = Stage::instance().root();
    // The comic is recognised as a skeleton view that is the last child of the root.
    const auto comicShows = [&] { return dynamic_cast<SkeletonView*>(root.getChildren().back().get()) != nullptr; };
    waitUntil("the comic", comicShows);
    run(7);
    shot("comic-1");
    // No touch is sent: the comic ends by itself.
    waitUntil("its end", [&] { return !comicShows(); });
    EXPECT_TRUE(isShowing("FightSceneView"));
}

}  // namespace
