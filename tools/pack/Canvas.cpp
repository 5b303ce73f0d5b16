/*
 * Wraps a cairo image surface that SVG documents are painted on and that is then saved as PNG or
 * JPEG. The pen owns the surface, and size, pixels and output are all reached through it. Failures
 * of the libraries come out as C++ exceptions. Packing lays finished canvases out on shelves and
 * paints them into one larger canvas, which is bound by the same size limit as any other.
 */
#include "tools/pack/Canvas.h"

#include <algorithm>
#include <librsvg/rsvg.h>
#include <numeric>

namespace pack {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kAtlasGap = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

[[noreturn]] void throwError(GError* error) {
    // The text is copied before the error that owns it is freed. A null error is allowed and gives
    // the general message.
    std::string message = error ? error->message : "the picture library failed";
    g_clear_error(&error);
    while (message.ends_with('\n')) message.pop_back();
    throw std::invalid_argument(message);
}

cairo_t* createPen(int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        throw std::invalid_argument("a picture's sides must be from 1 to " + std::to_string(kLargestSide) + " pixels");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* pen = cairo_create(surface);
    // The pen keeps its own reference to the surface, so dropping this one leaves the pen as the
    // sole owner, and cairo_destroy later frees both.
    cairo_surface_destroy(surface);
    return pen;
}

}  // namespace

Canvas::Canvas(int width, int height) : m_pen(createPen(width, height), cairo_destroy) {}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface());
}

void Canvas::drawSvg(const std::string& document) {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    // The document is scaled to fit the whole canvas, whatever size it states for itself.
    const RsvgRectangle viewport = {0, 0, static_cast<double>(width()), static_cast<double>(height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen(), &viewport, &error)) throwError(error);
}

std::string Canvas::encodePng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

void Canvas::save(const fs::path& file) const {
    // Only the exact extension .jpg gives a JPEG; any other name gets PNG data.
    if (file.extension() == ".jpg")
        saveJpeg(file);
    else
        writeFile(file, encodePng());
}

void Canvas::saveJpeg(const fs::path& file) const {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface());
    const Owned<GdkPixbuf> picture(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width(), height()), g_object_unref);
    const int columns = width();
    for (int y = 0; y < height(); ++y) {
        // Rows are found by each buffer's own stride, since either may pad its rows. The colours
        // are stored already multiplied by alpha, so dropping the alpha leaves the picture as if
        // it lay on black.
        const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface()) +
                                                             y * cairo_image_surface_get_stride(surface()));
        guchar* to = gdk_pixbuf_get_pixels(picture.get()) + y * gdk_pixbuf_get_rowstride(picture.get());
        for (int x = 0; x < columns; ++x) {
            *to++ = static_cast<guchar>(from[x] >> 16);
            *to++ = static_cast<guchar>(from[x] >> 8);
            *to++ = static_cast<guchar>(from[x]);
        }
    }
    GError* error = nullptr;
    if (!gdk_pixbuf_save(picture.get(), file.c_str(), "jpeg", &error, "quality", "93", nullptr)) throwError(error);
}

// Picks a width in steps of 64 whose square holds the total area, then fills shelves from the top.
// Pictures of 40x30 and 40x20 need 42*32 + 42*22 = 2268 pixels, so the width stays 64. The first
// lands at (2, 2); the second would end at 44 + 40 + 2 = 86, so it starts a new shelf at (2, 34),
// and the canvas becomes 64x56.
Atlas packAtlas(const std::vector<Canvas>& pictures) {
    std::vector<Area> areas;
    long pixels = 0;
    int width = 64;
    for (const Canvas& picture : pictures) {
        areas.push_back({0, 0, picture.width(), picture.height()});
        pixels += (picture.width() + kAtlasGap) * (picture.height() + kAtlasGap);
        width = std::max(width, picture.width() + 2 * kAtlasGap);
    }
    while (static_cast<long>(width) * width < pixels) width += 64;

    // Shelves, tallest pictures first.
    std::vector<size_t> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights fall back to the index, so the same pictures always get the same layout;
    // std::sort alone does not promise that.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return std::pair(-areas[a].height, a) < std::pair(-areas[b].height, b); });
    int x = kAtlasGap, y = kAtlasGap, bottom = kAtlasGap;
    for (const size_t index : order) {
        Area& area = areas[index];
        if (x + area.width + kAtlasGap > width) {
            x = kAtlasGap;
            y = bottom;
        }
        area.x = x;
        area.y = y;
        x += area.width + kAtlasGap;
        bottom = std::max(bottom, y + area.height + kAtlasGap);
    }

    // Throws when the shelves, gaps included, exceed the largest side that createPen accepts.
    Canvas canvas(width, bottom);
    for (size_t index = 0; index < pictures.size(); ++index) {
        cairo_set_source_surface(canvas.pen(), cairo_get_target(pictures[index].pen()), areas[index].x, areas[index].y);
        cairo_paint(canvas.pen());
    }
    return {std::move(canvas), std::move(areas)};
}

}  // namespace pack
