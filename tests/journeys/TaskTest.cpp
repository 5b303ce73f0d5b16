/*
 * Plays the task list by touch: how its rows are sorted, what a touch on a finished or unfinished
 * row does, what is paid out and where the goto buttons lead. A touch on a finished row sends a
 * hand-in to the sandbox server, whose answer changes the client's list and opens the reward
 * screen. The tests prepare role() or the server's settings before enterWorld, or push messages
 * afterwards, and then compare the list, the client's Player and the server's role.
 */
#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Mission.h"
#include "Scene/Stage.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/TitleUILayer.h"
#include "View/Task/TaskView.h"
#include "View/Widgets/Rewards.h"
#include "tests/support/InWorld.h"
#include "tools/drive/Sight.h"

namespace {
constexpr const char* kScreen = "TaskView";
// Each row of the list is a view of this class, so lookups take the row's index after the tag and
// mean the first row without it.
constexpr const char* kBar = "TaskBar";
enum ScreenTag { kClose = 2 };
constexpr int kBackButton = 61;
enum RewardTag { kRewardTitle = 2, kFirstRewardLine = 11, kRewardClose = 13, kSecondRewardLine = 14 };
enum BarTag { kProgress = 1, kName = 3, kDescription = 5, kFinished = 7, kBackground = 10, kGoto = 260 };

class Tasks : public testing_support::InWorld {
protected:
    void openTasks(int entry) {
        // The entries lie in the menu's bar, so the menu button is touched only while the bar is
        // hidden.
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
        tap("TitleUILayer", entry);
        wait(kScreen);
        run(0.5F);
    }

    // The task ids in list order, which is how the sorting is checked.
    std::vector<uint16_t> shown() const { return GuiMgr::Find<TaskView>()->GetShownMissions(); }

    // Counts what the client sent, not what the server accepted, so a doubled touch shows even
    // while the answer is withheld.
    size_t handIns() { return server().requests<MSG_CG_MISSION_COMMIT_C2G>().size(); }

    // Null once the client has dropped the task, which the tests use as the sign that a hand-in
    // went through.
    const Mission* task(uint16_t id) const { return Player::singleton()->GetMisssionManager()->FindMission(id); }

