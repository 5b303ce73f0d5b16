#pragma once

#include "Core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first, with the colour multiplied by the alpha. Usable on any thread.
class Image {
public:
    /// The longest side that every GL ES 2 device we care about takes.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Nothing when the bytes are not a PNG or JPEG picture, or a side is longer than kMaxSide.
    static std::optional<Image> decode(std::string_view bytes);
    /// Meant for opaque pictures such as screenshots: the pixels are written as they are.
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }

    /// y counts down from the top.
    Color4 at(int x, int y) const { return row(y)[x]; }
    Color4* row(int y) { return &m_pixels[static_cast<size_t>(y) * m_width]; }
    const Color4* row(int y) const { return &m_pixels[static_cast<size_t>(y) * m_width]; }

    void flipRows();
    /// Whether every pixel of the box, which is clipped to the image, is zero in all four channels. False when the
    /// image is empty.
    bool isClear(int x, int y, int width, int height) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

constexpr Color4 premultiplied(Color4 color) {
    return color.a == 255 ? color : color * Color4(color.a, color.a, color.a, 255);
}

}  // namespace engine
