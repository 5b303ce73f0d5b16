/*
 * Plays a small two-bone skeleton, written as JSON before each test, and checks its poses, its
 * events and the pixels it draws. Frame and movement events go into one list in the order in which
 * they come, and the library is cleared after each test so that no loaded skeleton carries over.
 * The step calls count frames, 40 to the second as the expectations show, while run takes seconds.
 * The last tests load the packed skeletons and leave pictures to look at.
 */
#include "Render/ColorLayer.h"
#include "Render/Sprite.h"
#include "Render/TextureCache.h"
#include "Services/Files.h"
#include "Skeleton/Armature.h"
#include "Skeleton/SkeletonData.h"
#include "Skeleton/SkeletonLibrary.h"
#include "tests/support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::IsColor;

namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kBlue{0, 0, 255};

/// A red square "hand", 100 to the right of "arm".
constexpr std::string_view kDoll = R"({"texture": "red.png", "size": [40, 60],
  "bones": [{"name": "arm"}, {"name": "hand", "parent": 0, "x": 100, "picture": [0, 0, 20, 20]}],
  "movements": [
    {"name": "swing", "seconds": 1, "events": [[0, "start"], [0.5, "half"], [1, "end"]],
     "tracks": [{"bone": 0, "channel": "rot", "keys": [[0, 0, "linear"], [1, 180, "linear"]]}]},
    {"name": "wait", "seconds": 0.5, "loop": true, "blend": 0.2, "events": [[0.25, "tick"]],
     "tracks": [{"bone": 1, "channel": "x", "keys": [[0, 200, "linear"]]}]}]})";

class Skeleton : public testing_support::StageTest {
protected:
    Skeleton() {
        writePicture("red.png", Image(20, 20, kRed));
        writeFile("doll.ExportJson", kDoll);
    }
    ~Skeleton() override { SkeletonLibrary::instance().clear(); }

    Armature* add(std::string_view name, Vec2 position = {}) {
        Armature* armature = root()->addChild(Armature::create(name));
        armature->setPosition(position);
        armature->onFrameEvent([this](std::string_view event) { m_events.emplace_back(event); });
        armature->onMovementEvent([this](Armature::Event event, std::string_view movement) {
            m_events.push_back((event == Armature::Event::Completed ? "completed " : "looped ") +
                               std::string(movement));
        });
        return armature;
    }

    // Applying the bone's transform to the zero point gives the place of its origin, which the
    // tests use to read the pose.
    static Vec2 handOf(const Armature* doll) { return doll->getBoneTransform("hand")->apply({}); }

    std::vector<std::string> m_events;
};

TEST_F(Skeleton, AOneShotMovesItsBonesRaisesItsEventsAndHoldsItsLastPose) {
    Armature* doll = add("doll");
    EXPECT_EQ(doll->getContentSize(), (Size{40, 60}));
    ASSERT_TRUE(doll->play("swing"));
    // 20 frames are half of the one-second swing, so the arm has turned 90 degrees clockwise and
    // the hand has gone from (100, 0) to (0, -100).
    step(20);
    EXPECT_NEAR(handOf(doll).y, -100, 0.01);
    EXPECT_THAT(m_events, ElementsAre("start", "half"));
    step(19);
    EXPECT_TRUE(doll->isPlaying());
    // The 40th frame ends the movement. "end" must come before the completion, and the 50 frames
    // after it must raise nothing more.
    step();
    EXPECT_FALSE(doll->isPlaying());
    step(50);
    EXPECT_THAT(m_events, ElementsAre("start", "half", "end", "completed swing"));
    EXPECT_EQ(doll->getMovement(), "swing");
    EXPECT_NEAR(handOf(doll).x, -100, 0.01);
}

TEST_F(Skeleton, ALoopRepeatsUnlessForcedOff) {
    Armature* doll = add("doll");
    doll->play("wait");
    step(40);
    // Playing the current movement again starts it over: tick after 10 frames, completion after
    // 20, then silence for the other 40.
    doll->play("wait", {.loop = false});
    step(60);
    EXPECT_THAT(m_events, ElementsAre("tick", "looped wait", "tick", "looped wait", "tick", "completed wait"));
}

