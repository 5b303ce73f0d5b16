/*
 * Plays the activity centre through its screens against a test server: claiming a level target,
 * buying discounted offers, recharging, and opening the centre from the invitation window. The
 * tests prepare the role or the server's settings, enter the world, tap widgets by view name and
 * tag, and then compare what is shown with the client's model and the server's record. Requests
 * are counted to tell which taps reach the server. The last test skips the taps and pushes
 * messages straight to an open centre.
 */
#include "Model/Protocol/Activity.h"
#include "Data/GetMSG.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Store.h"
#include "Model/Stage/Campaign.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {
// Tags are looked up within a named view, so the same number may occur in more than one screen.
enum HomeTag { kActivities = 20, kActivityTip = 2671135, kInvitation = 13932, kFirstRecharge = 2647691 };
enum CentreTag {
    kNewServerTab = 173,
    kEveryDayTab = 187,
    kFestivalTab = 190,
    kNewServerPoint = 2666477,
    kTitle = 113,
    kPeriod = 118,
    kFirstSubTabPoint = 3000,
    kFirstCardButton = 3100,
};
enum RowTag { kDescription = 137, kProgress = 140, kTarget = 143, kClaim = 161, kRecharge = 168 };
enum StageTag { kInfoFight = 14, kTeamFight = 27, kLeaveWin = 6, kTitleBack = 61 };
enum InvitationTag { kActivitiesButton = 13 };
enum OfferTag { kOfferClose = 1, kOfferRecharge = 2649317 };
enum VipTag { kVipBack = 3 };
enum UpgradeTag { kUpgradeClose = 72 };
// Activity ids. Those of the two offers also serve as the tags of their buy buttons in the centre.
enum Activity : uint32_t {
    kLevelTen = 101,
    kLevelTwenty = 102,
    kRechargeSixty = 131,
    kHalfPrice = 201,
    kFifthOff = 202
};
enum Text : uint32_t { kSoldOut = 11171 };

constexpr const char* kCentre = "ActivityMainView";
constexpr const char* kRow = "ActivityObjectCellView";
// The first of three consecutive stage ids that the level test marks as already won.
constexpr uint32_t kStage = 10101;
constexpr uint32_t kPrizeHero = 209000;

class ActivityCentre : public testing_support::InWorld {
protected:
    // Waits for the view first; the cast to a reference throws if the view is of another class.
    ActivityMainView& centre() { return dynamic_cast<ActivityMainView&>(wait(kCentre)); }

    // From the town to a won fight of the first stage and back.
    void winFirstStage() {
        // Expects the role to reach a new level by the win, because it waits for the upgrade
        // window on the way back.
        tap("HomePageView", kBuildingBattle);
        wait("BattleManagerView");
        run(1);
        // The map's y runs the other way from the tap's, so a stage at 200 would be tapped at 440.
        tap(FindStage(kStage)->mapX, 640 - FindStage(kStage)->mapY);
        while (isShowing("DialogView")) tap(568, 320);
        tap("FightInfoView", kInfoFight);
        wait("TeamInfoView");
        run(0.5F);
        tap("TeamInfoView", kTeamFight);
        // Each pass taps a dialog away, presses the go button when it shows, or lets a frame pass.
        // After 12,000 passes the fight counts as stuck.
        for (int frame = 0; !isShowing("FightWinView"); ++frame) {
            if (frame > 300 * 40) fail("the fight did not end");
            if (isShowing("DialogView")) {
                tap(568, 320);
            } else if (isShowing("FightSceneView") && widget("FightSceneView", ::FightTag::kGo).isShowing()) {
                tap("FightSceneView", ::FightTag::kGo);
            } else {
                step();
            }
        }
        run(2.1F);
        tap("FightWinView", kLeaveWin);
        // Both the fight and the loading screen have to be gone before the upgrade window is
        // looked for.
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
        wait("PlayerUpgrade");
        tap("PlayerUpgrade", kUpgradeClose);
        wait("BattleManagerView");
        tap("PlayerHeadView", kTitleBack);
        waitGone("BattleManagerView");
        wait("HomePageView");
    }

    // Reads the client's own model, not the server's; an activity that it does not know counts as
    // None.
    eACTIVITY_STATUS_TYPE clientStatus(uint32_t id) {
        const auto* activity = Player::singleton()->GetActivityManager()->FindActivity(id);
        return activity ? activity->GetActivityStatus() : eACTIVITY_STATUS_TYPE::None;
    }

    // The row of the sub-tab that shows this description.
    size_t rowOf(const std::string& description) {
        // Rows are found by their text, so the tests do not depend on the order in which the
        // centre lists them.
        for (size_t i = 0; i < count(kRow); ++i) {
            if (text(kRow, kDescription, i) == description) return i;
        }
        fail("no row reads " + description);
        return 0;
    }
};

