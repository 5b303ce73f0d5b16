/*
 * Plays whole battles through the game's own screens, by taps and requests, and checks both what
 * the player sees and what the test server receives. The Fight fixture prepares a role, starts a
 * battle, steps time until a condition holds and walks back out through the result or pause
 * screen. Order matters: the role is set up before the world is entered, and the battle screen has
 * to exist before its bodies and counters are read. Starting a battle with fight() empties the
 * server's request log, so later counts cover that battle alone. HP logs recorded look by look let
 * tests compare two battles, or show that a field stands still.
 */
#include "Common/Msg.h"
#include "Core/Random.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Battle/HitResult.h"
#include "Model/Battle/ReplayTransfer.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/SceneReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/NetManager.h"
#include "Scene/Stage.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/Float_TextView.h"
#include "View/Battle/MoveObjectView.h"
#include "View/BattleResult/FightLoseView.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/LightObjectView.h"
#include "tests/support/InWorld.h"

#include <set>

namespace {
using namespace FightTag;
using enum eCampType;
using testing::IsEmpty;

constexpr const char* kScreen = "FightSceneView";
// Tags are unique only within one panel, which is why kResume and kLeaveLoss can both be 3: they
// are looked up in different views.
enum PanelTag { kHead = 11, kAngerBar = 31, kQuit = 1, kResume = 3, kLeaveLoss = 3, kLeaveWin = 6 };
enum HeroId : uint32_t {
    kRibbit = 201000,
    kFenna = 205000,
    kClover = 206000,
    kBarley = 212000,
    kOrla = 225000,
    kBramble = 230000,
    kJinx = 238000,
};
constexpr uint32_t kEasyStage = 10101;
constexpr uint32_t kHardStage = 20312;
constexpr uint32_t kStunStatus = 21211;
constexpr float kWholeBattle = 300;

// One entry in the log that watch() returns. The frame counts from the start of that watch, so
// logs of separate battles can be compared directly.
struct HPChange {
    int frame;
    eCampType camp;
    size_t slot;
    uint32_t hp;

    // Compares all four fields, so a blow of the same strength that lands one frame later already
    // makes two logs differ.
    bool operator==(const HPChange&) const = default;
    // Puts readable entries into failure messages: frame 12, a camp whose value is 1, slot 0 and
    // 340 HP left print as 12:1/0=340.
    friend std::ostream& operator<<(std::ostream& out, const HPChange& change) {
        return out << change.frame << ":" << static_cast<int>(change.camp) << "/" << change.slot << "=" << change.hp;
    }
};

class Fight : public testing_support::InWorld {
protected:
    // Dereferences the lookup unchecked, so this and the helpers built on it may be called only
    // while the battle screen exists. Read what is needed from it before leave().
    static FightSceneView& screen() { return *GuiMgr::Find<FightSceneView>(); }
    // Gives the drawn body, while unit() gives the model behind it. Both count slots from 0 within
    // a camp and dereference the result unchecked.
    static MoveObjectView& view(eCampType camp, size_t slot) { return *screen().GetMoveObjViewByIndex(camp, slot); }
    static MoveObject& unit(eCampType camp, size_t slot) {
        return *Scene::singleton()->GetFightingHeroByIndex(camp, slot);
    }
    static bool isOver() { return GuiMgr::Find<FightWinView>() || GuiMgr::Find<FightLoseView>(); }

    // The veteran, with every stage open.
    void enterWith(const sandbox::LineUp& heroes) {
        // The role is filled in before enterWorld(), so the client comes in with this line-up and
        // these stars already set.
        role().lineUps[TEAM_TYPE::Attack] = heroes;
        for (const auto& stage : role().tables().battle()) role().stages[stage.id].stars = 3;
        enterWorld();
    }

    // The screen may not exist yet while the battle loads, hence the null check before its state
    // is read. Tests also call this after tapping the way on and after starting a replay.
    void awaitFighting() {
        waitUntil("the fight", [] {
            const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
            return battle && battle->getSceneState() == ECLientSceneState::Fighting;
        });
    }

    void fight(uint32_t stage, eSceneType kind = eSceneType::Campaign) {
        // Emptied before the request goes out, so that a check for exactly one report is not upset
        // by an earlier battle in the same test.
        server().clearRequests();
        PackSend::singleton()->SendRequestFight(kind, stage, false, 0, {}, 0);
        awaitFighting();
    }

    // Against copies of the player's own heroes.
    void duel(const sandbox::LineUp& heroes) {
        ArenaContestant opponent;
        for (size_t slot = 0; slot < kTeamSize; ++slot) {
            // The hero found is dereferenced for each of the kTeamSize slots, so every slot of the
            // line-up needs a hero that the player owns.
            opponent.heroes[slot] = Player::singleton()->GetHeroInfoFormHeroListByID(heroes[slot])->GetRecord();
            opponent.heroIds.set(slot, heroes[slot]);
            opponent.heroLevels.set(slot, opponent.heroes[slot].level);
        }
        // The old list goes first, leaving the copy added under 0 as the contestant to be fought.
        ArenaManager::singleton()->ReleaseContestantInChallengeList();
        ArenaManager::singleton()->AddArenaContestantInChallengeList(0, opponent);
        fight(0, eSceneType::Arena);
    }

