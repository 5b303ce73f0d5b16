/*
 * Plain 8-bit colours, usable in constant expressions. Default ones are opaque white, which leaves
 * the other factor unchanged in a multiplication.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;

    friend constexpr bool operator==(Color3, Color3) = default;
};

/// Not premultiplied.
struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Implicit, so a Color3 can be given where a Color4 is expected, and is then opaque.
    constexpr Color4(Color3 color, uint8_t alpha = 255) : r(color.r), g(color.g), b(color.b), a(alpha) {}

    constexpr Color3 rgb() const { return {r, g, b}; }

    friend constexpr bool operator==(Color4, Color4) = default;
    /// Tints one colour by the other, channel by channel.
    friend constexpr Color4 operator*(Color4 x, Color4 y) {
        // Adding 127 rounds to the nearest: 100 * 150 = 15000 gives 15127 / 255 = 59, where plain
        // division would give 58.
        constexpr auto scale = [](unsigned p, unsigned q) { return static_cast<uint8_t>((p * q + 127) / 255); };
        return {scale(x.r, y.r), scale(x.g, y.g), scale(x.b, y.b), scale(x.a, y.a)};
    }
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

}  // namespace engine
