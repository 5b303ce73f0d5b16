#pragma once

#include "Core/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// The box that a text is set in.
struct TextBox {
    /// Lines wrap at a width above 0. A side that is 0 follows the text.
    Size area;
    TextAlign align = TextAlign::Left;
    TextVAlign verticalAlign = TextVAlign::Top;
};

/// What line breaking needs to know of a font.
class FontMetrics {
public:
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t character) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;

protected:
    ~FontMetrics() = default;
};

/// Where each character of a text goes.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< its left end, at the top of its line; from the box's bottom left
    };

    std::vector<Letter> letters;
    Size size;
    int lines = 0;
    float lastLineWidth = 0;

    /// Breaks at newlines, at spaces, around ideographs, and inside a word only when it is wider than the box.
    /// An empty text has no lines. Text that is taller than the box spills over it.
    static TextLayout of(std::string_view text, const FontMetrics& font, const TextBox& box);
};

}  // namespace engine
