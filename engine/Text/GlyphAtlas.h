#pragma once

#include "Render/Picture.h"

#include <map>

namespace engine {

class Typeface;

/// The rasterized glyphs of all texts, packed in rows on a few shared textures. Main thread only.
class GlyphAtlas {
public:
    /// The arguments of Typeface::rasterize().
    struct Key {
        Typeface* face;
        unsigned index;
        float size;
        float shift;
        float outline;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Picture picture;  ///< empty for a blank glyph
        Vec2 corner;      ///< from the pen on the baseline to the picture's bottom left, in pixels
    };

    static GlyphAtlas& instance();

    Entry get(const Key& key);

private:
    Picture place(const Image& image);

    std::map<Key, Entry> m_entries;
    Ref<Texture> m_page;
    int m_pageCount = 0;
    int m_x = 0;
    int m_rowTop = 0;
    int m_rowBottom = 0;
};

}  // namespace engine
