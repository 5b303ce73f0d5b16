/*
 * Turns PNG or JPEG bytes into premultiplied RGBA pixels, and writes pixels out as PNG, with
 * SDL_image handling the formats. decode() passes through two SDL surfaces, the picture's own
 * format and then RGBA32, and copies the result into a vector, so no surface outlives the call.
 * flipRows() and isClear() work on that vector alone.
 */
#include "Render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

namespace engine {

namespace {

static_assert(sizeof(Color4) == 4, "rows are handed to SDL and GL as RGBA bytes");

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void startDecoders() {
    // Images may be decoded on several threads at once, so call_once lets one thread start
    // SDL_image while the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// Only these two decoders ever see downloaded bytes.
SDL_Surface* decodeSurface(std::string_view bytes) {
    // SDL takes the length as an int, so a longer buffer would be cut or turn negative in the cast
    // below.
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* surface = nullptr;
    if (IMG_isPNG(stream)) {
        surface = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        surface = IMG_LoadJPG_RW(stream);
    }
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    startDecoders();
    const Surface decoded(decodeSurface(bytes), SDL_FreeSurface);
    if (!decoded || decoded->w < 1 || decoded->h < 1 || std::max(decoded->w, decoded->h) > kMaxSide) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};

    // Four-byte pixels leave no padding between rows.
    const auto* pixels = static_cast<const Color4*>(rgba->pixels);
    Image image;
    image.m_width = rgba->w;
    image.m_height = rgba->h;
    image.m_pixels.assign(pixels, pixels + static_cast<size_t>(rgba->w) * rgba->h);
    for (Color4& pixel : image.m_pixels) {
        // Opaque pixels would come out unchanged, so they are skipped.
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    startDecoders();
    // SDL wants a writable pointer and borrows the pixels without copying them, so the surface
    // must not outlive this image.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(row(0)), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::flipRows() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(row(y), row(y) + m_width, row(m_height - 1 - y));
}

bool Image::isClear(int x, int y, int width, int height) const {
    if (empty()) return false;
    const int left = std::clamp(x, 0, m_width);
    // Clamping to `left` keeps the range from running backwards: with a width of 10, a box at -2
    // and 5 wide covers columns 0 to 2, and one starting at 12 covers none and counts as clear.
    const int right = std::clamp(x + width, left, m_width);
    const int bottom = std::clamp(y + height, 0, m_height);
    for (int line = std::clamp(y, 0, m_height); line < bottom; ++line) {
        const Color4* pixels = row(line);
        if (!std::all_of(pixels + left, pixels + right, [](Color4 pixel) { return pixel == Color4{0, 0, 0, 0}; })) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
