#pragma once

#include "Render/Image.h"

#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// A glyph as white pixels.
struct GlyphImage {
    Image image;
    int left = 0;  ///< from the pen to the image's left edge
    int top = 0;   ///< from the baseline up to its top edge
};

/// One face of a scalable font. Lengths are in ems. Faces live as long as the program; main thread only.
class Typeface {
public:
    struct Glyph {
        Typeface* face;  ///< the fallback, when the face that was asked lacks the character
        unsigned index;
        float advance;
    };

    /// A font file on the search paths, or else an installed family, or else the game's own face. Null only on a
    /// machine without fonts.
    static Typeface* find(const std::string& name, bool bold);

    Typeface(FT_FaceRec_* face, bool embolden);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float lineHeight() const;
    /// From the top of a line down to its baseline.
    float ascent() const;
    const Glyph& glyph(char32_t character);
    float kerning(char32_t left, char32_t right);

    /// `size`, `shift` (to the right, below 1) and `outline` (the width to grow by) are in pixels.
    GlyphImage rasterize(unsigned index, float size, float shift, float outline);

private:
    FT_FaceRec_* m_face;
    bool m_embolden;  ///< bold was asked of a face that is not
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