    // Steps until `done`, noting every change of HP.
    std::vector<HPChange> watch(const std::function<bool()>& done) {
        std::vector<HPChange> log;
        // A unit not seen before reads as 0 here. The first look therefore logs every unit that
        // has HP, at frame 0, and units that join later are logged when they first appear.
        std::map<const MoveObject*, uint32_t> known;
        int frame = 0;
        const auto look = [&] {
            screen().ForEachView([&](MoveObjectView& body) {
                const MoveObject& seen = body.getMoveData();
                // The exchange stores the new HP and hands back the old one. With 500 known and
                // 420 now, 420 is stored and 500 differs from it, so one entry with hp 420 is
                // added; at the next look 420 equals 420 and nothing is logged.
                if (std::exchange(known[&seen], seen.getCurHP()) != seen.getCurHP())
                    log.push_back({frame, seen.getObjCamp(), seen.getObjIndex(), seen.getCurHP()});
            });
            ++frame;
            // Asked after the HP has been noted, so changes seen in the final look are still in
            // the log.
            return done();
        };
        waitUntil("the end of the watch", look, kWholeBattle);
        return log;
    }

    // Collects positions in child order and leaves out children of other types. Comparing two
    // results reveals a body or effect that was added or removed as well as one that moved.
    static std::vector<Vec2> fieldPositions() {
        std::vector<Vec2> positions;
        for (const Node* node : screen().Get(kHeroPanel).getChildren()) {
            if (dynamic_cast<const MoveObjectView*>(node) || dynamic_cast<const LightObjectView*>(node))
                positions.push_back(node->getPosition());
        }
        return positions;
    }

    static bool isFlying(ELightType type) {
        return std::ranges::any_of(screen().Get(kHeroPanel).getChildren(), [type](const Node* node) {
            const auto* light = dynamic_cast<const LightObjectView*>(node);
            return light && light->getLightType() == type;
        });
    }

    // For two seconds nobody on the field moves or is hurt, and no effect flies.
    void expectFieldHoldsStill() {
        // The countdown ends the watch at its 80th look. Since the first look logs the HP of
        // everyone alive, the log cannot be empty on a populated field, and a last entry at frame
        // 0 proves that no HP changed in the 79 looks after it.
        const std::vector<Vec2> held = fieldPositions();
        int frames = 80;
        const std::vector<HPChange> during = watch([&] { return --frames == 0; });
        // Guards back(), which must not be called on an empty vector.
        ASSERT_FALSE(during.empty());
        EXPECT_EQ(during.back().frame, 0);
        EXPECT_EQ(fieldPositions(), held);
    }

    void awaitReturn() {
        // Both have to be gone: the loading view can still cover the next screen after the battle
        // screen has closed.
        waitUntil("the way back", [this] { return !isShowing(kScreen) && !isShowing("LoadingView"); });
    }

    void leave() {
        // Needs a result screen to be up already. Without a win view it takes the battle for lost
        // and taps the loss view.
        GuiMgr::Find<FightWinView>() ? tap("FightWinView", kLeaveWin) : tap("FightLoseView", kLeaveLoss);
        awaitReturn();
    }

    // Leaves through the pause dialog, so no result screen appears. It works only in battles that
    // show the pause button.
    void quitBattle() {
        tap(kScreen, kBreak);
        tap("BreakFightView", kQuit);
        awaitReturn();
    }

