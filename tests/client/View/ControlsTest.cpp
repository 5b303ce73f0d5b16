/*
 * Builds small widgets and reads back their text, pieces, sizes, percentages or pixels. Time moves
 * on by run and fingers by touch, so delays and repeats can be placed exactly. The callbacks count
 * into locals captured by reference, which shows an ending reported twice as well as one left out.
 */
#include "Model/Chat/ChatMsgManager.h"
#include "Render/Sprite.h"
#include "View/Widgets/BarActions.h"
#include "View/Widgets/Countdown.h"
#include "View/Widgets/GTRichLabelTTF.h"
#include "View/Widgets/HoldRepeater.h"
#include "View/Widgets/PageIndicator.h"
#include "View/Widgets/StaticControl.h"
#include "tests/client/View/ViewTest.h"

using namespace testing;
using testing_support::IsColor;

namespace {

using Controls = ViewTest;

GTRichLabelTTF* Rich(std::string text, GTRichLimit limit = {}) {
    return GTRichLabelTTF::create(std::move(text), "", 20, kWhite, {200, 30}, limit);
}

// Its words, with a "#" for each picture; with a colour, only the words of that colour.
std::string Shown(const GTRichLabelTTF* label, std::optional<Color3> color = {}) {
    std::string shown;
    for (const Node* piece : label->getChildren()) {
        const auto* text = dynamic_cast<const Text*>(piece);
        if (!color || (text && text->getStyle().color == *color)) shown += text ? text->getText() : "#";
    }
    return shown;
}

TEST_F(Controls, RichTextReadsTagsAndOpensOnlyTheGamesOwnPictures) {
    const std::string longTag = "<" + std::string(512, ' ') + ">";
    // An absent picture or an unreadable colour vanishes with its tag, while an unclosed tag, or
    // one of 514 characters like longTag, stays as plain text. An absolute path shows nothing even
    // when it leads to a picture that exists. Broken UTF-8 bytes come through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a<image=ui_star.png>b<sprite=ui_star.png\nscale=nan>", "a#b#"},
        {"a<image=absent.png><color=999,x>b", "ab"},
        {"<image=" + (testing_support::contentDirectory() / "ui_star.png").string() + ">", ""},
        {"<image=../content/ui_star.png>", ""},
        {"1 < 2 <color=", "1 < 2 <color="},
        {longTag, longTag},
        {"\xE5\x9B cut \xFF", "\xE5\x9B cut \xFF"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(Rich(text)), shown) << text;
    EXPECT_EQ(Shown(Rich("a <color=255,0,0>red one<color=default> b"), Color3{255, 0, 0}), "red one");
}

TEST_F(Controls, RichTextWrapsAndIsCutAtItsLimit) {
    const std::string letters(600, 'X');
    const GTRichLabelTTF* wrapped = Rich(letters);
    EXPECT_EQ(Shown(wrapped), letters);
    EXPECT_LE(wrapped->getWidth(), 200);
    EXPECT_NEAR(wrapped->getSize().height, wrapped->getLineCount() * Rich("X")->getSize().height, 0.01);
    // The empty line between the two breaks takes its full height, which makes three lines.
    EXPECT_FLOAT_EQ(Rich("a\n\nb")->getSize().height, 3 * Rich("a")->getSize().height);

    const GTRichLabelTTF* cut = Rich(letters, {.enabled = true, .line = 2, .width = 100});
    EXPECT_EQ(cut->getLineCount(), 2);
    EXPECT_THAT(Shown(cut), EndsWith("X..."));

    const auto chatLines = [](size_t length) {
        return ChatMsg(eCHATMSG_TYPE::World, eCHATMSG_SUB_TYPE::Player, 5, "Ann", std::string(length, 'X'), 0, {}, 0)
            .getLineNum();
    };
    EXPECT_EQ(chatLines(5), 1);
    EXPECT_EQ(chatLines(70), 2);
}

TEST_F(Controls, AHeldButtonRepeatsAndIsReleasedOnce) {
    ProbeScreen* screen = Open();
    int steps = 0, releases = 0;
    // The first repeat comes after 0.5 seconds, the others 0.25 apart. A hold of 1.15 seconds
    // steps at 0.5, 0.75 and 1.0; one of 9 seconds stops at the tenth step, whose callback returns
    // false. A short tap steps once when it ends, but a cancelled one neither steps nor releases.
    RepeatWhileHeld(
        screen->Get(ProbeScreen::kButton), [&] { return ++steps < 10; }, [&] { ++releases; }, {0.5F, 0.25F});
    const auto hold = [&](float seconds, TouchPhase end) {
        touch(TouchPhase::Began, kMiddle);
        run(seconds);
        touch(end, kMiddle);
        // The extra second would reveal a repeat that outlives its touch. The exchange then zeroes
        // both counters, so the next hold has its ten steps afresh.
        run(1);
        return std::pair(std::exchange(steps, 0), std::exchange(releases, 0));
    };
    EXPECT_EQ(hold(0.1F, TouchPhase::Ended), std::pair(1, 1));
    EXPECT_EQ(hold(0.1F, TouchPhase::Cancelled), std::pair(0, 0));
    EXPECT_EQ(hold(1.15F, TouchPhase::Cancelled), std::pair(3, 1));
    EXPECT_EQ(hold(9, TouchPhase::Ended), std::pair(10, 1));
}

TEST_F(Controls, ACountdownFollowsItsSourceAndEndsOnce) {
    auto& label = Open()->Get<Label>(ProbeScreen::kLabel);
    // 360062 seconds are 100 hours, 1 minute and 2 seconds: the hours may grow past two digits.
    int64_t left = 100 * 3600 + 62;
    int ends = 0;
    ShowCountdown(
        label, [&] { return left; }, [&] { ++ends; });
    EXPECT_EQ(label.getText(), "100:01:02");
    left = -3;
    // Two seconds at zero leave time for a second call of the end, which must not come.
    run(2);
    EXPECT_EQ(label.getText(), "00:00:00");
    EXPECT_EQ(ends, 1);
}

TEST_F(Controls, BarsMoveFromWhereTheyStand) {
    auto* bar = gui().addChild(make<ProgressBar>());
    auto* fill = LoadingBarProgressTo::create(1, 60);
    bar->setPercent(20);
    bar->runAction(fill);
    gui().runAction(LoadingBarProgressTo::create(1, 60));
    run(0.5F);
    // The start is read when the action runs, not when it is created: with 20 set in between, half
    // the time gives 20 + (60 - 20) / 2 = 40.
    EXPECT_NEAR(bar->getPercent(), 40, 1);
    run(1);
    bar->runAction(LoadingBarProgressFromTo::create(1, 10, 90)->reverse());
    run(1.1F);
    EXPECT_EQ(bar->getPercent(), 10);
}

TEST_F(Controls, PageDotsMarkOnePageUntilTheCountChanges) {
    PageIndicator* dots = PageIndicator::create(3, 0);
    const auto marked = [dots] {
        std::string marks;
        for (const Widget* dot : dots->getChildWidgets())
            marks += static_cast<const ImageBox*>(dot)->getPictureName() == "ui_page_dot.png" ? '.' : 'o';
        return marks;
    };
    dots->SetCurrentPage(2);
    // Setting the count it already has keeps the mark; only a different count clears it.
    dots->SetPageCount(3);
    EXPECT_EQ(marked(), "..o");
    dots->SetPageCount(2);
    EXPECT_EQ(marked(), "..");
}

TEST_F(Controls, AMaskCutsAPictureOutAtAnyScale) {
    for (const float scale : {0.5F, 1.0F}) {
        gui().removeAllChildren();
        gui()
            .addChild(StaticControl::createMaskedSprite(Sprite::create("ui_meadow.jpg"), "ui_red_dot.png", scale))
            ->setPosition(kMiddle);
        render();
        const auto at = [&](Vec2 fraction) {
            // A fraction of 0.5 is the edge of the scaled area, so 0.47 both ways lies near its
            // corner, where the mask leaves black.
            const Vec2 point = kMiddle + (kDesignSize * scale).at(fraction);
            return pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        EXPECT_THAT(at({0.47F, 0.47F}), IsColor(kBlack));
        EXPECT_THAT(at({0.38F, 0}), Not(IsColor(kBlack)));
    }
}

}  // namespace
