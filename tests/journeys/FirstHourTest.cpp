// A new player's first hour, led by the guide's arrows: from registering to the end of the first chapter.

#include "Model/Account/Account.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Guide.h"
#include "Model/Stage/Campaign.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/HeroDetailedTags.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {

enum LaunchTag { kAccount = 11, kEnter = 13 };
enum DialogTag { kRegister = 101, kConfirm = 106 };
enum GuideTag { kGuideArea = 2 };
enum StageTag { kInfoFight = 14, kTeamFight = 27, kLeaveWin = 6, kBackButton = 61 };
enum LevelUpTag { kCloseLevelUp = 72 };
enum TaskTag { kCloseTasks = 2 };
enum TaskRowTag { kTaskDoneMark = 7 };
enum RewardTag { kCloseReward = 13 };
enum BondsTag { kCloseBonds = 2 };

constexpr const char* kBattle = "FightSceneView";
constexpr uint32_t kFirstStage = 10101;
constexpr uint32_t kLastStageOfChapter = 10112;
constexpr uint16_t kFirstTask = 3001;
constexpr uint8_t kOpeningSteps = 44;
constexpr uint8_t kSkillSteps = 5;

class FirstHour : public testing_support::InWorld {
protected:
    static NewbieGuide& guide() { return *NewbieGuide::singleton(); }

    static bool guiding(GuideStep step) { return guide().IsInit() && guide().IsGuiding(step); }

    static bool past(GuideStep step) {
        const _GUIDE_PROGRESS at = guide().GetExecuteProgress();
        return guide().IsInit() && (at.type != NEWBIE_GUIDE_TYPE_EARLIER_STAGE || at.Id() > step);
    }

    // Does what a new player would: the guide's pointer first, then reading on, closing what pops up, a glowing head,
    // the next wave and the way out of a won battle, until `done`. A guide step that waits for what never comes, or a
    // defeat, ends the journey.
    void play(std::string_view what, const std::function<bool()>& done, float limit = 600) {
        for (float waited = 0; !done(); waited += kBeat) {
            if (waited > limit) {
                throw std::runtime_error("waited in vain for " + std::string(what) + " at guide step " +
                                         std::to_string(guide().GetExecuteProgress().Id()) + "\n" + tree());
            }
            run(kBeat);
            if (done()) return;
            if (m_holdAt && guiding(*m_holdAt)) throw Held{};
            // A one-step tip, such as the stage tips, may come over a pop-up outside any guide.
            if (guide().IsInit() && isShowing("NewbieGuideUI")) {
                const Node& area = widget("NewbieGuideUI", kGuideArea);
                if (area.isShowing()) {
                    // Where it points, whatever lies there: in a battle, a hero's head takes the touch.
                    const Vec2 spot = area.getWorldBox().center();
                    tap(spot.x, 640 - spot.y);
                } else {
                    tap(568, 200);  // read on; a timed page goes on by itself
                }
            } else if (lessonsDone() && !guide().IsGuiding() && inLesson()) {
                // The skill lesson ends among the hero screens.
                if (isShowing("HeroDetailedView")) {
                    tap("HeroDetailedView", HeroDetailedTags::kCloseButton);
                } else {
                    tap("PlayerHeadView", kBackButton);
                }
            } else if (isShowing("ActiveXianYuanView")) {
                run(1);
                shot("first-hour-bonds");
                tap("ActiveXianYuanView", kCloseBonds);  // the guide's look at the fate bonds
            } else if (isShowing("SignSuccessView")) {
                tap("SignSuccessView", kCloseReward);  // what a handed-in task paid
            } else if (isShowing("PlayerUpgrade")) {
                run(1);
                if (isShowing("NewbieGuideUI")) continue;  // a tip came over it: that first
                shot("first-hour-level-up");
                tap("PlayerUpgrade", kCloseLevelUp);
            } else if (isShowing("DialogView")) {
                tap(568, 320);
            } else if (isShowing("FightLoseView")) {
                throw std::runtime_error("lost stage " + std::to_string(FightSceneView::ClickedStage()));
            } else if (Node* head = glowingHead()) {
                const Vec2 spot = head->getWorldBox().center();
                tap(spot.x, 640 - spot.y);
            } else if (isShowing(kBattle) && widget(kBattle, FightTag::kGo).isShowing()) {
                tap(kBattle, FightTag::kGo);
            } else if (past(GSN_EARLY_FIGHT_CLOSE_WININFO) && isShowing("FightWinView") &&
                       widget("FightWinView", kLeaveWin).isShowing()) {
                tap("FightWinView", kLeaveWin);
            }
        }
    }

