/*
 * Runs the newbie guide against a local server and reads there which steps it reports as finished.
 * Resume stores progress in the player and rebuilds the guide, which then works out the step to go
 * on from. A step shows after a frame if it is active, its screen is open under the expected class
 * name and nothing holds it back; finishing it may send a report. Reports collects these and
 * resets the guide in doing so.
 */
#include "Data/ParserManager.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Network/NetManager.h"
#include "Services/PropertyList.h"
#include "View/Guide/GuideHooks.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideUI.h"
#include "tests/client/View/ViewTest.h"
#include "tests/support/RawServer.h"

using namespace testing;
using namespace testing_support;

namespace {

// The probes take the class names of the screens that own the steps.
class Guide : public ViewTest {
protected:
    // Type, step, and whether it was skipped.
    using Report = std::tuple<int, int, int>;

    void SetUp() override {
        writeFile("ServerConfig.plist",
                  printPropertyList({{"HostIP", std::string("127.0.0.1")}, {"Port", std::to_string(m_server.port())}}));
        NetManager& net = *NetManager::singleton();
        ASSERT_TRUE(net.Init());
        net.SetGameServerInfo("127.0.0.1", m_server.port());
        net.Connect2GameServer();
        m_game = m_server.accept();
        // Accepting the connection is not enough: Update has to run until each link has reached
        // its open phase.
        ASSERT_TRUE(pumpUntil([&] { net.Update(); },
                              [&] {
                                  return std::ranges::all_of(
                                      net.GetLinks(), [](auto& link) { return link.phase == LinkState::Phase::Open; });
                              }));
    }
    void TearDown() override { NetManager::singleton()->Release(); }

    static NewbieGuide& guide() { return *NewbieGuide::singleton(); }

    // As at a login, with those bytes stored for the first four main types.
    static void Resume(uint32_t mainTypes) {
        // Each main type has one byte, the lowest for type 0: 0x0000052C is 44 for type 0, 5 for
        // type 1 and 0 for types 2 and 3. The value must be in place before the new guide starts
        // from it.
        player().SetDWORDVAL(eUSERDWORDVAL_TYPE::GuideProgress0, mainTypes);
        NewbieGuide::cleanupSingleton();
        guide().Init([](GuideStep) { return true; });
    }

    // Those since the last call; a reset request marks their end.
    std::vector<Report> Reports() const {
        constexpr uint8_t kGuideCategory = 43, kFinish = 0;
        // The reset request follows the reports on the same line, so reading up to the first guide
        // message that is not a finish collects them without a time limit. As the guide is reset
        // too, a test calls this last or resumes afterwards.
        guide().ResetAllGuide();
        std::vector<Report> reports;
        for (Bytes body = m_game.readFrame(); !body.empty(); body = m_game.readFrame()) {
            if (body[0] != kGuideCategory) continue;
            if (body[1] != kFinish) break;
            reports.emplace_back(body.at(2), body.at(3), body.at(4));
        }
        return reports;
    }

    // The screen that owns the step has to be open already, or the step will not show.
    void Play(GuideStep id) {
        guide().SetStepActive(id, true);
        step();
        EXPECT_TRUE(guide().IsGuiding(id)) << id;
        guide().FinishCurrentGuideStep(id);
    }

