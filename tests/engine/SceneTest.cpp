/*
 * Steps the stage singleton frame by frame and checks who gets touches, updates, timers and
 * actions, and in what order. Probes on the stage write what happens to them into one journal that
 * the fixture owns; a test sends touches or runs frames, then takes the journal and compares it. A
 * probe can also react in the middle of an event, which is how removal during a callback is tried
 * out. The expected numbers imply 40 frames to the second: a delay of 0.4 s ends on frame 16.
 */
#include "Actions/Actions.h"
#include "Scene/Layer.h"
#include "Scene/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

/// A layer that writes what happens to it into a shared journal.
struct Probe : Layer {
    Probe(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}

    // The event is written before the reaction runs, so the journal keeps it even when the
    // reaction takes the probe off the stage.
    void note(const std::string& event) {
        journal.push_back(name + " " + event);
        if (event == trigger) reaction();
    }
    bool onTouchBegan(const Touch&) override {
        note("began");
        return claims;
    }
    void onTouchMoved(const Touch&) override { note("moved"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void update(float) override { note("update"); }

    std::string name;
    std::vector<std::string>& journal;
    bool claims = true;
    std::string trigger;
    std::function<void()> reaction;
};

class SceneTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the journal that the probes refer to
    // still exists while the stage shuts down.
    ~SceneTest() override { Stage::shutDown(); }

    Probe* probe(const char* name, int priority = 0, Node* parent = nullptr) {
        auto* layer = make<Probe>(name, journal);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return (parent ? *parent : stage.root()).addChild(layer);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) stage.step();
    }
    void touch(std::initializer_list<TouchPhase> phases) {
        for (const TouchPhase phase : phases) stage.touch(phase, 0, {10, 10});
    }
    // Empties the journal as it reads it, so each expectation lists only what happened since the
    // last call.
    std::vector<std::string> events() { return std::exchange(journal, {}); }

    Stage& stage = Stage::instance();
    std::vector<std::string> journal;
};

// "hidden" has the lowest number but is invisible. "picky" claims nothing, so it gets no end.
// "first" claims without swallowing, so the search goes on to "new". "late row of old" was added
// after "new", yet it belongs to "old", which comes after "new".
TEST_F(SceneTest, TouchesGoByPriorityThenToTheNewestUntilSwallowed) {
    Probe* old = probe("old");
    Probe* top = probe("new");
    probe("late row of old", 0, old);
    probe("first", -5)->setSwallowsTouches(false);
    probe("picky", -9)->claims = false;
    probe("hidden", -20)->setVisible(false);

    touch({TouchPhase::Began, TouchPhase::Ended});
    EXPECT_THAT(events(), ElementsAre("picky began", "first began", "new began", "first ended", "new ended"));

    // At -10 "new" is asked before "picky" at -9 and swallows the touch. Cancelled drops the
    // claim, so the Ended after it reaches nobody.
    top->setTouchPriority(-10);
    touch({TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled, TouchPhase::Ended});
    EXPECT_THAT(events(), ElementsAre("new began", "new moved", "new cancelled"));
}

TEST_F(SceneTest, LayersComeAndGoDuringATouch) {
    Probe* last = probe("last");
    Probe* doomed = probe("doomed");
    Probe* first = probe("first");
    first->setSwallowsTouches(false);
    first->trigger = "began";
    // Changes the layers while the touch is still being handed round: "doomed" would be next and
    // must be skipped, and "late" must not hear of a touch that began before it came.
    first->reaction = [&] {
        doomed->removeFromParent();
        probe("late");
    };
    touch({TouchPhase::Began});
    EXPECT_THAT(events(), ElementsAre("first began", "last began"));

    first->setTouchEnabled(false);
    // moveClaims cancels "last" and hands its touch to "overlay", which gets the end without a
    // beginning.
    stage.touches().moveClaims(*last, *probe("overlay"));
    touch({TouchPhase::Ended});
    EXPECT_THAT(events(), ElementsAre("first cancelled", "last cancelled", "overlay ended"));
}

TEST_F(SceneTest, ANodeMayRemoveItsAncestorInsideAnyCallBack) {
    const std::function<void(Probe*)> triggers[] = {
        [&](Probe* node) { node->runAction(act::call([node] { node->note("update"); })); },
        [&](Probe* node) { node->scheduleOnce(0, [node] { node->note("update"); }); },
        [&](Probe* node) { node->schedule("tick", 0, [node](float) { node->note("update"); }); },
        [&](Probe* node) { node->scheduleUpdate(); },
        [&](Probe* node) {
            node->trigger = "ended";
            touch({TouchPhase::Began, TouchPhase::Ended});
        },
    };
    for (const auto& trigger : triggers) {
        const Weak<Node> parent = stage.root().addChild(make<Node>());
        const Weak<Probe> node = probe("node", 0, parent);
        run(1);
        int reactions = 0;
        node->trigger = "update";
        // This closure belongs to the node whose parent it removes. Reading the name afterwards
        // needs the node to live until the callback has returned.
        node->reaction = [&] {
            parent->removeFromParent();
            EXPECT_EQ(node->name, "node");
            ++reactions;
        };
        trigger(node);
        run(3);
        // The repeating timer and the update would come round again within the three frames, so a
        // single reaction shows that removal ended them.
        EXPECT_EQ(reactions, 1);
        EXPECT_FALSE(node);
    }
}