TEST_F(ActivityCentre, ALevelReachedLightsEveryPointAndItsClaimPaysOnce) {
    earlierRun([&] {
        // Close enough to level 10 that one won fight reaches it.
        role().level = 9;
        role().exp = 39;
        // The map opens on the first chapter.
        role().stages.clear();
        // With three stars each, the stages count as won before the fight that the test plays.
        for (uint32_t stage = kStage; stage < kStage + 3; ++stage) role().stages[stage].stars = 3;
        enterWorld();
        run(1);
        // The point has to be dark first, or its light after the fight would prove nothing.
        EXPECT_FALSE(widget("HomePageView", kActivityTip).isShowing());

        winFirstStage();
        EXPECT_EQ(Player::singleton()->GetRoleLevel(), 10U);
        run(0.5F);
        EXPECT_TRUE(widget("HomePageView", kActivityTip).isShowing()) << "the push lights the town's point at once";

        tap("HomePageView", kActivities);
        ActivityMainView& open = centre();
        run(0.5F);
        EXPECT_TRUE(widget(kCentre, kNewServerPoint).isShowing());
        EXPECT_TRUE(widget(kCentre, kFirstSubTabPoint).isShowing()) << "the first sub-tab holds the target";
        // The targets for levels 10 and 20.
        EXPECT_EQ(open.Rows().size(), 2U);
        const size_t row = rowOf("Reach level 10");
        EXPECT_EQ(text(kRow, kProgress, row), "10");
        EXPECT_EQ(text(kRow, kTarget, row), "/10");
        EXPECT_EQ(text(kCentre, kTitle), "Grow your role during the first days of the server");
        EXPECT_FALSE(widget(kCentre, kPeriod).isShowing()) << "new-server activities show no period";
        shot("activity-centre-targets");

        tap(kRow, kClaim, row);
        // The prize includes a hero, so two windows open. The hero's is closed first, then the
        // chest's with the three prizes.
        wait("GotHeroView");
        EXPECT_TRUE(isShowing("ChestRewardView"));
        run(1);
        shot("activity-centre-claimed");
        // One tap, one request: the claim is not sent twice.
        EXPECT_EQ(server().requests<MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G>().size(), 1U);
        tap("GotHeroView", 1);
        waitGone("GotHeroView");
        EXPECT_EQ(count("ChestRewardCellView"), 3U);
        tap("ChestRewardView", 162);
        waitGone("ChestRewardView");

        EXPECT_EQ(open.Rows().size(), 1U) << "a claimed new-server row is gone";
        EXPECT_EQ(text(kRow, kDescription, 0), "Reach level 20");
        run(0.6F);
        EXPECT_FALSE(widget(kCentre, kNewServerPoint).isShowing());
        // The claim has to show on both sides: the client marks the target as taken, the server's
        // role owns the hero, and both hold the same number of item 3000002.
        EXPECT_EQ(clientStatus(kLevelTen), eACTIVITY_STATUS_TYPE::PrizeTaken);
        EXPECT_TRUE(role().findHero(kPrizeHero));
        EXPECT_EQ(role().owned(3000002), Player::singleton()->GetItemManager()->GetItemNum(3000002));
        EXPECT_FALSE(Player::singleton()->GetActivityManager()->IsHasCompletedActivity());
        tap("PlayerHeadView", kTitleBack);
        waitGone(kCentre);
        run(0.5F);
        EXPECT_FALSE(widget("HomePageView", kActivityTip).isShowing());
    });
    // A second login, outside the earlier run, shows that the claim was kept: the points stay dark
    // and only the target for level 20 is listed.
    enterWorld();
    run(1);
    EXPECT_FALSE(widget("HomePageView", kActivityTip).isShowing()) << "after a new login too";
    tap("HomePageView", kActivities);
    EXPECT_EQ(centre().Rows().size(), 1U);
    run(0.6F);
    EXPECT_FALSE(widget(kCentre, kNewServerPoint).isShowing());
}

