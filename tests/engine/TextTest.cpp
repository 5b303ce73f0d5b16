/*
 * Checks text from raw bytes to pixels: decoding, line breaking and alignment, then measuring and
 * drawing. The layout tests use a made-up font of fixed widths, so their results can be worked out
 * by hand and need no stage. The drawing tests put text on a stage and count or sample pixels,
 * since exact glyph shapes depend on the font. Bitmap fonts are written by the test itself, which
 * makes each of their pixels predictable.
 */
#include "Text/Text.h"

#include "Render/ColorLayer.h"
#include "Text/BitmapText.h"
#include "Text/Typeface.h"
#include "Text/Utf8.h"
#include "tests/support/StageTest.h"

using namespace engine;
using testing::HasSubstr;
using testing_support::IsColor;

namespace {

// With 10 to a letter, 20 to a line and no kerning, a width of 40 means four letters.
struct EvenFont final : FontMetrics {
    float lineHeight() const override { return 20; }
    float advance(char32_t) const override { return 10; }
    float kerning(char32_t, char32_t) const override { return 0; }
};

TEST(Utf8, BadBytesNeverSwallowGoodOnes) {
    // A sequence cut off by the end of the text is dropped without a mark, while one broken by
    // another byte gives a single U+FFFD and keeps that byte. Overlong forms, surrogates and
    // values above U+10FFFF also give one mark for the whole sequence; the stray FF in the last
    // case adds its own.
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"aé中😀", U"aé中😀"},
                                                                      {"a\xE4\xB8", U"a"},
                                                                      {"\xE4\xB8z", U"\uFFFDz"},
                                                                      {"\x80z", U"\uFFFDz"},
                                                                      {"\xC0\x80", U"\uFFFD"},
                                                                      {"\xED\xA0\x80", U"\uFFFD"},
                                                                      {"\xF4\x90\x80\x80\xFF", U"\uFFFD\uFFFD"}};
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(decodeUtf8(bytes), expected) << bytes;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    // Width 0 means no limit. "one two" is exactly 70 wide and still fits, and the spaces at the
    // break vanish. A word longer than the line is split, but a line takes at least one letter
    // even at width 1. The full stop may not begin a line, so the character before it moves down
    // as well although four would fit.
    const struct {
        std::string_view text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {{"", 50, {}},
                 {"one two", 0, {U"one two"}},
                 {"one two  three", 70, {U"one two", U"three"}},
                 {"a abcdefg", 40, {U"a", U"abcd", U"efg"}},
                 {"a\r\n\nb\n", 0, {U"a", U"", U"b", U""}},
                 {"你好世界。再见", 40, {U"你好世", U"界。再见"}},
                 {"ab", 1, {U"a", U"b"}}};
    for (const auto& [text, width, expected] : cases) {
        const TextLayout layout = TextLayout::of(text, EvenFont(), {{width, 0}});
        std::vector<std::u32string> lines(layout.lines);
        for (const auto& letter : layout.letters) {
            // The pen's y is the top of its line, measured from the bottom: in a layout 40 high
            // the second line has y 20, and (40 - 20) / 20 is row 1. A letter outside the counted
            // lines makes at throw.
            lines.at(static_cast<size_t>((layout.size.height - letter.pen.y) / 20)) += letter.character;
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    // The text is 30 by 40 and its last line is one letter of 10. Right gives 30 - 10 = 20.
    // Centred in 100 by 100, x is (100 - 10) / 2 = 45, and the block reaches from 30 to 70, so the
    // second line starts at 50.
    const struct {
        TextBox box;
        Size size;
        Vec2 lastPen;
    } cases[] = {{{}, {30, 40}, {0, 20}},
                 {{{}, TextAlign::Right}, {30, 40}, {20, 20}},
                 {{{100, 100}, TextAlign::Center, TextVAlign::Center}, {100, 100}, {45, 50}},
                 {{{100, 100}, TextAlign::Left, TextVAlign::Bottom}, {100, 100}, {0, 20}}};
    for (const auto& [box, size, lastPen] : cases) {
        const TextLayout layout = TextLayout::of("abc\nd", EvenFont(), box);
        EXPECT_EQ(layout.size, size);
        EXPECT_EQ(layout.letters.back().pen, lastPen);
    }
}

class Texts : public testing_support::StageTest {
protected:
    Text* add(std::string text, TextStyle style, Vec2 topLeft, TextBox box = {}) {
        auto* node = make<Text>(std::move(text), std::move(style), box);
        // Anchored at its top left corner, a text begins at the given point whatever size it turns
        // out to have.
        node->setAnchor({0, 1});
        node->setPosition(topLeft);
        root()->addChild(node);
        return node;
    }

    int countPixels(const std::function<bool(Color4)>& counts) {
        const Image& frame = render();
        return static_cast<int>(std::count_if(frame.row(0), frame.row(0) + frame.width() * frame.height(), counts));
    }
};

TEST_F(Texts, AreMeasuredWithoutDrawingWhateverTheFont) {
    const Size own = Text::measure("Hero", {.size = 20});
    EXPECT_NEAR(own.width, 44, 3);
    EXPECT_EQ(own.height, 24);
    // A font that is not there falls back to the default one without an error; only the damaged
    // file further down is reported.
    EXPECT_EQ(Text::measure("Hero", {.font = "Absent.ttf"}), own);
    EXPECT_EQ(Text::measure("Hero\xE4\xB8", {}), own);
    EXPECT_EQ(Text::measure("Hero Hero", {}, {own.width, 0}).height, 2 * own.height);
    EXPECT_LT(Text::measure("Hero", {.font = "Lato"}, {}).width, Text::measure("Hero", {.bold = true}).width);
    // Asked for a Chinese character, this face must still come up with a glyph, because index 0
    // stands for a missing one.
    EXPECT_NE(Typeface::find("Lato", false)->glyph(U'中').index, 0U);
    EXPECT_THAT(m_log.errors, testing::IsEmpty());

    writeFile("Damaged.ttf", "not a font");
    EXPECT_EQ(Text::measure("Hero", {.font = "Damaged.ttf"}), own);
    EXPECT_THAT(m_log.errors, testing::ElementsAre(HasSubstr("Damaged.ttf")));
}

TEST_F(Texts, StaySharpInALargerWindow) {
    // The fractions put the text off the pixel grid.
    add("HELP", {.size = 30}, {100.3F, 300.4F});
    const auto isEdge = [](Color4 c) { return c.r > 20 && c.r < 235; };
    const int edge = countPixels(isEdge);
    ASSERT_GT(edge, 50);
    // A sharp edge grows with the length of the outline; a stretched one would grow with the area.
    resizeSurface(kDesignSize * 2);
    // At twice the size an outline doubles while an area grows fourfold, so 2.5 lies between sharp
    // and stretched. The count of solid pixels below makes sure that the text is still there.
    EXPECT_LT(countPixels(isEdge), edge * 2.5);
    EXPECT_GT(countPixels([](Color4 c) { return c.r >= 235; }), 1500);
}

TEST_F(Texts, OfEveryStyleGoOutInOneDrawCall) {
    root()->addChild(make<ColorLayer>(Color3{110, 160, 200}));
    constexpr Color3 kGold{255, 210, 70};
    constexpr Color3 kBrown{50, 25, 10};
    add("Wave 2/3  -1284", {.size = 44, .bold = true, .color = kGold, .outline = 3, .outlineColor = kBrown}, {40, 600});
    add("Shadowed, with a fallback: 大灯笼 ★", {.size = 30, .shadow = {2, -2}}, {40, 520});
    const std::string story = "For a thousand years the Great Lantern lit the valley of Melquin. Then one evening the "
                              "Night Regent reached down and took it, and morning did not come.";
    add(story, {.font = "Lato", .size = 16, .color = kBrown}, {40, 440}, {{320, 0}});
    add(story, {.size = 20, .outline = 2}, {400, 440}, {{320, 0}, TextAlign::Center});
    render();
    // Glyphs that are new to an atlas already on the GPU.
    add(story, {.size = 24}, {780, 440}, {{320, 0}, TextAlign::Right});
    screenshot("engine-text");
    EXPECT_EQ(renderer().drawCalls(), 2) << "the backdrop and the texts";
    // Only pixels fully covered by one colour match exactly, so blended edges do not count.
    EXPECT_GT(countPixels([&](Color4 c) { return c.rgb() == kGold; }), 2000);
    EXPECT_GT(countPixels([&](Color4 c) { return c.rgb() == kBrown; }), 2000);
    int lateInk = 0;
    // Row 420 is 20 below the top of the late text. The backdrop has a red of only 110, so values
    // above 240 come from the white letters.
    for (int x = 780; x < 1100; ++x) lateInk += pixel(x, 420).r > 240;
    EXPECT_GT(lateInk, 30);
}

TEST_F(Texts, BitmapGlyphsGoWhereTheFontSays) {
    writePicture("fonts/digits.png", Image(8, 8, kWhite));
    writeFile("fonts/digits.fnt", "info face=\"Two words\" size=20\r\ncommon lineHeight=20 base=16\r\n"
                                  "page id=0 file=\"digits.png\"\r\n"
                                  "char id=49 x=0 y=0 width=4 height=8 xoffset=1 yoffset=2 xadvance=12 page=0\r\n"
                                  "kerning first=49 second=49 amount=-2\r\n");
    BitmapText* text = BitmapText::create("11?", "fonts/digits.fnt");
    ASSERT_NE(text, nullptr);
    // Each 1 advances by 12 and the pair is kerned by -2, which makes 22. The question mark has no
    // glyph and adds nothing.
    EXPECT_EQ(text->getContentSize(), (Size{22, 20}));
    text->setAnchor({});
    root()->addChild(text);
    EXPECT_EQ(countPixels([](Color4 c) { return c.r > 0; }), 2 * 4 * 8);
    // The first glyph starts at x 1 and, 2 below the top of 20, fills rows 17 down to 10. The
    // second starts at 12 - 2 + 1 = 11 and ends at 14, so these two pixels are opposite corners of
    // the pair.
    EXPECT_THAT(pixel(1, 17), IsColor(kWhite));
    EXPECT_THAT(pixel(14, 10), IsColor(kWhite));

    // The glyph names page 3, but the font declares no page at all, so loading must fail with one
    // error that names the file.
    writeFile("pageless.fnt", "common lineHeight=20\nchar id=49 page=3\n");
    for (const char* name : {"absent.fnt", "pageless.fnt"}) {
        m_log.errors.clear();
        EXPECT_EQ(BitmapText::create("1", name), nullptr);
        EXPECT_THAT(m_log.errors, testing::ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