    void expectLossReported() {
        // Gives the report time to arrive, and a surplus second one time to show itself.
        run(1);
        const auto reports = server().requests<MSG_CG_SCENE_EXIT_C2G>();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(+reports[0].outcome.win, 0);
        // Five dead are expected whatever the line-up and however the battle was lost. Teams of
        // two, and heroes kept alive until the clock ran out, are reported the same way. The unary
        // plus promotes a small integer, so that a failure prints a number and not a character.
        EXPECT_EQ(+reports[0].outcome.deadCount, 5U);
    }
};

TEST_F(Fight, ThreeWavesByTouchEndInOneReportAndItsLoot) {
    sandbox::Role& rookie = newRole();
    for (const uint32_t id : {kFenna, kOrla}) rookie.heroes[id] = {};
    rookie.lineUps[TEAM_TYPE::Attack] = {kBarley, kFenna, kOrla};
    enterWorld();
    const uint32_t silver = rookie.silver;
    fight(kEasyStage);
    EXPECT_EQ(count("AngerSkillView"), 3U);

    // Only the first two waves end with a way on; the third leads straight to the result. The
    // check for at least 89 seconds in each pass shows that the clock starts afresh with every
    // wave.
    for (const char* wave : {"1/3", "2/3"}) {
        EXPECT_EQ(text(kScreen, kWave), wave);
        EXPECT_GE(std::stoi(text(kScreen, kRestTime)), 89);
        waitUntil(
            "the way on", [this] { return widget(kScreen, kGo).isShowing(); }, 90);
        run(3);
        shot("fight-way-on");
        tap(kScreen, kGo);
        awaitFighting();
    }
    run(2);
    shot("fight-boss");
    waitUntil(
        "a drop", [this] { return isShowing("DropBoxView"); }, 90);
    wait("FightWinView", 90);
    EXPECT_NE(text(kScreen, kItems), "0");
    // Read now because leave() closes the battle screen that holds it. The same sum is later
    // compared with what the server added to the role's silver.
    const uint32_t won = screen().getDropMoney();
    EXPECT_EQ(text(kScreen, kGold), std::to_string(won));

    run(2);
    // A single report covers all three waves, and it is already there while the result screen is
    // still open.
    const auto reports = server().requests<MSG_CG_SCENE_EXIT_C2G>();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(+reports[0].outcome.win, 1);
    EXPECT_EQ(+reports[0].outcome.deadCount, 0U);
    leave();
    EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>().size(), 1U);
    EXPECT_EQ(rookie.silver, silver + won) << "the counter shows what the server pays";
}

TEST_F(Fight, NumbersThatLandTogetherCanBeRead) {
    enterWith({kBarley, kOrla});
    fight(kEasyStage);
    const std::vector<std::string> numbers = {"-1111", "-2222", "-3333", "-4444"};
    const Vec2 at = view(Enemy, 0).getPosition();
    using enum eAttackObjectState;
    // Four numbers are added at one point with no time step between them, the hardest case for
    // keeping them apart. The first element spells out std::pair because the loop could not deduce
    // its type from bare braces.
    for (const auto& [state, value] : {std::pair{Critical, 1111U}, {Critical, 2222U}, {Damage, 3333U}, {Damage, 4444U}})
        screen().AddDamageInfoToScene(Enemy, at, state, value, nullptr);
    // The steps add up: the boxes are compared 0.1 s after landing and again at 0.4 s.
    for (const float seconds : {0.1F, 0.3F}) {
        run(seconds);
        std::vector<std::pair<std::string, Rect>> boxes;
        for (Node* label : drive::findByClass("BitmapLabel")) {
            const std::string shown = drive::textOf(*label).value_or("");
            // Real blows may put up labels of their own meanwhile, so only the four unusual values
            // are picked out.
            if (std::ranges::find(numbers, shown) != numbers.end()) boxes.emplace_back(shown, label->getWorldBox());
        }
        // If a number were missing, the pairwise check would pass too easily. With all four
        // present it compares six pairs.
        ASSERT_EQ(boxes.size(), numbers.size());
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].second.intersects(boxes[b].second))
                    << boxes[a].first << " and " << boxes[b].first << " after " << seconds << " s";
        }
    }
}

// Taps the same head three times: with too little anger, with full anger under a stun, and with
// full anger once the stun is over. Only the last tap may cast.
TEST_F(Fight, AFullHeadCastsAtATouchUnlessItsHeroIsStunned) {
    enterWith({kBarley, kOrla});
    fight(kHardStage);
    // Heads and slots are numbered differently: kOrla is second in the line-up, so her unit is
    // slot 1, but her head is index 0.
    constexpr size_t kOrlasHead = 0;  // counted from the left
    const auto& head = static_cast<AngerSkillView&>(*drive::findByClass("AngerSkillView")[kOrlasHead]);
    const auto mapColor = [] { return screen().Get(kMapPanel).getChildren().front()->getColor(); };
    run(2);
    tap("AngerSkillView", kHead, kOrlasHead);
    EXPECT_FALSE(view(Own, 1).getUsingAngerSkill());

    unit(Own, 1).ChangeAnger(eOPERATE::Set, kFullAnger);
    EXPECT_TRUE(head.CanClicked());
    unit(Own, 1).AddBufferState(kStunStatus, &unit(Enemy, 0), 0);
    tap("AngerSkillView", kHead, kOrlasHead);
    EXPECT_FALSE(view(Own, 1).getUsingAngerSkill());
    // Waits for the stun to run out in battle time instead of removing it, which also proves that
    // the full anger outlasted it.
    waitUntil("the stun's end", [&] { return !unit(Own, 1).HasStatus(eABILITY_TYPE::Stun) && head.CanClicked(); });
    shot("fight-full-head");

    // Taken just before the cast, so that the rise checked further down starts from here.
    const uint32_t dealt = FightStatisticsManager::singleton()->GetSelfFightStatisticsByIndex(1)->damageDealt;
    tap("AngerSkillView", kHead, kOrlasHead);
    ASSERT_TRUE(view(Own, 1).getUsingAngerSkill());
    EXPECT_EQ(mapColor(), (Color3{97, 97, 97}));
    // Noted after the tap. Finding the same key frames 0.3 s later shows that friend and enemy
    // stand frozen while the caster has the stage and the map is darkened.
    const uint16_t friendsFrame = view(Own, 0).getKeyFrame();
    const uint16_t enemysFrame = view(Enemy, 0).getKeyFrame();
    run(0.3F);
    shot("fight-close-up");
    EXPECT_EQ(view(Own, 0).getKeyFrame(), friendsFrame);
    EXPECT_EQ(view(Enemy, 0).getKeyFrame(), enemysFrame);

    run(1);
    EXPECT_EQ(mapColor(), kWhite);
    EXPECT_GT(FightStatisticsManager::singleton()->GetSelfFightStatisticsByIndex(1)->damageDealt, dealt);
    EXPECT_FALSE(head.CanClicked());
    // Anger has been spent, but some may have been gained since the cast, so the bar is held to
    // less than half and not to zero.
    EXPECT_LT(head.Get<ProgressBar>(kAngerBar).getPercent(), 50);
}

