/*
 * Turns short JSON texts into panels through the shared Layouts and checks where widgets lie, how
 * styles pass on their keys, what bad files report and how timelines play. The tests write their
 * layouts to the same file name and load them through the fixture. Boxes are compared in world
 * coordinates with y upwards, so a distance from the top is taken off the panel's height.
 */
#include "Widgets/Widgets.h"
#include "tests/support/StageTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LayoutFiles : public testing_support::StageTest {
protected:
    Panel* load(const std::string& json) {
        writeFile("Test.json", json);
        // The name stays the same while the text changes, so a cached layout would otherwise
        // answer for the new file.
        m_layouts.purgeCache();
        return m_layouts.load("Test.json");
    }
    Panel* loadChildren(const std::string& children) {
        return load(R"({"size": [400, 200], "children": [)" + children + "]}");
    }

    Layouts& m_layouts = Layouts::instance();
};

TEST_F(LayoutFiles, WidgetsLieWhereTheirKeysSay) {
    // The panel is 400 x 200, and a widget is centred along an axis for which no key places it.
    // "at" is an offset from the middle: [10, -10] puts the centre of a 40 x 20 box at (210, 90),
    // its corner at (190, 80). Copies are centred as a group: three with a step of 50 have their
    // centres at 150, 200 and 250, so the third begins at 230. With two columns the third starts
    // the second row, 50 lower.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"tag": 1})", {0, 0, 400, 200}},
        {R"({"tag": 1, "size": [40, 20], "at": [10, -10]})", {190, 80, 40, 20}},
        {R"({"tag": 1, "size": 40, "right": 10, "top": -5, "anchor": [0.25, 1]})", {350, 165, 40, 40}},
        {R"({"tag": 1, "size": 40, "left": 10, "scale": 0.5})", {10, 90, 20, 20}},
        {R"({"tag": 1, "fill": [1, 2, 3, 4]})", {1, 4, 396, 194}},
        {R"({"tag": 1, "is": "image", "size": 40, "position": [20, 30]})", {0, 10, 40, 40}},
        {R"({"tag": 1, "is": "close", "left": 0})", {0, 158, 56, 56}},
        {R"({"is": "button", "size": 100, "left": 0, "children": [{"tag": 1, "size": 10, "left": 0, "top": 0}]})",
         {0, 140, 10, 10}},
        {R"({"tag": [3, 2, 1], "step": [50, 0], "size": 40})", {230, 80, 40, 40}},
        {R"({"tag": [4, 3, 1], "step": [50, -50], "columns": 2, "size": 40, "top": 0})", {155, 110, 40, 40}},
        {R"({"is": "scroll", "inner": [400, 900], "children": [{"tag": 1, "h": 50, "top": 0}]})", {0, 150, 400, 50}},
        {R"({"is": "list", "gap": 5, "children": [{"h": 50}, {"tag": 1, "size": 20}]})", {190, 125, 20, 20}},
    };
    for (const auto& [json, box] : cases) {
        Panel* panel = loadChildren(json);
        ASSERT_TRUE(panel) << json;
        EXPECT_TRUE(panel->findByTag(1)->getWorldBox() == box) << json;
    }
}

TEST_F(LayoutFiles, ALabelKeepsToTheSideItWasPlacedBy) {
    Panel* panel = loadChildren(R"({"is": "label", "tag": 1, "right": 10, "top": 20, "w": 150},
                                   {"is": "paragraph", "tag": 2, "left": 30, "top": 40, "w": 100})");
    // The texts arrive after placing, so the boxes must grow away from the fixed side. The label's
    // right edge stays at 400 - 10 = 390 and its width within 150, so its left edge is at least
    // 240. The paragraph grows downwards from 200 - 40 = 160.
    for (const int tag : {1, 2}) panel->findByTag<Label>(tag)->setText("Some words, and a few more");
    EXPECT_FLOAT_EQ(panel->findByTag(1)->getWorldBox().maxX(), 390);
    EXPECT_GE(panel->findByTag(1)->getWorldBox().x, 240);
    EXPECT_EQ(panel->findByTag(2)->getWorldBox().x, 30);
    EXPECT_FLOAT_EQ(panel->findByTag(2)->getWorldBox().maxY(), 160);
}

