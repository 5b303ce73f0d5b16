/*
 * Fits a text into a maximum width or an area by lowering the font size, and scales it only when
 * the smallest size is still too wide. m_style keeps the style that was asked for and m_text the
 * one shown, so a later fit can grow the text again.
 */
#include "Widgets/Label.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 9;
// Text that is too tall shrinks by this much a step; only a width gives a direct guess.
constexpr float kTallShrink = 0.95F;

/// The themes' outlines are dark, and would turn dark letters into blots.
bool isDark(Color3 color) {
    constexpr int kDarkBelow = 110;
    // Pure red counts 191 and is not dark; a blue of 200 counts 100 and is.
    return std::max({color.r * 3 / 4, int{color.g}, color.b / 2}) < kDarkBelow;
}

}  // namespace

Label::Label(std::string text, TextStyle style) : m_text(makeRef<Text>()) {
    m_text->setAnchor({0, 0});
    // Comes before the text, because setText() returns early when the text is unchanged and would
    // leave an empty label unfitted.
    setStyle(std::move(style));
    Label::setText(std::move(text));
}

void Label::setText(std::string text) {
    if (text == getText()) return;
    m_text->setText(std::move(text));
    fitText();
}

void Label::setStyle(TextStyle style) {
    // The colour lives in the widget, and the stored style keeps white.
    setColor(std::exchange(style.color, kWhite));
    m_style = std::move(style);
    fitText();
}

void Label::setFont(std::string font) {
    m_style.font = std::move(font);
    fitText();
}

void Label::setFontSize(float size) {
    m_style.size = size;
    fitText();
}

void Label::setAlignment(TextAlign align, TextVAlign verticalAlign) {
    m_text->setAlignment(align, verticalAlign);
}

void Label::setTextArea(Size area) {
    m_area = area;
    m_text->setArea(area);
    fitText();
}

void Label::setMaxWidth(float width) {
    // Button::draw() calls this on every draw, so an unchanged width must cost nothing.
    if (std::exchange(m_maxWidth, width) != width) fitText();
}

void Label::showAt(float fontSize) {
    TextStyle shown = m_style;
    shown.size = fontSize;
    if (isDark(getColor())) {
        shown.outline = 0;
        shown.shadow = {};
    }
    if (shown != m_text->getStyle()) m_text->setStyle(std::move(shown));
}

void Label::fitText() {
    float fontSize = m_style.size;
    showAt(fontSize);
    const auto tooWide = [&] {
        return m_area.width <= 0 && m_maxWidth > 0 && m_text->getContentSize().width > m_maxWidth;
    };
    const auto tooTall = [&] {
        return m_area.height > 0 &&
               Text::measure(getText(), m_text->getStyle(), {m_area.width, 0}).height > m_area.height;
    };
    while (fontSize > kSmallestFontSize && (tooWide() || tooTall())) {
        const float guess = tooWide() ? fontSize * m_maxWidth / m_text->getContentSize().width : fontSize * kTallShrink;
        // At size 24, a text 200 wide with a limit of 150 goes straight to 18; one too tall goes
        // to 22. Each step takes off at least 1, down to the smallest size, so the loop ends.
        fontSize = std::max(kSmallestFontSize, std::floor(std::min(guess, fontSize - 1)));
        showAt(fontSize);
    }
    // Only width is rescued by scaling; text still too tall stays at the smallest size.
    m_text->setScale(tooWide() ? m_maxWidth / m_text->getContentSize().width : 1);
    setNaturalSize(m_text->getContentSize() * m_text->getScaleX());
}

DrawState Label::ownDrawState(const DrawState& parent) const {
    DrawState state = Widget::ownDrawState(parent);
    // The letters get their colour in draw(), so only the opacity is taken from the widget's own
    // tint.
    state.tint = {parent.tint.rgb(), state.tint.a};
    return state;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_text->getColor() != getColor()) {
        m_text->setColor(getColor());
        // A new colour can cross the dark limit, so the outline and shadow are decided again at
        // the fitted size.
        showAt(m_text->getStyle().size);
    }
    m_text->setPosition(getLocalBox().origin());
    m_text->visit(renderer, state);
}

Widget* Label::cloneSelf() const {
    auto* copy = make<Label>(getText(), m_style);
    copy->setColor(getColor());
    copy->setAlignment(m_text->getBox().align, m_text->getBox().verticalAlign);
    // Set directly, so that setTextArea() fits once with both limits known.
    copy->m_maxWidth = m_maxWidth;
    copy->setTextArea(m_area);
    return copy;
}

}  // namespace engine