TEST_F(ActivityCentre, EveryDayOffersSellOnceAndOnlyForEnoughDiamonds) {
    // Enough for the offer at 50 but not for the one at 400, even before the first purchase.
    role().diamonds = 99;
    enterWorld();
    tap("HomePageView", kActivities);
    ActivityMainView& open = centre();
    tap(kCentre, kEveryDayTab);
    // The tab changes without the waiting mask.
    EXPECT_FALSE(TimeLostView::IsWaiting());
    ASSERT_EQ(open.Rows().size(), 2U);
    EXPECT_TRUE(sees("50")) << "half of 100";
    EXPECT_TRUE(sees("400")) << "four fifths of 500";
    EXPECT_TRUE(widget(kCentre, kPeriod).isShowing());
    EXPECT_EQ(text(kCentre, kPeriod), "From 2025-01-01 05:00 to 2035-12-31 23:59");
    run(1);
    shot("activity-centre-offers");

    tap(kCentre, kHalfPrice);
    wait("ChestRewardView");
    // 99 - 50 leaves 49, on the client and on the server alike.
    EXPECT_EQ(Player::singleton()->GetRoleToken(), 49U);
    EXPECT_EQ(role().diamonds, 49U);
    tapText("OK");
    waitGone("ChestRewardView");
    EXPECT_TRUE(sees("SOLD") || clientStatus(kHalfPrice) == eACTIVITY_STATUS_TYPE::PrizeTaken);
    EXPECT_EQ(clientStatus(kHalfPrice), eACTIVITY_STATUS_TYPE::PrizeTaken);
    EXPECT_FALSE(dynamic_cast<Widget&>(widget(kCentre, kHalfPrice)).isBright()) << "a sold offer's button is grey";
    EXPECT_TRUE(dynamic_cast<Widget&>(widget(kCentre, kFifthOff)).isBright());
    run(1);
    shot("activity-centre-sold");

    // The grey button still answers a tap, but with the message that the offer is sold out.
    tap(kCentre, kHalfPrice);
    EXPECT_TRUE(sees(GetMSG(kSoldOut)));
    // 49 diamonds do not cover 400, so a message appears instead of a purchase.
    tap(kCentre, kFifthOff);
    EXPECT_TRUE(sees(GetMSG(10032)));
    // Still just the first purchase: the client turned down the other two taps without asking the
    // server.
    EXPECT_EQ(server().requests<MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G>().size(), 1U);
}

TEST_F(ActivityCentre, ARechargeTargetCountsTheDiamondsRechargedAndCardsLeadToTheVipScreen) {
    // A new role, so that the recharge target starts without progress.
    newRole();
    enterWorld();
    tap("HomePageView", kActivities);
    ActivityMainView& open = centre();
    tapText("First deposits");
    ASSERT_EQ(open.Rows().size(), 1U);
    // An unfinished target shows no claim button; its recharge button leads to the store.
    EXPECT_FALSE(widget(kRow, kClaim).isShowing());
    tap(kRow, kRecharge);
    wait("VipView");
    wait("StoreGoodsView");
    // Looks for the package by its label. Without a match the loop ends on the last package, and
    // the expected status need not follow.
    size_t package = 0;
    while (text("StoreGoodsView", 13, package) != "60 Diamonds" && package + 1 < count("StoreGoodsView")) ++package;
    tap("StoreGoodsView", 10, package);
    // The status changes when the server's answer arrives, not with the tap, so the test waits for
    // it.
    waitUntil("the recharge", [&] { return clientStatus(kRechargeSixty) == eACTIVITY_STATUS_TYPE::Completed; });
    run(10.5F);  // the payment's mask
    tap("VipView", kVipBack);
    waitGone("VipView");
    // The centre stayed open beneath the VIP screen, and its row has changed meanwhile: 60
    // diamonds reach the target and the claim button appears.
    EXPECT_EQ(text(kRow, kProgress), "60");
    EXPECT_TRUE(widget(kRow, kClaim).isShowing());
    EXPECT_TRUE(dynamic_cast<Widget&>(widget(kRow, kClaim)).isTouchEnabled());
    shot("activity-centre-recharged");

    tap(kCentre, kFestivalTab);
    run(1);
    shot("activity-centre-cards");
    tap(kCentre, kFirstCardButton);
    wait("VipView");
    EXPECT_FALSE(GuiMgr::Find<ActivityMainView>()) << "the cards leave the centre for the VIP screen";
}

// The invitation window's activities button asks for the centre; the kinds change at the first touch.
TEST_F(ActivityCentre, ACentreOpenedByItsReplyChangesKindAtOnce) {
    enterWorld();
    tap("HomePageView", kInvitation);
    wait("InvitationCodeView");
    tap("InvitationCodeView", kActivitiesButton);
    ActivityMainView& open = centre();
    // This way in asks the server for the list, and the centre opens with the reply.
    EXPECT_EQ(server().requests<MSG_CG_ACTIVITY_OPEN_C2G>().size(), 1U);
    EXPECT_FALSE(open.ActivitiesOfKind(1).empty()) << "the reply lists every-day activities";
    tap(kCentre, kEveryDayTab);
    EXPECT_FALSE(TimeLostView::IsWaiting());
    // The every-day activities are kind 1 in the list, yet their tab has the switch tag 2; the
    // new-server tab has tag 1.
    EXPECT_EQ(open.getSwitchTag(), 2);
    EXPECT_EQ(open.Rows().size(), 2U);
    tap(kCentre, kNewServerTab);
    EXPECT_EQ(open.getSwitchTag(), 1);
    EXPECT_FALSE(open.Rows().empty());
}