    RawServer m_server;
    RawLine m_game;
};

TEST_F(Guide, ResumesAtItsRestartPoints) {
    // Going on can mean stepping back or passing over steps. 33 returns to the start of the fight,
    // as 25 does further down, and reports nothing; 34 goes on at the soul step and sends a single
    // report, {0, 40, 1}, with the skipped flag set.
    struct {
        uint32_t stored;
        GuideStep next;
        std::vector<Report> reports;
    } const cases[] = {
        {11, GSN_EARLY_START_NEWBIE_BATTLE, {}},
        {13, GSN_EARLY_STORY_2, {}},
        {14, GSN_EARLY_PRAY_BEGIN, {{0, 14, 1}}},
        {18, GSN_EARLY_PRAY_CHECK_SECOND_HERO, {{0, 19, 1}}},
        {33, GSN_EARLY_FIGHT_BEGIN, {}},
        {34, GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU, {{0, 40, 1}}},
        {0x0000022C, GSN_FUNCTION_OPEN_TUDIGONG_8, {{1, 4, 1}}},
        {0x0002FFFF, GSN_FUNCTION_OPEN_XIANGUOYUAN_12, {}},
    };
    for (const auto& [stored, next, reports] : cases) {
        Resume(stored);
        step(2);
        EXPECT_EQ(guide().GetExecuteProgress().Id(), next) << stored;
        EXPECT_EQ(Reports(), reports) << stored;
    }
    Resume(0x0304052C);
    EXPECT_TRUE(guide().IsAllGuideFinished());
}

TEST_F(Guide, AReplayedStepIsNotReportedAndASkipWaitsForTheServer) {
    Resume(16);
    Open({.name = "HomePageView"});
    Open({.name = "PrayView"});
    Play(GSN_EARLY_PRAY_BEGIN);
    Play(GSN_EARLY_PRAY_CHECK_FIRST_HERO);
    guide().FinishCurrentGuideStep(GSN_EARLY_PRAY_GET_FIRST_HERO);  // not showing
    // Three finishes give one report: the first step lies before the stored 16 and is a replay,
    // and the last was not showing.
    EXPECT_THAT(Reports(), ElementsAre(Report{0, 16, 0}));

    Resume(14);
    Open({.name = "HomePageView"});
    // The screen is open, yet five frames bring no step: resuming at 14 skipped one, and the guide
    // waits until that skip is confirmed.
    step(5);
    EXPECT_FALSE(guide().IsGuiding());
    guide().OnSkippingGuideFinished(NEWBIE_GUIDE_TYPE_EARLIER_STAGE);
    step();
    EXPECT_TRUE(guide().IsGuiding(GSN_EARLY_PRAY_BEGIN));
}

TEST_F(Guide, OnlyTheGuidePointTakesATapWhichThenReachesTheScreen) {
    Resume(0x0000052C);
    ProbeScreen* home = Open({.name = "HomePageView"});
    constexpr GuideStep kStep = GSN_FUNCTION_OPEN_TUDIGONG_8;
    guide().SetGuidePoint(kStep, kMiddle);
    guide().SetStepActive(kStep, true);

    // A screen with a guide limit, and after it an opening mall, each hold the active step back
    // for a frame.
    ProbeScreen* blocker = Open({.name = "Probe", .guideLimit = true});
    step();
    blocker->CloseWithStyle();
    player().SetMallOpening(true);
    step();
    EXPECT_FALSE(guide().IsGuiding());
    player().SetMallOpening(false);
    // The finger goes down before the overlay appears and comes up after it. That must count
    // neither as a tap on the screen nor as one on the guide point; the tap in the corner is
    // swallowed too.
    touch(TouchPhase::Began, kMiddle);
    step();
    touch(TouchPhase::Ended, kMiddle);  // the overlay has taken this finger over
    tap({5, 5});
    EXPECT_TRUE(guide().IsGuiding(kStep));

    // 45 points from the centre still hits the guide point. The tap is passed on to the screen a
    // frame later, so home has nothing at first and then its button; the corner tap after it
    // arrives as usual because the overlay has gone.
    tap(kMiddle + Vec2{0, 45});
    EXPECT_THAT(home->taps, IsEmpty());
    step();
    tap({5, 5});
    EXPECT_THAT(home->taps, ElementsAre(ProbeScreen::kButton, ProbeScreen::kRoot));
    EXPECT_THAT(Reports(), ElementsAre(Report{2, 0, 0}));
}

TEST_F(Guide, AScreenDestroyedWhileGuidedIsNotCalledAgain) {
    Resume(25);
    int calls = 0;
    ProbeScreen* home = Open({.name = "HomePageView"});
    home->onStepFinished = [&](GuideStep) { ++calls; };
    step();
    ASSERT_TRUE(guide().IsGuiding(GSN_EARLY_FIGHT_BEGIN));
    // The step is still current when its screen goes, so finishing it must not reach the callback
    // of the removed screen.
    home->removeFromParent();
    step(2);
    guide().FinishCurrentGuideStep(GSN_EARLY_FIGHT_BEGIN);
    step();
    EXPECT_EQ(calls, 0);

    ProbeScreen* other = Open();
    tap(kMiddle);
    EXPECT_THAT(other->taps, IsEmpty()) << "the overlay is kept for the next step";
    Open({.name = "BattleManagerView"});
    step();
    EXPECT_TRUE(guide().IsGuiding(GSN_EARLY_FIGHT_START_FIRST_STAGE));
}

TEST_F(Guide, TheOverlayKeptForTheNextStepLetsGoWhenTheLineBreaks) {
    Resume(25);
    Open({.name = "HomePageView"});
    step();
    ASSERT_TRUE(guide().IsGuiding(GSN_EARLY_FIGHT_BEGIN));
    guide().FinishCurrentGuideStep(GSN_EARLY_FIGHT_BEGIN);
    step();
    ProbeScreen* other = Open();
    tap(kMiddle);
    EXPECT_THAT(other->taps, IsEmpty()) << "kept while the line holds";

    // What the step asked for cannot come now: without the overlay's release the player could touch nothing again.
    m_game.close();
    // The break is noticed only while Update runs, so it is pumped until the game server no longer
    // counts as active.
    NetManager& net = *NetManager::singleton();
    ASSERT_TRUE(pumpUntil([&] { net.Update(); }, [&] { return !net.IsActiveGameServer(); }));
    step();
    tap(kMiddle);
    EXPECT_THAT(other->taps, Not(IsEmpty()));
}

TEST_F(Guide, OneStepGuidesTakeTurnsAndShareTheirBytes) {
    // Activating a finished step answers true without making it active. The same step can be
    // activated further down, once the stored bytes have changed.
    EXPECT_TRUE(guide().SetStepActive(GSN_CALL_HERO_SELECT_HERO, true));
    EXPECT_FALSE(guide().HasStepActived(GSN_CALL_HERO_SELECT_HERO)) << "it is finished already";

    player().SetDWORDVAL(eUSERDWORDVAL_TYPE::GuideProgress2, 0);
    // Four types share a word, so this one starts at type 12: 0x100 leaves type 12 at 0 and gives
    // type 13 a 1. The step played first below is the one reported as {12, 0, 0}.
    player().SetDWORDVAL(eUSERDWORDVAL_TYPE::GuideProgress3, 0x100);
    Resume(0xFFFFFFFF);
    EXPECT_TRUE(guide().HasStepExecuted(GSN_YUANFEN_OPEN_UI) &&
                guide().HasStepExecuted(GSN_MISSIONEVERY_RIGHT_OPEN_UI));
    for (const GuideStep id : {GSN_CALL_HERO_SELECT_HERO, GSN_FOURTH_HERO_SELECT_HERO}) guide().SetStepActive(id, true);
    Open({.name = "HeroListView"});
    Open({.name = "TeamInfoView"});
    Play(GSN_FOURTH_HERO_SELECT_HERO);
    step();
    EXPECT_TRUE(guide().IsGuiding(GSN_CALL_HERO_SELECT_HERO));
    // Cancelling ends the step without a report, which is why only the finished one is listed.
    guide().CancelCurrentGuideStep(GSN_CALL_HERO_SELECT_HERO);
    step();
    EXPECT_FALSE(guide().IsGuiding());
    EXPECT_THAT(Reports(), ElementsAre(Report{12, 0, 0}));
}

// The first task's reward is shown once its stage is won and the task is done: whole stage ids, not their last digits.
TEST_F(Guide, TheFirstTasksRewardWaitsForItsStageAndTheTask) {
    constexpr GuideStep kReward = GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU;
    // 10301 ends in 01, less than the 03 of 10103, and still passes because the whole ids are
    // compared. A reward already taken is not shown again.
    const std::tuple<uint32_t, eMISSION_STATUS_TYPE, bool> cases[] = {
        {10100, eMISSION_STATUS_TYPE::Done, false},  {10102, eMISSION_STATUS_TYPE::Done, false},
        {10103, eMISSION_STATUS_TYPE::Done, true},   {10301, eMISSION_STATUS_TYPE::Done, true},
        {10301, eMISSION_STATUS_TYPE::Taken, false},
    };
    for (const auto& [stage, status, shown] : cases) {
        Resume(33);
        player().GetBattleRecordManager()->SetMaxNormalBattleID(stage);
        player().GetMisssionManager()->Release();
        player().GetMisssionManager()->AddMission(Mission({3001, status, 0, 0}));
        // The answer is true in every case; whether the step was activated has to be asked
        // separately.
        EXPECT_TRUE(GuidePreActiveProcess(kReward));
        EXPECT_EQ(guide().HasStepActived(kReward), shown) << stage << " " << static_cast<int>(status);
    }
}

// Takes the name of the screen that owns the step resumed at 25, so the guide asks it for the
// display. A period above 0 gives the dialogue a time to end by.
struct Storyteller : ProbeScreen {
    Storyteller(GuideDialogue told, float period)
        : ProbeScreen({.name = "HomePageView"}), dialogue(std::move(told)), seconds(period) {
        Load();
    }
    GuideDisplay GetGuideUI(GuideStep step) override {
        NewbieGuideUI* view = NewbieGuideUI::Create(step, dialogue);
        if (seconds > 0) view->SetShowPeriod(seconds);
        return {view};
    }