TEST_F(Skeleton, SpeedStretchPauseAndStop) {
    Armature* doll = add("doll");
    doll->setSpeed(4);
    // The swing is stretched to 2 s and run at four times the speed, so 10 frames cover 4 * 0.25 =
    // 1 s. That is half of it, or 90 degrees.
    doll->play("swing", {.seconds = 2});
    step(10);
    doll->pauseMovement();
    step(30);
    EXPECT_NEAR(handOf(doll).y, -100, 0.01);
    EXPECT_TRUE(doll->isPlaying());
    doll->resumeMovement();
    // Five frames add 0.5 s of the 2 s, which makes 135 degrees and x = 100 * cos(135) = -70.71.
    // Once stopped, the movement cannot be resumed.
    step(5);
    doll->stopMovement();
    doll->resumeMovement();
    step(30);
    EXPECT_NEAR(handOf(doll).x, -70.71, 0.01);
    EXPECT_THAT(m_events, ElementsAre("start", "half"));
}

TEST_F(Skeleton, AMovementBlendsInFromThePoseBeingShown) {
    Armature* doll = add("doll");
    doll->play("swing");
    // The blend takes 0.2 s, or 8 frames. After 4 the hand is halfway between the 100 it was shown
    // at and the 200 of the new movement; after 9 the blend is over.
    doll->play("wait");
    step(4);
    EXPECT_NEAR(handOf(doll).x, 150, 0.01);
    step(5);
    EXPECT_NEAR(handOf(doll).x, 200, 0.01);
}

TEST_F(Skeleton, ACallbackMayPlayAnotherMovementOrRemoveTheArmature) {
    const Weak<Armature> doll = add("doll");
    // Takes the place of the handler that add has set, otherwise each event would be listed twice.
    doll->onFrameEvent([&](std::string_view event) {
        m_events.emplace_back(event);
        // Starting "wait" from the last event of "swing" also does away with the completion of
        // "swing", which is why the list has none.
        if (event == "end") doll->play("wait");
        if (event == "tick") doll->removeFromParent();
    });
    doll->play("swing");
    step(80);
    EXPECT_THAT(m_events, ElementsAre("start", "half", "end", "tick"));
    EXPECT_EQ(doll.get(), nullptr);
}

TEST_F(Skeleton, DrawsTintedAfterItsFileIsUnloadedAndShowsAReplacedPicture) {
    Armature* doll = add("doll", {200, 200});
    // Drops the shared data and the unused textures while the doll is alive; it must go on playing
    // and drawing with what it holds itself.
    SkeletonLibrary::instance().unload("doll.ExportJson");
    TextureCache::instance().removeUnused();
    EXPECT_FALSE(SkeletonLibrary::instance().isLoaded("doll"));
    doll->play("swing");
    step(20);
    // The tint multiplies, so red 255 becomes 128. The blue picture below has no red in it and
    // comes through unchanged.
    doll->setColor({128, 255, 255});
    render();
    EXPECT_THAT(pixel(200, 100), IsColor(Color3{128, 0, 0}));

    writePicture("blue.png", Image(10, 10, kBlue));
    doll->getBone("hand")->setDisplay(Sprite::create("blue.png"));
    render();
    EXPECT_THAT(pixel(200, 100), IsColor(kBlue));
    // The blue picture covers 195 to 205 where the red one covered 190 to 210, so black at 208
    // shows that the red one is gone.
    EXPECT_THAT(pixel(208, 100), IsColor(kBlack));
    EXPECT_THAT(pixel(200, 200), IsColor(kBlack));
    EXPECT_EQ(doll->getBone("foot"), nullptr);
}

TEST_F(Skeleton, ASkinOnASharedPageShowsOnlyItsOwnPictures) {
    const Ref<PictureAtlas::Gathering> gathering = PictureAtlas::begin("dolls");
    writePicture("blue.png", Image(30, 30, kBlue));
    ASSERT_TRUE(Picture::named("blue.png"));  // first on the page, so that the skin lies elsewhere
    add("doll", {200, 200});
    render();
    EXPECT_THAT(pixel(300, 200), IsColor(kRed));
    // The hand lies at 300 and is 20 wide, so 311 is just past its edge, where a wrong cut-out
    // would show more of the page.
    EXPECT_THAT(pixel(311, 200), IsColor(kBlack));
    EXPECT_EQ(gathering->atlas()->pageCount(), 1U);
}

