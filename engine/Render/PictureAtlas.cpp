/*
 * Packs pictures into shared pages by laying them on shelves: rows of fixed height that fill from
 * left to right and are stacked down the page. add() asks each page's take() for a corner, opens a
 * new page when none has room, writes the picture with its border and notes its place by name;
 * find() builds a Picture from that note. Space on a page is never given back singly, only with
 * the whole page in dropUnusedPages().
 */
#include "Render/PictureAtlas.h"

#include "Render/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

/// How much taller than a picture a shelf may be and still be chosen while a new shelf fits.
bool fitsSnugly(int shelfHeight, int height) {
    // For a picture 30 high this accepts shelves from 30 to 44, since 30 / 3 + 4 is 14. The fixed
    // 4 leaves small pictures some slack too.
    return shelfHeight >= height && shelfHeight <= height + height / 3 + 4;
}

}  // namespace

Image withBorder(const Image& image, int border) {
    Image framed(image.width() + 2 * border, image.height() + 2 * border);
    if (image.empty()) return framed;
    for (int y = 0; y < framed.height(); ++y) {
        // Rows above and below the picture repeat its first and last row; with a border of 2, rows
        // 0, 1 and 2 all copy row 0. The corners thus get the corner pixels.
        const Color4* from = image.row(std::clamp(y - border, 0, image.height() - 1));
        Color4* to = framed.row(y);
        std::fill_n(to, border, from[0]);
        std::copy_n(from, image.width(), to + border);
        std::fill_n(to + border + image.width(), border, from[image.width() - 1]);
    }
    return framed;
}

Ref<PictureAtlas::Gathering> PictureAtlas::begin(std::string_view name) {
    TextureCache& cache = TextureCache::instance();
    Ref<Gathering> gathering = makeRef<Gathering>(cache.atlas(name));
    // Comes after the gathering is made, which holds a reference to the atlas.
    cache.gatherInto(gathering);
    return gathering;
}

Picture PictureAtlas::find(std::string_view name) const {
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) return {};
    Picture picture(found->second.page, found->second.rect);
    picture.clear = found->second.clear;
    return picture;
}

Picture PictureAtlas::add(std::string_view name, const Image& image) {
    const int width = image.width() + 2 * kBorder;
    const int height = image.height() + 2 * kBorder;
    if (image.empty() || image.width() > kLargestSide || image.height() > kLargestSide) return {};

    std::optional<std::pair<int, int>> corner;
    Page* page = nullptr;
    for (Page& candidate : m_pages) {
        corner = take(candidate, width, height);
        if (corner) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        // An empty page takes any picture that passed the size test: at most 1024 + 2 * 2 = 1028
        // on a side against 2048. So `corner` is set from here on.
        m_pages.push_back({Texture::blank(kPageSide, kPageSide), {}, 0});
        page = &m_pages.back();
        corner = take(*page, width, height);
    }
    const auto [x, y] = *corner;
    page->texture->write(x, y, withBorder(image, kBorder));
    // The rectangle leaves out the border: a picture placed at corner (0, 0) has its own pixels
    // from (2, 2).
    const Placed placed{page->texture,
                        Rect(static_cast<float>(x + kBorder), static_cast<float>(y + kBorder),
                             static_cast<float>(image.width()), static_cast<float>(image.height())),
                        image.isClear(0, 0, image.width(), image.height())};
    // Adding a name again redirects it to the new copy; pictures handed out earlier still show the
    // old pixels.
    m_pictures.insert_or_assign(std::string(name), placed);
    return find(name);
}

void PictureAtlas::dropUnusedPages() {
    std::erase_if(m_pages, [&](Page& page) {
        // Let go, and take back what somebody else kept alive.
        const Weak<Texture> watched = page.texture;
        // Kept only for comparing with the entries' pages below; it may point at a destroyed
        // texture by then and must not be followed.
        Texture* const texture = page.texture;
        page.texture = nullptr;
        page.texture = watched.get();
        if (page.texture) return false;
        // These entries hold plain pointers to the page, so find() would follow a dangling one if
        // they stayed.
        std::erase_if(m_pictures, [&](const auto& entry) { return entry.second.page == texture; });
        return true;
    });
}

void PictureAtlas::forget(std::string_view name) {
    if (const auto found = m_pictures.find(name); found != m_pictures.end()) m_pictures.erase(found);
}

std::optional<std::pair<int, int>> PictureAtlas::take(Page& page, int width, int height) {
    // A shelf never grows once made, so it takes only pictures no higher than itself.
    const auto room = [&](const Shelf& shelf) { return shelf.used + width <= kPageSide && shelf.height >= height; };
    const auto place = [&](Shelf& shelf) {
        const std::pair corner(shelf.used, shelf.top);
        shelf.used += width;
        return corner;
    };
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        // Of the snug shelves the lowest wins, which wastes the least height.
        if (room(shelf) && fitsSnugly(shelf.height, height) && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) return place(*best);
    // Opening a shelf comes before using a far too high one, so a picture 30 high does not settle
    // on a shelf of 100 while the page has height left.
    if (page.bottom + height <= kPageSide) {
        page.shelves.push_back({page.bottom, height, 0});
        page.bottom += height;
        return place(page.shelves.back());
    }
    // The page is nearly full: any shelf with room will do.
    for (Shelf& shelf : page.shelves) {
        if (room(shelf) && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best ? std::optional(place(*best)) : std::nullopt;
}

}  // namespace engine