TEST_F(Fight, AHarmlessBlowOnAnUntouchableHeroSaysImmune) {
    constexpr uint32_t kUntouchable = 23831;
    enterWith({kBarley, kOrla});
    fight(kHardStage);
    // The text of the one float text that `show` adds.
    const auto textShownBy = [](const std::function<void()>& show) {
        // Finds the new text by comparing the views before and after the call. A missing view or
        // label gives the word nothing, so a case fails with a readable difference instead of a
        // bad access.
        const std::vector<Node*> before = drive::findByClass("Float_TextView");
        show();
        for (Node* text : drive::findByClass("Float_TextView")) {
            if (std::ranges::find(before, text) != before.end()) continue;
            const std::vector<Node*> labels = drive::findByClass("BitmapLabel", text);
            return labels.empty() ? std::string("nothing") : static_cast<const BitmapLabel&>(*labels[0]).getText();
        }
        return std::string("nothing");
    };
    MoveObject& hero = unit(Own, 1);
    using enum eAttackObjectState;
    // The word replaces the number only when both conditions hold: an untouchable hero and a value
    // of 0. An untouchable hero hit for 12 still shows -12, and an ordinary hero hit for 0 shows
    // -0.
    const struct {
        bool untouchable;
        eAttackObjectState state;
        uint32_t value;
        std::string shown;
    } cases[] = {{false, Damage, 0, "-0"},    {false, Critical, 0, "-0"},    {false, Critical, 12, "-12"},
                 {true, Damage, 0, "Immune"}, {true, Critical, 0, "Immune"}, {true, Critical, 12, "-12"}};
    for (const auto& [untouchable, state, value, shown] : cases) {
        // Wipes what the previous case left behind. The assertion then confirms that the status
        // really follows the flag before the text is judged.
        hero.RemoveAllBufferState();
        if (untouchable) hero.AddBufferState(kUntouchable, &hero, 0);
        ASSERT_EQ(hero.HasStatus(eABILITY_TYPE::Invulnerable), untouchable);
        EXPECT_EQ(textShownBy([&] { screen().AddDamageInfoToScene(Own, hero.GetPosition(), state, value, &hero); }),
                  shown)
            << untouchable << " " << static_cast<int>(state) << " " << value;
    }
}

TEST_F(Fight, WordsOverAHeroAtTheEdgeStayOnTheScreen) {
    enterWith({kBarley, kOrla});
    fight(kHardStage);
    const float width = Stage::instance().getDesignSize().width;
    const std::vector<Node*> before = drive::findByClass("Float_TextView");
    screen().ShowFloatTextView(Enemy, "Knocked Back", {2, 300});  // drifts left as it rises
    // Both words start 2 units from a side of the screen, far less than their own width, so they
    // fit only if they are shifted inwards.
    screen().ShowFloatTextView(Own, "Knocked Back", {width - 2, 300});
    std::vector<const Node*> words;
    for (Node* text : drive::findByClass("Float_TextView"))
        if (std::ranges::find(before, text) == before.end())
            words.push_back(drive::findByClass("BitmapLabel", text)[0]);
    ASSERT_EQ(words.size(), 2U);
    // Thirty steps of 0.025 s follow the words for 0.75 s, so the sideways drift is checked along
    // with the starting place.
    for (int frame = 0; frame < 30; ++frame) {
        for (const Node* word : words) {
            const Rect box = word->getWorldBox();
            EXPECT_GE(box.x, 0) << frame;
            EXPECT_LE(box.maxX(), width) << frame;
        }
        run(0.025F);
    }
}