TEST_F(LayoutFiles, StylesPassTheirKeysDownToTheirChildren) {
    Panel* panel =
        load(R"({"styles": {"offer": {"children": [{"is": "price", "text": "$cost", "textTag": "$costTag"}]}},
        "children": [{"is": "dialog", "text": "Shop", "textTag": 1, "close": 2, "closeKind": "image"},
                     {"is": "frame", "tag": 3},
                     {"is": "offer", "count": 2, "step": [9, 0], "cost": ["10", "20"], "costTag": [4, 5]}]})");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findByName("root_Panel"), panel->findByTag(0));
    EXPECT_EQ(panel->findByTag<Label>(1)->getText(), "Shop");
    EXPECT_TRUE(panel->findByTag<ImageBox>(2)->isTouchEnabled());
    EXPECT_TRUE(panel->findByTag(3)->getChildren().empty());
    // An array gives each copy its own value: the second offer takes "20" as its cost and 5 as its
    // tag.
    EXPECT_EQ(panel->findByTag<Label>(5)->getText(), "20");
}

TEST_F(LayoutFiles, ABadFileGivesNullAndOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ":1:"},
        {"[]", "one JSON object"},
        {"{\n\"children\": [{\n\"is\": \"buton\"}]}", ":3: unknown style \"buton\""},
        {"{\n\"text\": \"x\"}", ":2: unknown key \"text\" for the kind panel"},
        {R"({"is": "label"})", "must be a panel"},
        {R"({"size": "big"})", "needs a number"},
        {R"({"tag": 1e30})", "needs a number"},
        {R"({"paint": "#12345g"})", "colour"},
        {R"({"children": [7]})", "must be an object"},
        {R"({"children": [{"count": 3, "step": [1, 0], "z": [1, 2]}]})", "each copy"},
        {R"({"children": [{"count": 2000000000, "step": [1, 0]}]})", "too many"},
        {R"({"is": "a", "styles": {"a": {"is": "b"}, "b": {"is": "a"}}})", "circle"},
        {R"({"is": "a", "styles": {"a": {"children": [{"is": "a"}, {"is": "a"}]}}})", "too deeply"},
        {R"({"timelines": {"a": [{"tag": 0, "time": [0, 1], "x": [1]}]}})", "each time"},
        {std::string(100000, '['), "too deeply"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(load(json));
        // Taking the list empties it, so each case is judged by its own single line.
        EXPECT_THAT(std::exchange(m_log.errors, {}), ElementsAre(AllOf(HasSubstr("Test.json"), HasSubstr(message))));
    }
    EXPECT_FALSE(m_layouts.load("Absent.json"));
    // The style exists but does not make a button, so the typed create gives null and one line.
    EXPECT_FALSE(m_layouts.create<Button>("label"));
    EXPECT_THAT(m_log.errors, ElementsAre(HasSubstr("Absent.json"), HasSubstr("\"label\"")));
}

TEST_F(LayoutFiles, TimelinesMoveTheNewestInstanceAndOutliveIt) {
    const std::string json = R"({"children": [{"tag": 1, "size": 10, "position": [5, 100]}], "timelines": {"rise": [
        {"tag": 1, "time": [0, 0.5, 1], "y": [-10, 30, 0]}, {"tag": 1, "time": [0, 0.25], "opacity": [255, 0]}]}})";
    const Widget* older = root()->addChild(load(json))->findByTag(1);
    Panel* newest = root()->addChild(load(json));
    const Widget* actor = newest->findByTag(1);
    // Both purges come while the panels are alive, and playing must still work afterwards.
    m_layouts.purgeCache();
    m_layouts.purgeTimelines();

    EXPECT_FALSE(m_layouts.playTimeline("Test.json", "fall"));
    // The second round starts while the first is still under way. Equal results show that the
    // offsets count from the laid-out position and not from where the actor last was.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(m_layouts.playTimeline("Test.json", "rise"));
        EXPECT_EQ(actor->getPosition(), (Vec2{5, 90}));
        run(0.75F);
        // At 0.75 the offset is halfway from 30 to 0, so y is 100 + 15. The opacity reached 0 at
        // 0.25 and holds there.
        EXPECT_NEAR(actor->getPosition().y, 115, 0.01);
        EXPECT_EQ(actor->getOpacity(), 0);
    }
    EXPECT_EQ(older->getPosition().y, 100);

    newest->removeFromParent();
    step(2);
    // The older panel is still on the stage, but it does not take over from the newest.
    EXPECT_FALSE(m_layouts.playTimeline("Test.json", "rise"));
    EXPECT_EQ(m_layouts.timelineDuration("Test.json", "rise"), 1);
    // Unlike the first purge, this one finds the newest panel gone, so the timeline is dropped and
    // its duration is unknown.
    m_layouts.purgeTimelines();
    EXPECT_FALSE(m_layouts.timelineDuration("Test.json", "rise"));
}

}  // namespace