    void registerAndEnter() {
        server().settings().guideNewRoles = true;
        launch();
        waitUntil("the version check",
                  [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
        tap("LaunchView1", kAccount);
        tap("AccountView", kRegister);
        for (const auto& [field, text] : {std::pair{0, "newcomer"}, {1, "first1hour"}, {2, "first1hour"}}) {
            tapField("RegisterView", field);
            type(text);
        }
        shot("first-hour-register");
        tap("RegisterView", kConfirm);
        waitGone("RegisterView");
        tap("LaunchView1", kEnter);
    }

    // From the town or the map, by the map's own buttons; whatever the guide asks for on the way comes first.
    void playStage(uint32_t stageId) {
        const auto ready = [this](std::string_view screen) { return atRest() && isShowing(screen); };
        play("the town or the map", [&] { return ready("BattleManagerView") || ready("HomePageView"); });
        if (isShowing("SignSuccessView")) tap("SignSuccessView", kCloseReward);
        if (isShowing("TaskView")) tap("TaskView", kCloseTasks);
        if (!isShowing("BattleManagerView")) tap("HomePageView", kBuildingBattle);
        play("the map", [&] { return ready("BattleManagerView") && !inLesson(); });
        run(1);
        tap(FindStage(stageId)->mapX, 640 - FindStage(stageId)->mapY);
        play("the stage's details", [&] { return ready("FightInfoView") && !isShowing("DialogView"); });
        tap("FightInfoView", kInfoFight);
        // The line-up may show its fate bonds, or the guide point at them, a moment after it opens.
        play("the line-up", [&] { return ready("TeamInfoView"); });
        run(1.5F);
        play("the line-up", [&] { return ready("TeamInfoView") && !isShowing("ActiveXianYuanView"); });
        tap("TeamInfoView", kTeamFight);
        play("the way back from the stage", [&] { return ready("BattleManagerView"); });
    }

    bool atRest() const {
        return !isShowing(kBattle) && !isShowing("LoadingView") && !isShowing("FightWinView") &&
               !(guide().IsInit() && guide().IsGuiding());
    }

    // In free play, the player casts an anger skill whenever a head glows.
    static Node* glowingHead() {
        if (!past(GSN_EARLY_FIGHT_CLOSE_WININFO)) return nullptr;
        for (Node* head : drive::findByClass("AngerSkillView")) {
            if (static_cast<AngerSkillView*>(head)->CanClicked()) return head;
        }
        return nullptr;
    }

    bool inLesson() const { return isShowing("HeroDetailedView") || isShowing("HeroListView"); }

    static bool lessonsDone() {
        const eNEWBIE_GUIDE_TYPE at = guide().GetExecuteProgress().type;
        return guide().IsInit() && at != NEWBIE_GUIDE_TYPE_EARLIER_STAGE && at != NEWBIE_GUIDE_TYPE_SKILL_UPGRADE;
    }

    // Free play, stage after stage, until the first task is done and the guide comes back for its reward.
    void playUntilTheFirstTaskIsDone() {
        const auto taskDone = [] { return guide().HasStepActived(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU); };
        for (uint32_t stage = kFirstStage + 1; !taskDone(); ++stage) {
            if (stage > kLastStageOfChapter) throw std::runtime_error("the guide never came back for the task");
            if (newcomer().stages.count(stage) == 0) playStage(stage);
            play(
                "a moment on the map", [this, &taskDone] { return atRest() || taskDone(); }, 10);
        }
    }

    // Follows the guide until it shows the step, playing freely where it leaves the player to it.
    void playUntilGuiding(GuideStep step) {
        m_holdAt = step;
        try {
            play("the end of the lessons", [] { return past(GSN_EARLY_END_TIPS) && !guide().IsGuiding(); });
            playUntilTheFirstTaskIsDone();
            play("step " + std::to_string(step), [step] { return guiding(step); });
        } catch (const Held&) {
        }
        m_holdAt.reset();
    }

    std::vector<std::pair<int, int>> reports(uint8_t type) {
        std::vector<std::pair<int, int>> steps;
        for (const auto& report : server().requests<MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G>()) {
            if (report.guideType == type) steps.emplace_back(report.step, report.skipped);
        }
        return steps;
    }

    sandbox::Role& newcomer() { return *server().findRole("newcomer"); }

    static constexpr float kBeat = 0.25F;

private:
    // Ends play wherever it is, once the guide shows this step.
    std::optional<GuideStep> m_holdAt;
    struct Held {};
};

std::vector<std::pair<int, int>> EachStepOnce(uint8_t count) {
    std::vector<std::pair<int, int>> steps;
    steps.reserve(count);
    for (int step = 0; step < count; ++step) steps.emplace_back(step, 0);
    return steps;
}

TEST_F(FirstHour, TheArrowsLeadFromRegisteringToTheEndOfTheFirstChapter) {
    registerAndEnter();

    play("the first battle", [] { return guiding(GSN_EARLY_DIALOGUE_BEFORE_BATTLE); });
    shot("first-hour-battle");
    play("the second battle", [] { return guiding(GSN_EARLY_BATTLE2_RULAI_SAY); });
    shot("first-hour-second-battle");
    play("the story", [] { return guiding(GSN_EARLY_STORY_3); });
    shot("first-hour-story");
    play("the first hero", [] { return guiding(GSN_EARLY_GOT_FIRST_HERO); });
    run(0.5F);
    shot("first-hour-first-hero");
    play("the prayer", [] { return guiding(GSN_EARLY_PRAY_BEGIN); });
    shot("first-hour-to-prayer");
    play("the second draw", [] { return guiding(GSN_EARLY_PRAY_CHECK_SECOND_HERO); });
    shot("first-hour-prayer");
    play("the stage map", [] { return guiding(GSN_EARLY_FIGHT_START_FIRST_STAGE); });
    shot("first-hour-map");
    play("the line-up", [] { return guiding(GSN_EARLY_FIGHT_SELECT_HERO_2); });
    shot("first-hour-line-up");
    play("the first stage's win", [] { return guiding(GSN_EARLY_FIGHT_CLOSE_WININFO); });
    shot("first-hour-win");
    play("the equipment", [] { return guiding(GSN_EARLY_EQUIP_COMFIRM); });
    shot("first-hour-equip");
    play("the end of the lessons", [] { return past(GSN_EARLY_END_TIPS) && !guide().IsGuiding(); });
    EXPECT_EQ(newcomer().stages.count(kFirstStage), 1U);
    EXPECT_EQ(newcomer().heroes.size(), 3U);

    playUntilTheFirstTaskIsDone();
    play("the task list", [] { return guiding(GSN_EARLY_GET_SOUL_COMMIT_TASK); });
    run(0.5F);
    // The arrow is over the row's mark that says the task is done, where a player would touch.
    const Vec2 arrow = widget("NewbieGuideUI", kGuideArea).getWorldBox().center();
    EXPECT_TRUE(widget("TaskBar", kTaskDoneMark).getWorldBox().contains(arrow));
    play("the task's reward", [] { return past(GSN_EARLY_GET_SOUL_COMMIT_TASK); });
    shot("first-hour-task");
    EXPECT_EQ(Player::singleton()->GetMisssionManager()->FindMission(kFirstTask), nullptr);
    EXPECT_EQ(newcomer().guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), kOpeningSteps);
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), EachStepOnce(kOpeningSteps));

    // The rest of the chapter, with the skill lesson at level 3 on the way.
    for (uint32_t stage = kFirstStage; stage <= kLastStageOfChapter; ++stage) {
        if (newcomer().stages.count(stage) == 0) playStage(stage);
        play(
            "the skill lesson", [this] { return atRest(); }, 60);
    }
    shot("first-hour-chapter");
    EXPECT_GE(newcomer().level, 3U);
    EXPECT_EQ(newcomer().guideProgress(NEWBIE_GUIDE_TYPE_SKILL_UPGRADE), kSkillSteps);
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_SKILL_UPGRADE), EachStepOnce(kSkillSteps));
    EXPECT_TRUE(guide().IsGuideFinished(NEWBIE_GUIDE_TYPE_EARLIER_STAGE));
    EXPECT_TRUE(guide().IsGuideFinished(NEWBIE_GUIDE_TYPE_SKILL_UPGRADE));
    EXPECT_EQ(guide().GetExecuteProgress().type, NEWBIE_GUIDE_TYPE_FUNCTION_OPEN) << "the new buildings' guide is next";
    for (uint32_t stage = kFirstStage; stage <= kLastStageOfChapter; ++stage)
        EXPECT_EQ(newcomer().stages.count(stage), 1U) << stage;
}

