#pragma once

#include "Render/Picture.h"
#include "Text/TextLayout.h"

#include <map>

namespace engine {

/// A font of ready-made glyph pictures, described by a file in the BMFont text format.
class BitmapFont final : public Object, public FontMetrics {
public:
    struct Glyph {
        Picture picture;
        Vec2 corner;  ///< from the pen at the top of the line to the picture's bottom left
        float advance = 0;
    };

    /// Each file is read once. Null, with an error line, when it or one of its pictures is missing or damaged.
    static BitmapFont* load(std::string_view file);
    static void clearCache();

    const Glyph* glyph(char32_t character) const;

    float lineHeight() const override { return m_lineHeight; }
    float advance(char32_t character) const override;
    float kerning(char32_t left, char32_t right) const override;

private:
    bool read(std::string_view file);

    float m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace engine