TEST_F(Fight, ANumberThatLandsWhileAnotherRisesStartsClearOfIt) {
    enterWith({kBarley, kOrla});
    fight(kHardStage);
    std::vector<Node*> known = drive::findByClass("Float_TextView");
    // Adds one number and returns its label. Each view found is added to known, so the next call
    // cannot mistake it for its own; an empty Ref means that no new text appeared, which the loop
    // at the end reports as a failure.
    const auto land = [&](eAttackObjectState state, float x) {
        screen().AddDamageInfoToScene(Own, {x, 250}, state, 1234, &unit(Own, 0));
        for (Node* text : drive::findByClass("Float_TextView")) {
            if (std::ranges::find(known, text) != known.end()) continue;
            known.push_back(text);
            return Ref<Node>(drive::findByClass("BitmapLabel", text)[0]);
        }
        return Ref<Node>();
    };
    using enum eAttackObjectState;
    // Each pair lands over a spot of its own, the second while the first is still rising.
    const struct {
        eAttackObjectState first, second;
        float apart;
    } cases[] = {{Damage, Damage, 0}, {Damage, Damage, 0.3F}, {Heal, Heal, 0.4F}, {Damage, Critical, 0.5F}};
    std::vector<std::pair<Ref<Node>, Ref<Node>>> pairs;
    float x = 200;
    // x grows before it is used, so the first numbers land at 400, 600, 800 and 1000. The second
    // ones must use the same spots, hence 400 + 200 * i below.
    for (const auto& pair : cases) pairs.emplace_back(land(pair.first, x += 200), nullptr);
    float waited = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // All first numbers land together, so apart is measured from one common start and the runs
        // are 0, 0.3, 0.1 and 0.1 s. The cases must stay sorted by apart, or a step would be
        // negative.
        run(cases[i].apart - waited);
        waited = cases[i].apart;
        pairs[i].second = land(cases[i].second, 400 + 200 * static_cast<float>(i));
    }
    for (int frame = 0; frame < 12; ++frame) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const auto& [earlier, later] = pairs[i];
            ASSERT_TRUE(earlier && later);
            const Rect overlap = earlier->getWorldBox().intersection(later->getWorldBox());
            // Boxes that merely touch are allowed: an overlap 30 wide and 0 high does not count.
            EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << "pair " << i << ", frame " << frame;
        }
        run(0.025F);
    }
}

TEST_F(Fight, TheFirstStageTeachesTheAngerSkillUntilItIsCast) {
    // Sets the guide back before the world is entered, so the lesson is still due when the first
    // battle starts.
    newRole().setGuideProgress(NEWBIE_GUIDE_TYPE_ACTIVE_SKILL_FORCE, 0);
    enterWorld();
    fight(kEasyStage);
    const auto teaching = [] { return NewbieGuide::singleton()->IsGuiding(GSN_ACTIVE_SKILL_FORCE); };
    waitUntil("the lesson", teaching, 60);
    run(0.5F);
    shot("fight-lesson");

    // Ends the wave while the lesson is open and nothing has been cast. The lesson has to close at
    // once, without a time step, and come back in the next wave; only the cast marks the step as
    // executed.
    for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(Enemy)) enemy->ChangeHP(eOPERATE::Set, 0);
    EXPECT_FALSE(teaching());
    run(3);
    tap(kScreen, kGo);
    waitUntil("the lesson again", teaching);
    tap("AngerSkillView", kHead);
    EXPECT_TRUE(view(Own, 0).getUsingAngerSkill());
    EXPECT_TRUE(NewbieGuide::singleton()->HasStepExecuted(GSN_ACTIVE_SKILL_FORCE));
}

TEST_F(Fight, AutoAtDoubleSpeedClearsThreeWavesAndAPauseHoldsEverything) {
    enterWith({kBarley, kJinx, kFenna, kOrla, kClover});
    fight(kHardStage);
    tap(kScreen, kAuto);
    tap(kScreen, kSpeed);
    const float before = screen().getRestTime();
    run(1);
    // One second of running takes two off the battle clock, which is how the double speed is
    // measured.
    EXPECT_NEAR(before - screen().getRestTime(), 2, 0.01);

    // Pausing with a bullet in the air gives the check for a still field something that would
    // visibly move on if the pause missed it.
    waitUntil("a bullet", [] { return isFlying(ELightType::DepthSorted); });
    shot("fight");
    tap(kScreen, kBreak);
    const float rest = screen().getRestTime();
    expectFieldHoldsStill();
    EXPECT_EQ(screen().getRestTime(), rest);

    tap("BreakFightView", kResume);
    wait("FightWinView", kWholeBattle);
    EXPECT_EQ(screen().getFightWaveNum(), 3);
    run(2);
    leave();
    // Starts another battle without touching the switches, to show that auto and double speed
    // outlive the screen they were set on.
    fight(kEasyStage);
    EXPECT_TRUE(screen().getAutoFight()) << "both switches last";
    EXPECT_TRUE(widget(kScreen, kSpeedSelected).isShowing());
}

