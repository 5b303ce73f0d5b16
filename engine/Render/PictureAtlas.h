#pragma once

#include "Render/Picture.h"

#include <map>

namespace engine {

/// Shared pages that a screen's pictures are copied into as they are loaded by name, so that the screen draws from a
/// few textures in few draw calls. It lives as long as its owner holds it; a picture handed out keeps its page alive.
/// While one lives, TextureCache::picture() gathers into the one begun last (see TextureCache::gatherInto()).
class PictureAtlas : public Object {
public:
    static constexpr int kPageSide = 2048;
    /// Each picture's edge pixels are repeated this far around it, so that filtering near its edges reads what it would
    /// read on a texture of its own.
    static constexpr int kBorder = 2;

    /// A new atlas that gathers the pictures loaded from now on, for as long as its owner keeps it.
    static Ref<PictureAtlas> begin();

    /// Empty unless a picture of that name was added.
    Picture find(std::string_view name) const;
    /// A copy of `image` on a page, found by that name from now on. Empty for an empty image or one larger than a page.
    Picture add(std::string_view name, const Image& image);
    /// The page keeps the pixels, but the name is no longer found.
    void forget(std::string_view name);

    size_t pageCount() const { return m_pages.size(); }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;  ///< from the left
    };
    struct Page {
        Ref<Texture> texture;
        std::vector<Shelf> shelves;
        int bottom = 0;  ///< below the last shelf
    };

    /// The top left corner of a free area of that size on the page, taken.
    static std::optional<std::pair<int, int>> take(Page& page, int width, int height);

    std::vector<Page> m_pages;
    std::map<std::string, Picture, std::less<>> m_pictures;
};

/// `image` with its edge pixels repeated `border` pixels outwards.
Image withBorder(const Image& image, int border);

}  // namespace engine