// Quits while the step is shown, starts again and logs in: the guide picks up where the server has it, and goes on.
class QuittingTheGuide : public FirstHour, public testing::WithParamInterface<GuideStep> {};

TEST_P(QuittingTheGuide, NeverLeavesItStuck) {
    const GuideStep quitAt = GetParam();
    earlierRun([&] {
        registerAndEnter();
        playUntilGuiding(quitAt);
    });
    const uint8_t stored = newcomer().guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE);
    launch();
    waitUntil("the version check",
              [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
    tap("LaunchView1", kEnter);
    play("the step after the one left", [quitAt] { return past(quitAt); });
    EXPECT_GE(newcomer().guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), stored);
    EXPECT_GT(newcomer().guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), quitAt);
}

// Each stretch of the chain that starts again at one step, at its start and further in.
INSTANTIATE_TEST_SUITE_P(Steps, QuittingTheGuide,
                         testing::Values(GSN_EARLY_START_NEWBIE_BATTLE, GSN_EARLY_ACTIVE_SKILL_3,
                                         GSN_EARLY_BATTLE2_RULAI_SAY, GSN_EARLY_STORY_2, GSN_EARLY_STORY_3,
                                         GSN_EARLY_GOT_FIRST_HERO, GSN_EARLY_PRAY_GET_FIRST_HERO,
                                         GSN_EARLY_PRAY_CONFIRM_FIRST_HERO, GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT,
                                         GSN_EARLY_PRAY_END, GSN_EARLY_FIGHT_CLOSE_STAGE_INFO,
                                         GSN_EARLY_FIGHT_FIGHT_FIRST_STAGE, GSN_EARLY_FIGHT_START_NEXT_WAVE,
                                         GSN_EARLY_FIGHT_CLOSE_WININFO, GSN_EARLY_EQUIP_SELECT_HERO,
                                         GSN_EARLY_EQUIP_CLOSE_HERO_INFO, GSN_EARLY_GET_SOUL_OPEN_TASK),
                         [](const auto& step) { return std::to_string(step.param); });

}  // namespace
