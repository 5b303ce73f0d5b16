#include "Text/GlyphAtlas.h"

#include "Text/Typeface.h"

namespace engine {

namespace {

constexpr int kPageSide = 1024;
/// Beyond this the atlas starts afresh. Texts on screen keep their own pages alive.
constexpr int kMaxPages = 4;
/// A clear pixel all round, drawn with the glyph, keeps the edges smooth when a text is scaled.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::get(const Key& key) {
    if (const auto found = m_entries.find(key); found != m_entries.end()) return found->second;
    const GlyphImage glyph = key.face->rasterize(key.index, key.size, key.shift, key.outline);
    Entry entry{
        place(glyph.image),
        {static_cast<float>(glyph.left - kMargin), static_cast<float>(glyph.top - glyph.image.height() - kMargin)}};
    m_entries.emplace(key, entry);
    return entry;
}

Picture GlyphAtlas::place(const Image& image) {
    const int width = image.width() + 2 * kMargin;
    const int height = image.height() + 2 * kMargin;
    if (image.empty() || width > kPageSide || height > kPageSide) return {};

    if (m_x + width > kPageSide) {
        m_x = 0;
        m_rowTop = m_rowBottom;
    }
    if (!m_page || m_rowTop + height > kPageSide) {
        if (++m_pageCount > kMaxPages) {
            m_entries.clear();
            m_pageCount = 1;
        }
        m_page = Texture::blank(kPageSide, kPageSide);
        m_x = m_rowTop = m_rowBottom = 0;
    }
    m_page->write(m_x + kMargin, m_rowTop + kMargin, image);
    const Rect rect(static_cast<float>(m_x), static_cast<float>(m_rowTop), static_cast<float>(width),
                    static_cast<float>(height));
    m_x += width;
    m_rowBottom = std::max(m_rowBottom, m_rowTop + height);
    return {m_page, rect};
}

}  // namespace engine
