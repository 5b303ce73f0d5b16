/*
 * Builds, inverts and measures the affine transforms declared in the header, whose columns (a, b)
 * and (c, d) are the images of the x and y axes.
 */
#include "Core/Geometry.h"

#include <numbers>

namespace engine {

Affine Affine::place(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    // Negated because a positive angle turns counter-clockwise when y points up: 90 degrees must
    // take (1, 0) to (0, -1).
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::bounds(const Rect& rect) const {
    // A turn can make any corner the extreme one, so all four are mapped.
    Vec2 low = apply(rect.origin());
    Vec2 high = low;
    for (const Vec2 corner : {Vec2{rect.maxX(), rect.y}, Vec2{rect.x, rect.maxY()}, Vec2{rect.maxX(), rect.maxY()}}) {
        const Vec2 p = apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9F;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    // Scale 2 with tx = 10 has determinant 4 and gives a = 0.5, tx = -5, so 10 maps back to 0.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
