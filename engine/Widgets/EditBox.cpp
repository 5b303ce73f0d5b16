/*
 * A text field that joins keyboard input, touches and drawing. The keyboard reaches it through the
 * TextReceiver methods, which change m_value, the entered text, or m_composition, the pending text
 * shown after it. refresh() then rebuilds m_shown from both, and draw() scrolls, clips and adds
 * the caret. A change to anything that refresh() reads has to be followed by it.
 */
#include "Widgets/EditBox.h"

#include "Render/Renderer.h"
#include "Scene/Stage.h"
#include "Text/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr uint64_t kBlinkFrames = 20;
constexpr uint8_t kPlaceholderOpacity = 130;
constexpr float kLightTextOutline = 2;
constexpr Color4 kLightTextEdge{58, 27, 6, 255};

/// Light letters on a light field would vanish, so they get a dark edge, as the themes' labels do.
bool isLight(Color3 color) {
    constexpr int kLightAbove = 190;
    // Weighted brightness: yellow (255, 255, 0) gives 229 and is light, pure red gives 76 and is
    // not.
    return (color.r * 3 + color.g * 6 + color.b) / 10 > kLightAbove;
}

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text must not be empty. For C3 A9 the loop removes A9 and the last line C3; the size check
// leaves that line a byte to remove even if the text is all continuation bytes.
void dropLastCharacter(std::string& text) {
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    text.pop_back();
}

}  // namespace

EditBox::EditBox(Size size, std::string_view background, Insets insets) : m_insets(insets), m_shown(makeRef<Text>()) {
    setPlacement(Placement::ByAnchor);
    Layer::setContentSize(size);
    Layer::setTouchPriority(kDefaultPriority);
    Layer::setTouchEnabled(true);
    m_background.load(background);
    m_shown->setAnchor({0, 0});
}

void EditBox::setText(std::string_view text) {
    m_value.clear();
    // Goes through append(), so text set by code is filtered and cut like typed text.
    append(text);
    refresh();
}

void EditBox::setPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    refresh();
}

void EditBox::setPassword(bool password) {
    m_password = password;
    refresh();
}

void EditBox::setFont(std::string font) {
    TextStyle style = m_shown->getStyle();
    style.font = std::move(font);
    m_shown->setStyle(std::move(style));
    refresh();
}

void EditBox::setFontSize(float size) {
    TextStyle style = m_shown->getStyle();
    style.size = size;
    m_shown->setStyle(std::move(style));
    refresh();
}

void EditBox::setFontColor(Color3 color) {
    m_fontColor = color;
    TextStyle style = m_shown->getStyle();
    style.outline = isLight(color) ? kLightTextOutline : 0;
    style.outlineColor = kLightTextEdge;
    m_shown->setStyle(std::move(style));
    refresh();
}

void EditBox::beginEditing() {
    // A second tap must not report Began again.
    if (m_editing) return;
    Stage::instance().keyboard().focus(this, this);
    m_editing = true;
    refresh();
    notify(EditEvent::Began);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (contains(touch)) return true;
    if (m_editing) Stage::instance().keyboard().blur();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    // Editing starts on release, so a finger that slides off the box first does not open it.
    if (contains(touch)) beginEditing();
}

void EditBox::onExit() {
    // The keyboard was given this box in beginEditing(), so it has to let go before the box
    // leaves.
    if (m_editing) Stage::instance().keyboard().blur();
    Layer::onExit();
}

void EditBox::append(std::string_view text) {
    // The byte is taken as unsigned so that UTF-8 bytes from 0x80 up pass, while line breaks, tabs
    // and other control bytes below the space are dropped.
    std::ranges::copy_if(text, std::back_inserter(m_value), [](unsigned char byte) { return byte >= ' '; });
    while (m_maxLength > 0 && m_value.size() > m_maxLength) dropLastCharacter(m_value);
}

void EditBox::insertText(std::string_view text) {
    // At the maximum length the new character is cut off again, and then nothing is reported as
    // changed.
    const std::string before = m_value;
    m_composition.clear();
    append(text);
    refresh();
    if (m_value != before) notify(EditEvent::Changed);
}

void EditBox::deleteBackward() {
    if (m_value.empty()) return;
    dropLastCharacter(m_value);
    refresh();
    notify(EditEvent::Changed);
}

void EditBox::setComposition(std::string_view text) {
    m_composition = text;
    refresh();
}

void EditBox::onFocusLost() {
    // The state is settled before the listener hears of it, so isEditing() is already false at
    // Ended.
    m_editing = false;
    m_composition.clear();
    refresh();
    notify(EditEvent::Ended);
    notify(EditEvent::Returned);
}

void EditBox::notify(EditEvent event) {
    keepForFrame();
    // Calls a copy, since the listener may set another one while it runs.
    if (const Listener listener = m_listener) listener(this, event);
}

bool EditBox::wraps() const {
    constexpr float kThreeLines = 4;  // in font sizes, the line spacing included
    // At font size 24 a box wraps when it is taller than 96.
    return getContentSize().height > kThreeLines * m_shown->getStyle().size;
}

void EditBox::refresh() {
    std::string text = m_value + m_composition;
    if (m_password) {
        // Counts characters, not bytes, so a two-byte letter shows one bullet.
        const size_t length = decodeUtf8(text).size();
        text.clear();
        for (size_t i = 0; i < length; ++i) text += "\u2022";
    }
    // Measured from a space, so the caret has its height even in an empty field.
    m_lineHeight = Text::measure(" ", m_shown->getStyle()).height;
    // Pending composition counts as text, and editing hides the placeholder even while the field
    // is empty.
    const bool hinting = text.empty() && !m_editing;
    m_shown->setOpacity(hinting ? kPlaceholderOpacity : 255);
    m_shown->setArea({wraps() ? getContentSize().width - 2 * kPadding : 0, 0});
    m_shown->setText(hinting ? m_placeholder : text);
}

void EditBox::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    m_background.draw(renderer, state, getLocalBox(), {m_insets});

    // While typing, the end of a text that does not fit stays in view.
    const float textHeight = std::max(m_shown->getContentSize().height, m_lineHeight);
    const float end = m_shown->getLastLineWidth();
    // Wrapped text hangs from the top, a single line is centred.
    Vec2 origin{kPadding, wraps() ? size.height - kPadding / 2 - textHeight : (size.height - textHeight) / 2};
    if (m_editing && wraps()) origin.y = std::max(origin.y, kPadding / 2);
    // In a box 200 wide, a text of 230 starts at 200 - 12 - 230 = -42, which puts the caret at
    // 189, just inside the right edge.
    if (m_editing && !wraps()) origin.x = std::min(origin.x, size.width - kPadding - end);

    const ClipScope clip(renderer, state.transform, {kPadding / 2, 2, size.width - kPadding, size.height - 4});
    m_shown->setPosition(origin);
    m_shown->setColor(m_fontColor);
    m_shown->visit(renderer, state);
    // Shown for 20 frames, then hidden for 20.
    if (m_editing && Stage::instance().getFrameCount() / kBlinkFrames % 2 == 0)
        renderer.fillRect(state, {origin.x + end + 1, origin.y, kCaretWidth, m_lineHeight}, m_fontColor);
}

}  // namespace engine
