/*
 * Lays out tagged text as child nodes, line by line. createLabel walks the text: ReadTag changes
 * the current style or adds a picture, and fetchAWord cuts the next run of characters by estimated
 * widths. Append then places each piece by its measured size. Reaching the limit sets m_truncated,
 * which ends the walk, and PositionPieces comes last because a line's height is known only once it
 * is full.
 */
#include "View/Widgets/GTRichLabelTTF.h"

#include "Common/ConfigFile.h"
#include "Common/Utf8.h"
#include "Data/GetMSG.h"
#include "Render/Sprite.h"

#include <charconv>
#include <limits>

namespace {
constexpr uint32_t kWideLetterMessage = 10864;
constexpr size_t kMaxTagBytes = 511;
constexpr size_t kMaxWordBytes = 255;
constexpr float kMaxPictureScale = 8;

// A byte of a broken sequence counts as a character.
size_t FirstCharacterLength(std::string_view text) {
    const char* cursor = text.data();
    // At least one byte, so that the loops which consume text by this length move on.
    return static_cast<size_t>(std::max(1, SY_utf8_next_length(&cursor, cursor + text.size())));
}

std::optional<Color3> ParseColor(std::string_view text) {
    uint8_t channels[3];
    for (uint8_t& channel : channels) {
        text.remove_prefix(std::min(text.find_first_not_of(", "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), channel);
        // Reading into a uint8_t also refuses numbers above 255, so "256,0,0" is no colour.
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return Color3{channels[0], channels[1], channels[2]};
}

// The name may come from another player, so it must not lead out of the game's own pictures.
Sprite* CreatePicture(const std::string& name) {
    // The explicit length keeps the zero byte among the refused characters; the literal would
    // otherwise end before it.
    const bool plain = !name.empty() && name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos &&
                       name.find("..") == std::string::npos;
    return plain && Picture::exists(name) ? Sprite::create(name) : nullptr;
}
}  // namespace

// The members are set in the order of their declaration, so m_style is ready before the measuring
// that uses it. An infinite wrap width makes the width tests fail by themselves, with no special
// case for 0.
GTRichLabelTTF::GTRichLabelTTF(std::string text, TextStyle style, Size dimensions, GTRichLimit limit)
    : m_style(std::move(style)),
      m_wrapWidth(dimensions.width > 0 ? dimensions.width : std::numeric_limits<float>::infinity()), m_limit(limit),
      m_latin(Text::measure("X", m_style)), m_wideWidth(Text::measure(GetMSG(kWideLetterMessage), m_style).width),
      m_digitWidth(Text::measure("9", m_style).width) {
    setAnchor(kAnchorCenter);
    setString(std::move(text));
}

GTRichLabelTTF* GTRichLabelTTF::create(std::string text, std::string font, float fontSize, Color3 color,
                                       Size dimensions, GTRichLimit limit) {
    TextStyle style;
    style.font = std::move(font);
    style.size = fontSize;
    style.color = color;
    return make<GTRichLabelTTF>(std::move(text), std::move(style), dimensions, limit);
}

void GTRichLabelTTF::setString(std::string text, bool force) {
    // `force` lays the same text out again, for instance after setLimit.
    if (text == m_text && !force) return;
    clear();
    m_text = std::move(text);
    createLabel();
}

void GTRichLabelTTF::clear() {
    m_lines.clear();
    m_truncated = false;
    removeAllChildren();
    setContentSize({});
}

void GTRichLabelTTF::createLabel() {
    if (m_text.empty()) return;
    // fetchAWord and Append both use the last line, so one must exist before the walk.
    m_lines.emplace_back();
    TextStyle style = m_style;
    for (std::string_view rest = m_text; !rest.empty() && !m_truncated;) {
        if (ReadTag(rest, style)) continue;
        const std::string_view word = fetchAWord(rest);
        if (word == "\n") {
            m_lines.emplace_back();
        } else if (!word.empty()) {
            Append(make<Text>(std::string(word), style));
        }
    }
    // The dots take the style in force at the cut, and may themselves wrap to a new line.
    if (m_truncated) Append(make<Text>("...", style));
    PositionPieces();
}

bool GTRichLabelTTF::ReadTag(std::string_view& rest, TextStyle& style) {
    // The two extra bytes are the brackets, so up to 511 bytes may stand between them. Without a
    // ">" in that range, the "<" goes to fetchAWord as an ordinary character.
    const size_t end = rest.front() == '<' ? rest.substr(0, kMaxTagBytes + 2).find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return false;
    ConfigFile tag;
    tag.LoadFromString(rest.substr(1, end - 1));
    rest.remove_prefix(end + 1);

    const std::string color = tag.GetString("", "color");
    // A tag with no readable colour, such as one for a picture, keeps the current colour;
    // "default" goes back to the label's own.
    style.color = color == "default" ? m_style.color : ParseColor(color).value_or(style.color);
    if (Sprite* picture = CreatePicture(tag.GetString("", "sprite", tag.GetString("", "image")))) {
        const float scale = tag.GetFloat("", "scale", 1);
        picture->setScale(scale > 0 ? std::min(scale, kMaxPictureScale) : 1);
        Append(picture);
    }
    return true;
}

float GTRichLabelTTF::LetterWidth(char first) const {
    constexpr uint8_t kFirstLeadByte = 192;
    if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) return m_latin.width;
    if ((first >= '0' && first <= '9') || first == ',') return m_digitWidth;
    // In UTF-8 a byte from 192 up starts a character of several bytes. The cast is needed because
    // char may be signed. Spaces and most punctuation get 0 and so become pieces of their own,
    // where a line can break.
    return static_cast<uint8_t>(first) >= kFirstLeadByte ? m_wideWidth : 0;
}

bool GTRichLabelTTF::IsPastLimit(int line, float x) const {
    return m_limit.enabled && m_limit.line > 0 && (line > m_limit.line || (line == m_limit.line && x >= m_limit.width));
}

std::string_view GTRichLabelTTF::fetchAWord(std::string_view& rest) {
    size_t length = FirstCharacterLength(rest);
    if (const float first = LetterWidth(rest.front()); first > 0) {
        int line = getLineCount();
        float x = m_lines.back().size.width + first;
        // When even the first letter does not fit, the limit is judged as if the word stood on the
        // next line.
        if (x >= m_wrapWidth) {
            ++line;
            x = first;
        }
        m_truncated = IsPastLimit(line, x);
        if (m_truncated) return {};

        // With a wrap width of 100, a line filled to 70 and letters of 10, the word gets two
        // letters: they reach 80 and 90, and the third would reach 100.
        for (int count = 1; length < rest.size() && !(m_limit.enabled && count == m_limit.count); ++count) {
            const float width = LetterWidth(rest[length]);
            const size_t longer = length + FirstCharacterLength(rest.substr(length));
            x += width;
            // Tested before the limit: a letter that has to wrap ends the word, and the next call
            // judges it on its new line.
            if (width <= 0 || x >= m_wrapWidth || longer > kMaxWordBytes) break;
            m_truncated = IsPastLimit(line, x);
            // The letters taken so far are still returned and shown ahead of the dots.
            if (m_truncated) break;
            length = longer;
        }
    }
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    return word;
}

void GTRichLabelTTF::Append(Node* piece) {
    piece->setAnchor({0, 0});
    const Size size = piece->getBoundingBox().size();
    // The word was cut by estimates, so the real width is checked again. A piece too wide for any
    // line stays on an empty one, which avoids a blank line above it.
    if (!m_lines.back().pieces.empty() && m_lines.back().size.width + size.width > m_wrapWidth) m_lines.emplace_back();
    Line& line = m_lines.back();
    piece->setPositionX(line.size.width);
    line.pieces.push_back(addChild(piece));
    line.size = {line.size.width + size.width, std::max(line.size.height, size.height)};
}

void GTRichLabelTTF::PositionPieces() {
    Size block;
    // Goes from the last line up, as y grows upwards: with heights 20 and then 30, the last line
    // stands at 0, the first at 30, and the block is 50 high.
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        for (Node* piece : line->pieces) piece->setPositionY(block.height);
        block.width = std::max(block.width, line->size.width);
        // A line left empty by a line break has no pieces to measure, so it takes the height of
        // "X".
        block.height += line->pieces.empty() ? m_latin.height : line->size.height;
    }
    setContentSize(block);
}
