#pragma once

#include "Render/Picture.h"

#include <map>

namespace engine {

/// Shared pages that a screen's pictures are copied into as they are loaded by name, so that the screen draws from a
/// few textures in few draw calls. The texture cache keeps an atlas by name, as it keeps whole pictures, until
/// TextureCache::removeUnused() finds none of its pages in use; a picture handed out keeps its page alive.
class PictureAtlas : public Object {
public:
    static constexpr int kPageSide = 2048;
    /// Larger pictures (backdrops, whole scenes) keep a texture of their own. They lie at the back, so they break no
    /// batch, and a screen that drops them by name to save memory frees them.
    static constexpr int kLargestSide = 1024;
    /// Each picture's edge pixels are repeated this far around it, so that filtering near its edges reads what it would
    /// read on a texture of its own.
    static constexpr int kBorder = 2;

    /// While one is held, and no later one, TextureCache::picture() gathers into its atlas.
    class Gathering : public Object {
    public:
        explicit Gathering(PictureAtlas* atlas) : m_atlas(atlas) {}
        PictureAtlas* atlas() const { return m_atlas; }

    private:
        Ref<PictureAtlas> m_atlas;
    };

    /// The cache's atlas of that name, new when it holds none, gathering from now on for as long as the result is held.
    static Ref<Gathering> begin(std::string_view name);

    /// Empty unless a picture of that name was added.
    Picture find(std::string_view name) const;
    /// A copy of `image` on a page, found by that name from now on. Empty for an empty image or one with a side longer
    /// than kLargestSide.
    Picture add(std::string_view name, const Image& image);
    /// The page keeps the pixels, but the name is no longer found.
    void forget(std::string_view name);
    /// Drops the pages that only the atlas holds, and the names of their pictures.
    void dropUnusedPages();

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
    /// A picture's place. Pictures hold no reference of their own, so that a page in use is one that others hold.
    struct Placed {
        Texture* page = nullptr;
        Rect rect;
        bool clear = false;
    };

    /// The top left corner of a free area of that size on the page, taken.
    static std::optional<std::pair<int, int>> take(Page& page, int width, int height);

    std::vector<Page> m_pages;
    std::map<std::string, Placed, std::less<>> m_pictures;
};

/// `image` with its edge pixels repeated `border` pixels outwards.
Image withBorder(const Image& image, int border);

}  // namespace engine