TEST_F(Fight, EveryWayToLoseIsReportedOnce) {
    role().heroes[kBarley] = {};
    enterWith({kBarley, kClover});
    // Raises both camps to a million HP at every check, so that neither side can win and the clock
    // alone ends the battle. The limit of 94 leaves a little room beyond a clock that starts at
    // about 90.
    const auto keepEverybodyAlive = [] {
        screen().ForEachView([](MoveObjectView& body) { body.getMoveData().ChangeHP(eOPERATE::Set, 1'000'000); });
        return isOver();
    };
    const auto winTheWave = [this] {
        for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(Enemy)) enemy->ChangeHP(eOPERATE::Set, 0);
        run(3);
    };
    // Each entry only brings the loss about. The loop below makes the same checks for all of them,
    // in one world, so anything a case leaves behind would disturb the next.
    const struct {
        const char* name;
        uint32_t stage;
        std::function<void()> happen;
    } losses[] = {
        {"a wipe", kHardStage, [] {}},
        {"the clock", kEasyStage,
         [&] {
             waitUntil("the time-out", keepEverybodyAlive, 94);
             EXPECT_EQ(text(kScreen, kRestTime), "0");
         }},
        {"the server's clock", kEasyStage, [&] { server().push(MSG_CG_SCENE_TIMEOUT_G2C()); }},
        {"the server's clock between two waves", kEasyStage,
         [&] {
             winTheWave();
             server().push(MSG_CG_SCENE_TIMEOUT_G2C());
         }},
        {"the server's clock in a pause", kEasyStage,
         [&] {
             tap(kScreen, kBreak);
             server().push(MSG_CG_SCENE_TIMEOUT_G2C());
         }},
        {"a cut line", kHardStage,
         [&] {
             server().cutLines();
             // The game finds the line again at its next probe, up to half a minute on; the loss comes after that.
             waitUntil("the cut", [] { return !NetManager::singleton()->IsActiveGameServer(); });
             // Restores the heroes at every check, so they cannot fall while the line is down.
             // Once it is back they are left to the hard stage, and the report can travel over the
             // new line.
             const auto holdOutUntilTheLineIsBack = [] {
                 for (MoveObject* hero : Scene::singleton()->GetLivingUnits(Own))
                     hero->ChangeHP(eOPERATE::Set, hero->GetMaxHP());
                 return NetManager::singleton()->IsActiveGameServer();
             };
             waitUntil("the line again", holdOutUntilTheLineIsBack, 40);
         }},
        {"a new login behind the battle", kHardStage,
         [&] {
             // The permits are forgotten before the line is cut, so that the client finds its
             // permit refused when it comes back and has to log in anew. Here the wait ends with
             // the result itself, since the login is what loses the battle.
             server().forgetPermits();
             server().cutLines();
             const auto holdOutUntilTheLogin = [] {
                 for (MoveObject* hero : Scene::singleton()->GetLivingUnits(Own))
                     hero->ChangeHP(eOPERATE::Set, hero->GetMaxHP());
                 return isOver();
             };
             waitUntil("the new login", holdOutUntilTheLogin, 40);
             run(1);
             shot("fight-lost-by-a-new-login");
         }},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.name);
        fight(loss.stage);
        loss.happen();
        wait("FightLoseView", 90);
        // Run with the result screen already open, to show that the battle behind it has stopped.
        expectFieldHoldsStill();
        expectLossReported();
        leave();
        EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>().size(), 1U);
    }

    // Quitting is checked apart from the others because it shows no result screen. The loss is
    // reported as usual, but the second message, which the other losses send once, must not
    // follow.
    fight(kEasyStage);
    quitBattle();
    expectLossReported();
    EXPECT_THAT(server().requests<MSG_CG_SCENE_EXIT_SYNCH_C2G>(), IsEmpty());
}

TEST_F(Fight, AResultLostWithTheLineIsSentAgainOverTheNextOneAndCountsOnce) {
    enterWith({kBarley, kOrla});
    // In auto mode the heroes go on to the next wave by themselves, so winNow can clear all waves
    // without a tap on the way on.
    Scene::singleton()->setAuto2Fight(true);
    // The last field is how many copies of the report the server reads. Cut before reading, it
    // sees only the repeat, so 1; cut while its acknowledgement is under way, it has read the
    // first copy and reads the repeat too, so 2.
    const struct {
        const char* name;
        std::function<void()> breakTheLine;
        size_t reportsRead;
    } breaks[] = {
        {"before the server read it", [this] { server().cutBefore(MSG_CG_SCENE_EXIT_C2G::kKey); }, 1},
        {"before its acknowledgement arrived", [this] { server().cutInside(MSG_CG_SCENE_EXIT_G2C::kKey); }, 2},
        {"before it was read, and the permit with it",
         [this] {
             server().forgetPermits();
             server().cutBefore(MSG_CG_SCENE_EXIT_C2G::kKey);
         },
         1},
    };
    for (const auto& lost : breaks) {
        SCOPED_TRACE(lost.name);
        const uint32_t silver = role().silver;
        const uint32_t fights = role().stages[kEasyStage].fightsToday;
        fight(kEasyStage);
        // Set up after the battle has begun and before it is won, so the cut strikes the exchange
        // of the result and not the start of the fight.
        lost.breakTheLine();
        const auto winNow = [] {
            for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(Enemy)) enemy->ChangeHP(eOPERATE::Set, 0);
            return isOver();
        };
        waitUntil("the win", winNow, kWholeBattle);
        waitUntil("the break", [] { return !NetManager::singleton()->IsActiveGameServer(); });
        waitUntil(
            "the report over the new line",
            [&] { return server().requests<MSG_CG_SCENE_EXIT_C2G>().size() == lost.reportsRead; }, 40);
        // The wait above stops as soon as the expected count is reached. The extra second would
        // bring out a repeat too many.
        run(1);
        const auto reports = server().requests<MSG_CG_SCENE_EXIT_C2G>();
        ASSERT_EQ(reports.size(), lost.reportsRead);
        for (const auto& report : reports) EXPECT_EQ(+report.outcome.win, 1);
        // One fight more even where the server has read two reports: the repeat must not count, or
        // pay, a second time.
        EXPECT_EQ(role().stages[kEasyStage].fightsToday, fights + 1);
        const uint32_t won = screen().getDropMoney();
        leave();
        EXPECT_EQ(server().requests<MSG_CG_SCENE_EXIT_C2G>().size(), lost.reportsRead) << "sent again only once";
        EXPECT_EQ(role().silver, silver + won);
    }
}