TEST_F(Skeleton, BadInputGivesOneErrorLineAndNoCrash) {
    // In turn: text cut short, a bone that is its own parent, a track for a bone that does not
    // exist, a movement of no length, a track without keys, a key before time 0, a picture with
    // too few numbers, one taller than its 20 by 20 image, and a bone that is not an object.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"]}]}]}", ""},
        {R"("parent": 0)", R"("parent": 1)"},
        {R"("bone": 1)", R"("bone": 2)"},
        {R"("seconds": 0.5)", R"("seconds": 0)"},
        {R"([[0, 200, "linear"]])", "[]"},
        {"[1, 180,", "[-1, 180,"},
        {"[0, 0, 20, 20]", "[0, 0]"},
        {"[0, 0, 20, 20]", "[0, 0, 20, 21]"},
        {R"({"name": "arm"})", "7"},
    };
    for (const auto& [good, bad] : damages) {
        std::string text(kDoll);
        // If kDoll changes and a text to be damaged is no longer found, replace throws, so a case
        // cannot quietly turn into good input.
        writeFile("bad.ExportJson", text.replace(text.find(good), good.size(), bad));
        EXPECT_EQ(Armature::create("bad"), nullptr) << bad;
        EXPECT_THAT(std::exchange(m_log.errors, {}), ElementsAre(HasSubstr("bad.ExportJson")));
    }
    EXPECT_EQ(Armature::create("absent"), nullptr);
    Armature* doll = add("doll");
    doll->play("wait");
    // A movement that does not exist is refused and leaves the current one in place.
    EXPECT_FALSE(doll->play("dance"));
    EXPECT_EQ(doll->getMovement(), "wait");
    EXPECT_THAT(std::exchange(m_log.errors, {}), ElementsAre(HasSubstr("absent"), HasSubstr("dance")));
}

TEST_F(Skeleton, EveryPackedSkeletonLoads) {
    int count = 0;
    for (const std::string& file : Files::list(testing_support::contentDirectory())) {
        if (file.ends_with(".ExportJson")) count += SkeletonData::read(file) != nullptr;
    }
    // Without this, a directory with no skeletons in it would pass.
    EXPECT_GT(count, 0);
    EXPECT_THAT(m_log.errors, IsEmpty());
}

TEST_F(Skeleton, ThePrayerChestsAnnounceTheirResultBeforeTheyEnd) {
    for (const char* chest : {"uieffect_qifu_tongding", "uieffect_qifu_jinding", "uieffect_qifu_yuding"}) {
        add(chest)->play("Animation1");
        run(2);
        EXPECT_THAT(std::exchange(m_events, {}), ElementsAre("pray_result", "completed Animation1")) << chest;
    }
}

/// Leaves a filmstrip of each rig in the gallery: a row a movement.
TEST_F(Skeleton, FiguresHaveEveryMovementAndOnlyStandAndRunLoop) {
    constexpr int kFrames = 11;
    for (const std::string figure : {"example_melee", "example_archer", "example_caster", "example_beast"}) {
        root()->removeAllChildren();
        root()->addChild(make<ColorLayer>(Color4(196, 182, 128, 255), kDesignSize));
        float y = kDesignSize.height;
        for (const std::string movement :
             {"stand", "run", "attack1", "attack2", "attack2_1", "attack3", "hit", "dead", "victory"}) {
            y -= 70;
            Armature* armature = nullptr;
            for (int frame = 0; frame < kFrames; ++frame) {
                armature = add(figure, {50 + 100.0F * static_cast<float>(frame), y});
                armature->setScale(0.4F);
                ASSERT_TRUE(armature->play(movement)) << figure;
                // Column 0 shows the start and column 10 the full length, each reached by a single
                // update.
                armature->update(armature->getMovementSeconds(movement) * static_cast<float>(frame) / (kFrames - 1));
            }
            // Here armature is the last column, which has been given its whole length: a one-shot
            // is over by then and a loop goes on.
            EXPECT_EQ(armature->isPlaying(), movement == "stand" || movement == "run") << figure << " " << movement;
        }
        screenshot(figure);
    }
}

}  // namespace