    GuideDialogue dialogue;
    float seconds;
};

TEST_F(Guide, ADialogueEndsByATapOrByItsTime) {
    using enum eGUIDEUI_ROLE_DIALOGUE_TYPE;
    const std::string text =
        "The shrine answers those who ask. Pray there, and a new hero will come to stand at your side.";
    struct {
        const char* name;
        GuideDialogue dialogue;
        float seconds = 0;
    } const cases[] = {
        {"guide-text-box", {.mode = eGUIDEUI_MODE::TextBox, .image = "portrait_101000.png", .text = text}, 2},
        {"guide-hero", {.speaker = WuKong, .name = "Pip Acornguard", .image = "portrait_101000.png", .text = text}},
        {"guide-enemy", {.speaker = Enemy, .name = "The Moon King", .image = "portrait_406000.png", .text = text}},
        {"guide-pointer", {.speaker = XianZi, .text = text, .guidePoint = Vec2{800, 300}}},
        {"guide-pointer-mirrored", {.speaker = XianZi, .text = text, .guidePoint = Vec2{200, 120}}},
    };
    for (const auto& [name, dialogue, seconds] : cases) {
        Resume(25);
        gui().removeAllChildren();
        gui().addChild(make<Storyteller>(dialogue, seconds));
        gui().addChild(make<ImageBox>("ui_meadow.jpg"))->setPosition(kMiddle);
        run(1);
        screenshot(name);
        tap(dialogue.guidePoint.value_or(kMiddle));
        // A tap ends a dialogue without a period at once. The one with 2 seconds ignores it and
        // ends when its time has run out.
        EXPECT_EQ(guide().IsGuiding(), seconds > 0) << name;
        run(seconds);
        EXPECT_FALSE(guide().IsGuiding()) << name;
    }
}

// Every parameter belongs to a step of the guide, once; any other table gives no parameter at all.
TEST_F(Guide, ItsParametersAreReadOnlyWhenEachNamesOneOfItsStepsOnce) {
    struct {
        const char* second;
        bool read;
    } const cases[] = {
        {"GSN_EARLY_STORY_2", true},
        {"GSN_NOT_A_STEP", false},
        {"GSN_EARLY_ACTIVE_SKILL_3", false},
    };
    // The parser hands out its table as const; the cases rewrite that shared table in place and
    // empty it first.
    auto& table = const_cast<Parser<_tagRES_NEWBIE_GUIDE_PARAM>&>(ParserManager::singleton()->newbie_guide_param());
    for (const auto& [second, read] : cases) {
        table.Release();
        // A row with a map name is no step parameter and does not spoil the table. Of the other
        // two, an unknown step or one named twice makes the guide refuse both, even the sound row
        // 10003, whose third value, 3, is the number read below.
        table.Add(10001, {10001, "map_10010.jpg", {}});
        table.Add(10003, {10003, "GSN_EARLY_ACTIVE_SKILL_3", {-1, -1, 3, 0}});
        table.Add(10004, {10004, second, {-1, -1, 5, 0}});
        NewbieGuide::cleanupSingleton();
        const auto parameter = guide().GetGuideParam(GSN_EARLY_ACTIVE_SKILL_3);
        EXPECT_EQ(parameter.has_value(), read) << second;
        if (parameter) EXPECT_EQ(parameter->number, 3);
        EXPECT_EQ(guide().GetBattleMapName(1), "map_10010.jpg") << second;
        EXPECT_EQ(TakeErrors(), read ? 0U : 2U) << second << ": each lookup tries the load again";
    }
}

}  // namespace