TEST_F(Fight, EveryKindOfBattleSetsItsOwnButtonsAndSurvivesHavingNoOpponent) {
    enterWith({kBarley, kFenna});
    using enum eSceneType;
    // Expected pause button, auto mode and time scale for each kind. The value 77 stands for a
    // kind outside the other rows and must get the same plain settings as Peach: pause, no auto,
    // normal speed.
    const struct {
        eSceneType kind;
        bool pause, automatic;
        float speed;
    } kinds[] = {
        {ZorevEvadid, false, false, 1},   {Peach, true, false, 1},         {Tower, true, false, 1},
        {FriendCopy, true, false, 1},     {FactionMember, false, true, 1}, {FactionWar, false, true, 5},
        {Escort, false, true, 1},         {Explore, true, false, 1},       {ArenaMirror, true, false, 1},
        {eSceneType{77}, true, false, 1},
    };
    for (const auto& expected : kinds) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        // The server opens the battle directly, without a request from the client and without
        // opponents. For that reason the test waits only for the screen, then lets five seconds
        // pass with nobody to fight before the timeout ends it.
        server().push(MSG_CG_SCENE_ENTER_G2C{{}, 1, 0, expected.kind});
        waitUntil("the battle", [this] { return isShowing(kScreen); });
        EXPECT_EQ(widget(kScreen, kBreak).isShowing(), expected.pause);
        EXPECT_EQ(screen().getAutoFight(), expected.automatic);
        EXPECT_EQ(Stage::instance().scheduler().getTimeScale(), expected.speed);
        run(5);
        server().push(MSG_CG_SCENE_TIMEOUT_G2C());
        wait("FightLoseView");
        leave();
        // The speed belongs to the battle: after a FactionWar at 5, the rest of the game has to
        // run at 1 again.
        EXPECT_EQ(Stage::instance().scheduler().getTimeScale(), 1);
    }
}

TEST_F(Fight, AHeroRevivedAsTheWaveEndsCatchesUpWithTheOthers) {
    enterWith({kBarley, kRibbit});
    fight(kEasyStage);
    tap(kScreen, kAuto);
    // The hero falls in the same step as the last enemies, while kRibbit stays standing so that
    // the own side is not wiped out. In the second wave the fallen hero must be alive and no
    // longer counted as dead.
    unit(Own, 0).ChangeHP(eOPERATE::Set, 0);
    for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(Enemy)) enemy->ChangeHP(eOPERATE::Set, 0);
    waitUntil("the second wave", [] { return screen().getFightWaveNum() == 2; });
    EXPECT_TRUE(unit(Own, 0).IsAlive());
    EXPECT_EQ(screen().getSelfDeadNum(), 0U);
}

TEST_F(Fight, TheSeedDecidesTheFight) {
    enterWith({kJinx, kBramble, kFenna, kOrla, kRibbit});
    Scene::singleton()->setAuto2Fight(true);
    const auto play = [this](uint32_t seed) {
        fight(kHardStage);
        // Seeded only once the fighting has begun, so random numbers drawn during loading have no
        // influence on the log.
        Random::shared().seed(seed);
        std::vector<HPChange> log = watch([] { return screen().getFightWaveNum() == 3; });
        quitBattle();
        return log;
    };
    const std::vector<HPChange> first = play(1);
    // A log of some length makes the comparisons meaningful, since the first look alone already
    // adds an entry for every unit.
    EXPECT_GT(first.size(), 40U);
    EXPECT_NE(play(2), first);
    // Seed 1 is played again after seed 2, so the match cannot come from state carried over from
    // the battle just before.
    EXPECT_EQ(play(1), first);
}

