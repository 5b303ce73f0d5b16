#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or an offset. The y axis points up.
struct Vec2 {
    float x = 0, y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point at those fractions of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& o) const {
        return x <= o.maxX() && o.x <= maxX() && y <= o.maxY() && o.y <= maxY();
    }
    /// Has no area when the two do not overlap.
    constexpr Rect intersection(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float bottom = std::max(y, o.y);
        return {left, bottom, std::max(0.0F, std::min(maxX(), o.maxX()) - left),
                std::max(0.0F, std::min(maxY(), o.maxY()) - bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales about the origin, turns clockwise by `degrees`, then moves to `position`.
    static Affine place(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse: the result then maps everything far outside any node.
    Affine inverse() const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 offset = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
};

inline constexpr Vec2 kAnchorCenter{0.5F, 0.5F};

}  // namespace engine
