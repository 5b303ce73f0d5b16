#include "Text/TextLayout.h"

#include "Text/Utf8.h"

namespace engine {

namespace {

/// Sums of advances round a little differently from one run to the next; a measured text must fit its own width.
constexpr float kWidthTolerance = 0.01F;

bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFFEF);
}

bool mayBreakBetween(char32_t left, char32_t right) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》」』";
    if (right == U' ') return false;
    if (left == U' ') return true;
    return (isIdeographic(left) || isIdeographic(right)) && kNeverFirst.find(right) == std::u32string_view::npos;
}

float stepTo(std::u32string_view text, size_t index, const FontMetrics& font) {
    return index > 0 ? font.kerning(text[index - 1], text[index]) : 0;
}

/// How many characters of a paragraph go on its first line: at least one, and any spaces after the last word.
size_t fittingLength(std::u32string_view text, const FontMetrics& font, float width) {
    if (width <= 0) return text.size();
    size_t lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        x += stepTo(text, i, font) + font.advance(text[i]);
        if (i > 0 && text[i] != U' ' && x > width + kWidthTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, const FontMetrics& font, float width) {
    std::vector<std::u32string_view> lines;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            std::u32string_view line = paragraph.substr(0, fittingLength(paragraph, font, width));
            paragraph.remove_prefix(line.size());
            if (!paragraph.empty()) line = line.substr(0, line.find_last_not_of(U' ') + 1);
            lines.push_back(line);
        } while (!paragraph.empty());
    }
    return lines;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const FontMetrics& font, const TextBox& box) {
    std::u32string characters = decodeUtf8(text);
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; });
    const std::vector<std::u32string_view> lines = breakLines(characters, font, box.area.width);

    TextLayout layout;
    layout.lines = static_cast<int>(lines.size());
    layout.letters.reserve(characters.size());
    const float height = static_cast<float>(lines.size()) * font.lineHeight();
    layout.size.height = box.area.height > 0 ? box.area.height : height;

    // Lines are first aligned on x = 0, since the width of the box may not be known until the last one.
    float widest = 0;
    float top = layout.size.height - (layout.size.height - height) * shareBefore(box.verticalAlign);
    for (const std::u32string_view line : lines) {
        float x = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            x += stepTo(line, i, font);
            layout.letters.push_back({line[i], {x, top}});
            x += font.advance(line[i]);
        }
        std::for_each_n(layout.letters.rbegin(), line.size(),
                        [&](Letter& letter) { letter.pen.x -= x * shareBefore(box.align); });
        widest = std::max(widest, x);
        layout.lastLineWidth = x;
        top -= font.lineHeight();
    }
    layout.size.width = box.area.width > 0 ? box.area.width : std::ceil(widest);
    for (Letter& letter : layout.letters) letter.pen.x += layout.size.width * shareBefore(box.align);
    return layout;
}

}  // namespace engine