TEST_F(ActivityCentre, WithActivitiesOffTheButtonsLeadToTheFirstRechargeOffer) {
    newRole();
    // Set before the role enters, so that the login already finds the activities switched off.
    server().settings().constants[kConstActivitiesOpen] = 0;
    enterWorld();
    tap("HomePageView", kActivities);
    // Gives the centre time to open, so that its absence means something.
    run(1);
    EXPECT_FALSE(isShowing(kCentre));

    tap("HomePageView", kFirstRecharge);
    wait("ActivityMgrView");
    run(1);
    shot("first-recharge-offer");
    // The back key passes the window by: it stays over the town until one of its buttons removes it.
    back();
    run(0.5F);
    EXPECT_TRUE(isShowing("ActivityMgrView"));
    EXPECT_TRUE(isShowing("HomePageView"));
    tap("ActivityMgrView", kOfferClose);
    waitGone("ActivityMgrView");
    tap("HomePageView", kFirstRecharge);
    wait("ActivityMgrView");
    tap("ActivityMgrView", kOfferRecharge);
    // The recharge button removes the offer and leads to the VIP screen, while the close button
    // above returned to the town.
    wait("VipView");
    EXPECT_FALSE(isShowing("ActivityMgrView"));
    tap("VipView", kVipBack);
    waitGone("VipView");

    tap("HomePageView", kInvitation);
    wait("InvitationCodeView");
    tap("InvitationCodeView", kActivitiesButton);
    // The same button that asks for the centre when activities are on now opens the offer. No
    // request is sent, and the invitation window closes.
    wait("ActivityMgrView");
    EXPECT_TRUE(server().requests<MSG_CG_ACTIVITY_OPEN_C2G>().empty());
    EXPECT_FALSE(isShowing("InvitationCodeView"));
}

// Targets, their flags and prizes as a server may push them to an open centre.
TEST_F(ActivityCentre, PushedTargetsFlagsAndPrizesReachTheOpenCentre) {
    enterWorld();
    tap("HomePageView", kActivities);
    ActivityMainView& open = centre();

    MSG_CG_ACTIVITY_PRIZE_G2C targets;
    targets.type = 2;
    // Type and index have to come back unchanged from the open centre.
    targets.index = 3;
    targets.targets[0].id = 111;
    targets.targets[1].id = 112;
    // Slot 2 keeps the id 0, which ends the list, so the centre takes 111 and 112 and leaves out
    // 121.
    targets.targets[3].id = 121;  // after the end marker
    server().push(targets);
    run(0.2F);
    ASSERT_EQ(open.Targets().size(), 2U);
    EXPECT_EQ(std::pair(+open.getType(), +open.getIdx()), std::pair(2, 3));

    // Flags are matched to targets by id, not by slot: 112 is in slot 0 here but is the centre's
    // second target.
    MSG_CG_ACTIVITY_PRIZEFLAG_G2C flags;
    flags.ids.set(0, 112);
    flags.flags.set(0, 2);
    flags.values.set(0, 7);
    flags.ids.set(1, 112);  // a second mention is not taken
    flags.flags.set(1, 4);
    flags.values.set(1, 9);
    server().push(flags);
    run(0.2F);
    // The first mention of 112 wins with 2 and 7, not 4 and 9. Target 111 is not mentioned and
    // keeps the value 0.
    EXPECT_EQ(std::pair(+open.Targets()[1].flag, +open.Targets()[1].value), std::pair(2, 7U));
    EXPECT_EQ(+open.Targets()[0].value, 0U);

    MSG_CG_ACTIVITY_GETPRIZE_G2C prize;
    prize.result = ActivityPrizeResult::Given;
    // Slot 0 stays empty, so one cell is expected for the item in slot 1.
    prize.itemIds.set(1, 3000001);
    prize.counts.set(1, 2);
    server().push(prize);
    wait("ChestRewardView");
    EXPECT_EQ(count("ChestRewardCellView"), 1U) << "empty slots are left out";
    tap("ChestRewardView", 162);
    waitGone("ChestRewardView");
    // The same message with its items still filled in; the refusal now brings up a message.
    prize.result = ActivityPrizeResult::Refused;
    server().push(prize);
    run(0.2F);
    EXPECT_TRUE(sees(GetMSG(11137)));

    // A status for an id that the client does not know must not create an activity or add a row.
    MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C unknown;
    unknown.activityId = 999;
    unknown.status = eACTIVITY_STATUS_TYPE::Completed;
    server().push(unknown);
    run(0.2F);
    EXPECT_EQ(Player::singleton()->GetActivityManager()->FindActivity(999), nullptr);
    EXPECT_EQ(open.Rows().size(), 2U);
}

}  // namespace
