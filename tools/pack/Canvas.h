#pragma once

#include "tools/pack/Source.h"

#include <cairo.h>
#include <memory>

namespace pack {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture being painted, transparent at first; y runs down.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const;
    int height() const;
    cairo_t* pen() const { return m_pen.get(); }

    /// Throws std::invalid_argument for a malformed document.
    void drawSvg(const std::string& document);
    std::string encodePng() const;
    /// PNG or JPEG, by the extension.
    void save(const fs::path& file) const;

private:
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }
    void saveJpeg(const fs::path& file) const;

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_pen;
};

struct Atlas {
    Canvas canvas;
    std::vector<Area> areas;  ///< in the order of the pictures
};

/// Packs pictures into one, with a gap that keeps filtering from mixing neighbours.
Atlas packAtlas(const std::vector<Canvas>& pictures);

}  // namespace pack
