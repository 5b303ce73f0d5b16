/*
 * Builds the stage that view tests run on, takes it down again, and offers shortcuts to give the
 * player heroes and items, open a probe screen, touch it and read its texts. The constructor
 * writes the probe's layout file and sets up the player before the view manager joins the root.
 * Gestures enter through the stage's touch dispatcher as finger 1, and what they cause can be read
 * from the lists, counter and callback of the probe.
 */
#include "tests/client/View/ViewTest.h"

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Veil.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"

namespace {
ScreenTraits WithProbeLayout(ScreenTraits traits) {
    // A test that names its own layout keeps it; an empty one falls back to the file that the
    // ViewTest constructor writes.
    if (traits.layout.empty()) traits.layout = "Probe.json";
    return traits;
}
}  // namespace

ProbeScreen::ProbeScreen(ScreenTraits traits) : Screen(WithProbeLayout(std::move(traits))) {}

void ProbeScreen::OnOpen() {
    GameUILayer::OnOpen();
    ++opened;
}

void ProbeScreen::OnGuideStepFinished(GuideStep step) {
    if (onStepFinished) onStepFinished(step);
}

ViewTest::ViewTest() {
    setLogThreshold(LogLevel::Warning);
    ParserManager::cleanupSingleton();
    writeFile("Probe.json", R"({"is": "popup", "children": [
        {"is": "button", "tag": 5, "children": [{"is": "label", "tag": 6, "text": "first"}]},
        {"is": "label", "tag": 6, "text": "second", "y": -100},
        {"tag": 7, "size": [300, 200], "left": 100}]})");
    using enum eUSERDWORDVAL_TYPE;
    for (const auto value : {GuideProgress0, GuideProgress1, GuideProgress2, GuideProgress3})
        player().SetDWORDVAL(value, 0xFFFFFFFF);
    root()->addChild(GuiMgr::singleton());
}

ViewTest::~ViewTest() {
    // Errors a test expects must have been taken with TakeErrors before this point, which empties
    // the list.
    EXPECT_THAT(m_log.errors, testing::IsEmpty());
    Veil::cleanupSingleton();
    GameView::cleanupSingleton();
    GuiMgr::cleanupSingleton();
    NewbieGuide::cleanupSingleton();
    player().Release();
    // The pool is emptied while the parsers still exist, so that objects destroyed here can still
    // reach their data.
    drainPool();
    ParserManager::cleanupSingleton();
}

Hero* ViewTest::Own(uint32_t heroId, uint8_t level, uint8_t stars, eHERO_QUALITY quality) {
    auto* hero = make<Hero>();
    hero->Create(heroId, level);
    hero->SetStarLevel(stars);
    hero->SetQuality(quality);
    player().AddHero(hero);
    return hero;
}

void ViewTest::Give(uint32_t itemId, uint16_t count) {
    player().GetItemManager()->AddItem(Item({itemId, count, 0}));
}

ProbeScreen* ViewTest::Open(ScreenTraits traits) {
    return gui().addChild(ProbeScreen::CreateGameUILayer(std::move(traits)));
}

void ViewTest::tap(Vec2 point) const {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void ViewTest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    touch(TouchPhase::Began, from);
    for (int move = 1; move <= kMoves; ++move) {
        // A drag from x = 0 to x = 100 sends moves at 10, 20 and so on up to exactly 100, with a
        // step after each.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / kMoves));
        step();
    }
    step(kMoves);  // at rest, so that nothing glides on
    touch(TouchPhase::Ended, to);
}

std::vector<std::string> ViewTest::TextsOf(const Node& node) {
    std::vector<std::string> texts;
    // Returning here leaves out the children of an undrawn node too. Otherwise a node's own text
    // comes before those below it.
    if (!node.isDrawn()) return texts;
    if (const auto* widget = dynamic_cast<const TextWidget*>(&node); widget && !widget->getText().empty())
        texts.push_back(widget->getText());
    for (const Node* child : node.getChildren()) std::ranges::copy(TextsOf(*child), std::back_inserter(texts));
    return texts;
}