TEST_F(SceneTest, DetachingPausesAndRemovingEnds) {
    const Ref<Probe> node = probe("node");
    node->runAction(act::moveBy(1, {40, 0}));
    node->scheduleOnce(0.5F, [&] { node->note("timer"); });
    // Ten frames are 0.25 s and bring x to 10. The frames spent off the stage add nothing; ten
    // more after the return make 0.5 s, which fires the timer and brings x to 20.
    run(10);
    node->detach();
    run(100);
    touch({TouchPhase::Began, TouchPhase::Ended});
    EXPECT_THAT(events(), IsEmpty());

    stage.root().addChild(node.get());
    run(10);
    touch({TouchPhase::Began, TouchPhase::Ended});
    EXPECT_THAT(events(), ElementsAre("node timer", "node began", "node ended"));
    EXPECT_NEAR(node->getPosition().x, 20, 1e-3);

    // Unlike detach, this ends the move: back on the stage the node stays at 20 and does not go on
    // to 40.
    node->removeFromParent();
    stage.root().addChild(node.get());
    run(100);
    EXPECT_NEAR(node->getPosition().x, 20, 1e-3);
}

TEST_F(SceneTest, UpdatesRunByPriorityAndPauseSparesChildren) {
    Probe* parent = probe("parent");
    parent->scheduleUpdate();
    probe("child", 0, parent)->scheduleUpdate();
    probe("guide")->scheduleUpdate(-2147483647);
    run(1);
    EXPECT_THAT(events(), ElementsAre("guide update", "parent update", "child update"));
    parent->pause();
    run(1);
    EXPECT_THAT(events(), ElementsAre("guide update", "child update"));
}

TEST_F(SceneTest, ActionsAndTimersKeepExactTime) {
    std::vector<uint64_t> calls, ticks, rounds;
    const auto mark = [&](auto& list) { return [&] { list.push_back(stage.getFrameCount()); }; };
    Node* node = stage.root().addChild(make<Node>());
    // 0.01 s and 0.04 s add up to two frames only if the time left over is passed on.
    node->runAction(act::sequence(act::delay(0.4F), act::call(mark(calls)), act::delay(0.01F), act::delay(0.04F),
                                  act::call(mark(calls)), act::parallel(act::delay(0.1F), act::delay(0.2F)),
                                  act::call(mark(calls))));
    node->runAction(act::repeat(act::sequence(act::delay(0.25F), act::call(mark(rounds))), 2));
    // An endless loop of an action that takes no time must still let each step return.
    node->runAction(act::forever(act::call([] {})));
    node->schedule("tick", 0.3F, [&](float) { mark(ticks)(); });
    run(30);
    // 30 frames have used 0.75 s. At double speed a frame adds 0.05 s, so the third tick, due at
    // 0.9 s, falls on frame 33 and not 36.
    stage.scheduler().setTimeScale(2);
    run(3);

    EXPECT_THAT(calls, ElementsAre(16, 18, 26));
    EXPECT_THAT(rounds, ElementsAre(10, 20));
    EXPECT_THAT(ticks, ElementsAre(12, 24, 33));
}

TEST_F(SceneTest, MovesAddUpAndStoppingInsideACallBackIsFinal) {
    Node* node = stage.root().addChild(make<Node>());
    node->runAction(act::moveBy(0.5F, {100, 0}, Ease::BackOut));
    node->runAction(act::moveBy(0.25F, {0, 30})->reverse());
    // The sequence is stopped from inside itself, so hide, its next action, must not run.
    node->runAction(act::sequence(act::delay(1), act::call([&] { node->stopAllActions(); }), act::hide()));
    run(50);

    EXPECT_NEAR(node->getPosition().x, 100, 1e-3);
    EXPECT_NEAR(node->getPosition().y, -30, 1e-3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, SpacesConvertBothWays) {
    Layer* layer = stage.root().addChild(make<Layer>());
    layer->setContentSize({200, 100});
    layer->setPosition({50, 50});
    layer->setScale(0.5F);
    // The layer scales about its middle: the full box runs from (50, 50) to (250, 150) with its
    // centre at (150, 100), and half the size puts the corner at (100, 75).
    EXPECT_EQ(layer->getBoundingBox(), Rect(100, 75, 100, 50));

    Node* child = layer->addChild(make<Node>());
    child->setPosition({100, 50});
    child->setRotation(90);
    child->setScaleX(-1);
    // (20, 0) is mirrored to (-20, 0), turned clockwise to (0, 20) and halved by the layer to (0,
    // 10). The child's origin lies at (150, 100), which gives 110.
    EXPECT_NEAR(child->toWorld({20, 0}).y, 110, 1e-3);
    EXPECT_NEAR(child->toLocal({150, 110}).x, 20, 1e-3);

    // The world is shown at half scale with bars of 50 above and below. Surface y runs down and
    // world y runs up, so surface 50 is world 640 and world 0 is surface 370.
    stage.setSurfaceSize({568, 420});
    EXPECT_EQ(stage.getViewport(), Rect(0, 50, 568, 320));
    EXPECT_EQ(stage.surfaceToWorld({284, 50}), (Vec2{568, 640}));
    EXPECT_EQ(stage.worldToSurface({0, 0}), (Vec2{0, 370}));
}

TEST_F(SceneTest, ChildrenAreOrderedByDepthThenArrival) {
    Node& root = stage.root();
    Node* a = root.addChild(make<Node>(), 5);
    Node* b = root.addChild(make<Node>(), -1, 0);
    Node* c = root.addChild(make<Node>(), 0);
    // "a" arrived before "c", so it goes first at equal depth although it took that depth later.
    a->setZOrder(0);
    EXPECT_THAT(root.getChildren(), ElementsAre(b, a, c));
    EXPECT_EQ(root.getChildByTag(0), b);
}

}  // namespace
}  // namespace engine