    // The client's money must equal the server's after a payout, so neither side has paid twice or
    // missed it.
    void expectAgreement() {
        const Player& player = *Player::singleton();
        EXPECT_EQ(player.GetSilverCoin(), role().silver);
        EXPECT_EQ(player.GetRoleToken(), role().diamonds);
    }
};

TEST_F(Tasks, AFinishedTaskSortsFirstAndPaysOut) {
    enterWorld();
    // Finishes task 11005 on the server; the short run lets the news arrive before the list is
    // opened.
    role().emit(sandbox::Done{sandbox::Deed::BoughtStamina});
    run(0.5F);
    openTasks(TitleUILayer::kDailyTasks);
    // Stops the test here if the list is too short, since the rows are read by index below.
    ASSERT_GE(shown().size(), 3U);
    EXPECT_EQ(shown()[0], 11005) << "the finished task comes first";
    EXPECT_EQ(shown()[1], 11001);
    EXPECT_TRUE(widget(kBar, kFinished).isShowing());
    EXPECT_FALSE(widget(kBar, kGoto).isShowing());
    EXPECT_EQ(text(kBar, kProgress, 1), "0/1");
    EXPECT_TRUE(widget(kBar, kGoto, 1).isShowing());
    EXPECT_EQ(text(kScreen, 249), GetMSG(10278));
    shot("tasks-daily");

    // As drawn: its own scale, and the press on top of it.
    std::vector<float> pressed;
    auto& unfinished = dynamic_cast<engine::Widget&>(widget(kBar, kBackground, 1));
    const auto drawnScale = [&] {
        // The press is not part of the widget's own scale, so both are multiplied: 1 at rest, and
        // 0.95 while held.
        return unfinished.getScaleX() * (unfinished.isPressed() ? unfinished.getPressedScale() : 1.0F);
    };
    // The scale has to be read while the finger is down, and hold returns only after it is lifted,
    // so the reading is scheduled beforehand, half a second in.
    unfinished.scheduleOnce(0.5F, [&] { pressed.push_back(drawnScale()); });
    hold(kBar, kBackground, 1, 1);
    EXPECT_THAT(pressed, testing::ElementsAre(0.95F)) << "a held row shrinks, once";
    EXPECT_EQ(drawnScale(), 1.0F) << "and comes back when let go";

    const uint32_t diamonds = role().diamonds;
    tap(kBar, kBackground, 1);
    EXPECT_TRUE(sees(GetMSG(10107))) << "an unfinished task is only explained";
    // Holds back the server's answer, so that the second touch surely comes while the first
    // hand-in is still open.
    server().withhold(MSG_CG_MISSION_COMMIT_C2G::kKey);
    // Worked out before the first touch, because the second one goes to a bare point on the screen
    // and not to a widget.
    const engine::Vec2 row = engine::Stage::instance().worldToSurface(drive::centreOf(widget(kBar, kBackground)));
    tap(kBar, kBackground);
    tap(row.x, row.y);
    EXPECT_EQ(handIns(), 1U) << "the second touch finds the first still waiting";
    server().release();
    waitUntil("the reward", [&] { return task(11005) == nullptr; });
    EXPECT_EQ(role().diamonds, diamonds + 10);
    EXPECT_EQ(shown()[0], 11001) << "the list is built again without it";
    wait("SignSuccessView");
    EXPECT_EQ(text("SignSuccessView", kRewardTitle), "A Second Wind");
    EXPECT_EQ(text("SignSuccessView", kFirstRewardLine), StringWithFormat(GetMSG(10173), RewardName(5000002), 10));
    // This task pays diamonds only, so the second line stays hidden; the main task further down
    // fills both.
    EXPECT_FALSE(widget("SignSuccessView", kSecondRewardLine).isShowing());
    waitGone("FloatMsgView");  // the unfinished task's explanation, from before the hand-in
    shot("tasks-reward");
    tap("SignSuccessView", kRewardClose);
    waitGone("SignSuccessView");
    expectAgreement();
}

TEST_F(Tasks, AMainTaskLeadsToTheNextAndAGotoOpensItsScreen) {
    // Taken away before entering, because the task that follows, 3002, is expected to be still
    // unfinished.
    role().stages.erase(10105);
    enterWorld();
    openTasks(TitleUILayer::kTasks);
    ASSERT_EQ(shown(), std::vector<uint16_t>{3001});
    EXPECT_EQ(text(kBar, kDescription), "Win the stage Toll Bridge");
    EXPECT_TRUE(widget(kBar, kFinished).isShowing());
    EXPECT_FALSE(widget(kBar, kProgress).isShowing()) << "a stage task counts no progress";
    shot("tasks-main");

    const uint32_t silver = role().silver;
    tap(kBar, kBackground);
    // Handing in 3001 must put 3002 in its place, so the list again holds exactly one task.
    waitUntil("the next task", [&] { return shown() == std::vector<uint16_t>{3002}; });
    EXPECT_EQ(role().silver, silver + 5000);
    EXPECT_EQ(text("SignSuccessView", kFirstRewardLine), StringWithFormat(GetMSG(10173), RewardName(5000002), 50));
    EXPECT_TRUE(widget("SignSuccessView", kSecondRewardLine).isShowing()) << "its silver too";
    tap("SignSuccessView", kRewardClose);
    EXPECT_FALSE(widget(kBar, kFinished).isShowing());
    EXPECT_EQ(text(kBar, kDescription), "Win the stage Scarecrow Hill");
    tap(kScreen, kClose);
    waitGone(kScreen);

    const struct {
        size_t row;
        const char* screen;
    } gotos[] = {{0, "PrayView"}, {1, "BattleManagerView"}};  // a wish; three wins
    for (const auto& each : gotos) {
        // A goto closes the task list, so each pass opens it again from the town.
        openTasks(TitleUILayer::kDailyTasks);
        tap(kBar, kGoto, each.row);
        wait(each.screen);
        EXPECT_FALSE(isShowing(kScreen)) << each.screen;
        tap("PlayerHeadView", kBackButton);
        waitGone(each.screen);
    }
    expectAgreement();
}

// The monthly card's task stays in the list once handed in, and counts its days in its title.
TEST_F(Tasks, AKeptTaskShowsItsDayAndIsNoLongerReady) {
    constexpr uint16_t kMonthlyCard = 23001;
    enterWorld();
    // Both messages go to the client alone: the progress gives the day in the title, the status
    // makes the task ready.
    server().push(MSG_CG_MISSION_UPDATE_TARGET_G2C{.missionId = kMonthlyCard, .progress = 5});
    server().push(MSG_CG_MISSION_STATUS_G2C_CMD{.missionId = kMonthlyCard,
                                                .status = static_cast<uint8_t>(eMISSION_STATUS_TYPE::Done)});
    run(0.5F);
    openTasks(TitleUILayer::kDailyTasks);
    ASSERT_EQ(shown().at(0), kMonthlyCard);
    EXPECT_EQ(text(kBar, kName), "Monthly Card: day 5");
    EXPECT_TRUE(widget(kBar, kFinished).isShowing());

    // The answer to a hand-in that was never sent; the client must act on the message by itself.
    server().push(MSG_CG_MISSION_COMMIT_G2C{.missionId = kMonthlyCard});
    wait("SignSuccessView");
    EXPECT_EQ(text("SignSuccessView", kRewardTitle), GetMSG(10368));
    tap("SignSuccessView", kRewardClose);
    EXPECT_EQ(task(kMonthlyCard)->GetMissionStatus(), eMISSION_STATUS_TYPE::HandedIn);
    EXPECT_NE(shown().at(0), kMonthlyCard) << "no longer ready, so no longer first";
    for (int page = 0; page < 2; ++page) drag(568, 500, 568, 100);  // to the end of the list
    run(1);
    // Starts one past the last row, meaning not found, so the assertion below fails if no title
    // matches.
    size_t row = count(kBar);
    for (size_t nth = 0; nth < count(kBar); ++nth) {
        if (text(kBar, kName, nth).starts_with("Monthly Card")) row = nth;
    }
    ASSERT_LT(row, count(kBar)) << "the card's row is in the list";
    // Handing in uses up one day: the title goes from day 5 to day 4.
    EXPECT_EQ(text(kBar, kName, row), "Monthly Card: day 4");
    EXPECT_EQ(text(kBar, kDescription, row), GetMSG(10973));
    EXPECT_FALSE(widget(kBar, kFinished, row).isShowing());
    EXPECT_FALSE(widget(kBar, kProgress, row).isShowing());
}

TEST_F(Tasks, ThePromotionsConstantHidesTheSpecialTasks) {
    // Set before the world is entered, so that the client starts with it.
    server().settings().constants[kConstHideCodesAndPromotions] = 1;
    enterWorld();
    openTasks(TitleUILayer::kDailyTasks);
    for (const uint16_t id : {22001, 23001, 30001, 31001}) {
        // Hidden but not removed: the client still holds these tasks and only leaves them out of
        // the list.
        EXPECT_NE(task(id), nullptr) << id;
        EXPECT_EQ(std::ranges::count(shown(), id), 0) << id;
    }
}

TEST_F(Tasks, TheGuideEndsAtTheFirstTasksReward) {
    sandbox::Role& rookie = newRole();
    rookie.heroes[205000] = {};
    // Task 3001 asks for a win at Toll Bridge, stage 10103, so it is ready to hand in when the
    // guide gets there.
    for (const uint32_t stage : {10101, 10102, 10103}) rookie.stages[stage] = {.stars = 3};
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU);
    enterWorld();
    // Three guide steps, each ended by a touch; a 0 marks a step whose text is not checked.
    for (const uint32_t message : {10378u, 0u, 0u}) {
        wait("NewbieGuideUI");
        if (message != 0) waitText(GetMSG(message));
        run(0.5F);
        if (isShowing(kScreen)) shot("tasks-guide");
        tap("NewbieGuideUI", 2);
    }
    waitUntil("the reward", [&] { return task(3001) == nullptr; });
    EXPECT_EQ(handIns(), 1U);
    // The guide must have moved exactly one step past the hand-in, or it would ask for it again.
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), GSN_EARLY_GET_SOUL_COMMIT_TASK + 1);
}

}  // namespace