TEST_F(Fight, TheSampleHeroesShowEveryKindOfBlowAndNobodyStaysStuck) {
    enterWith({kJinx, kBramble, kFenna, kOrla, kClover});
    const std::set<std::string> all = {"chain",   "dash",   "knock-up", "stone", "transformation", "confusion",
                                       "revival", "shield", "dodge",    "miss",  "critical"};
    std::set<std::string> seen;
    const auto note = [&](const char* what, bool happens) {
        // The insert succeeds only the first time, so each kind of blow gets one picture however
        // many frames it lasts.
        if (happens && seen.insert(what).second) shot(std::string("fight-") + what);
    };
    // Chance decides which blows a duel shows, so up to six are fought, stopping early once every
    // kind has been seen.
    for (int round = 0; round < 6 && seen != all; ++round) {
        duel({kJinx, kBramble, kFenna, kClover, kRibbit});
        // Kept for one duel only, as its keys are pointers to the units of that battle.
        std::set<const MoveObject*> fallen;
        std::map<const MoveObject*, std::pair<uint16_t, float>> lastTurn;
        watch([&] {
            note("chain", isFlying(ELightType::Beam));
            note("dash", isFlying(ELightType::Between));
            note("shield", sees("Blocked"));
            note("dodge", sees("Dodge"));
            note("miss", sees("Miss"));
            for (const Node* number : drive::findByClass("Float_TextView"))
                note("critical", static_cast<const Float_TextView*>(number)->GetTextScale() > 1);
            screen().ForEachView([&](MoveObjectView& body) {
                const MoveObject& fighter = body.getMoveData();
                note("knock-up", body.getAttackedJumpUp());
                note("stone", body.getStone());
                note("transformation", body.IsTransformed() && fighter.HasStatus(eABILITY_TYPE::Transform));
                note("confusion", fighter.IsConfused());
                // A revival is a unit that stands now but was noted as down at an earlier look of
                // the same duel.
                note("revival", body.IsAlive() && fallen.contains(&fighter));
                if (!body.IsAlive()) fallen.insert(&fighter);

                auto& [turns, when] = lastTurn[&fighter];
                if (when == 0 || !body.IsAlive() || std::exchange(turns, fighter.getAttackRounds()) != turns)
                    when = screen().getRestTime();
                // The clock runs down, so the difference is the battle time passed since when was
                // set: set at 70 and read at 50 it is 20, which fails. The assertion leaves only
                // this lambda; HasFailure() below is what ends the watch.
                ASSERT_LT(when - screen().getRestTime(), 20) << fighter.getMoveObjID() << " has stopped fighting";
            });
            return isOver() || HasFailure();
        });
        run(2);
        leave();
    }
    EXPECT_EQ(seen, all);
}

TEST_F(Fight, AReplayRepeatsItsArenaBattleBlowForBlow) {
    enterWith({kJinx, kBramble, kFenna, kOrla, kClover});
    // The original is fought at normal speed both times, and only the replay starts with the other
    // speed left on. As the logs include frames, a replay that ran at double speed would not
    // match.
    for (const float speedLeftOn : {1.0F, 2.0F}) {
        Scene::singleton()->setTimeScale(1);
        duel({kJinx, kBramble, kFenna, kClover, kRibbit});
        EXPECT_FALSE(widget(kScreen, kBreak).isShowing() || widget(kScreen, kSpeed).isShowing());
        const std::vector<HPChange> fought = watch(isOver);
        const bool won = GuiMgr::Find<FightWinView>();
        run(3);
        leave();

        // As another player's client would, this one has to download the record.
        ComposeArenaPKDataManager& downloads = *ComposeArenaPKDataManager::singleton();
        // The id is read before Clear() drops the data it comes from. Both stores are then
        // emptied, so the replay cannot use a local copy.
        const uint32_t reportId = downloads.GetLastPKDataID();
        downloads.Clear();
        FightReplayManager::singleton()->ClearData();
        Scene::singleton()->setTimeScale(speedLeftOn);
        // From here on the log holds only what the replay sends, and at the end it must contain no
        // battle report.
        server().clearRequests();
        FightReplayManager::singleton()->PlayReplay(reportId);
        awaitFighting();
        const std::vector<HPChange> replayed = watch(isOver);
        // Yields the first place where the logs part. Both iterators must be at their ends, so a
        // replay that matches but stops early, or runs on longer, fails as well.
        const auto [a, b] = std::ranges::mismatch(fought, replayed);
        ASSERT_TRUE(a == fought.end() && b == replayed.end())
            << "after " << a - fought.begin() << " of " << fought.size() << " changes, "
            << (a != fought.end() ? *a : HPChange()) << " was replayed as " << (b != replayed.end() ? *b : HPChange());
        EXPECT_EQ(GuiMgr::Find<FightWinView>() != nullptr, won);
        run(3);
        leave();
        EXPECT_THAT(server().requests<MSG_CG_SCENE_EXIT_C2G>(), IsEmpty());
    }
}

}  // namespace
