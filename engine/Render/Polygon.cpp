/*
 * Cuts a simple outline into triangles by ear clipping: it takes off one corner at a time whose
 * triangle holds no other point of the outline. This is done once in setPoints(), and draw() just
 * sends the stored triples.
 */
#include "Render/Polygon.h"

#include "Render/Renderer.h"

namespace engine {

namespace {

/// Positive when a, b, c turn anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner b of an anticlockwise outline can be cut off along a-c.
bool isEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& outline) {
    const float area = turn(a, b, c);
    // A corner on a straight line goes at once; its triangle has no area.
    if (area <= 0) return area == 0;
    return std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

}  // namespace

void Polygon::setPoints(std::vector<Vec2> points) {
    float area = 0;
    // Sums twice the signed area: a 2 by 2 square gives 4 + 4 = 8 anticlockwise and -8 clockwise.
    // isEar() needs the anticlockwise order.
    for (size_t i = 2; i < points.size(); ++i) area += turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::reverse(points.begin(), points.end());

    m_triangles.clear();
    for (size_t corner = 0; points.size() >= 3 && corner < points.size();) {
        const Vec2 before = points[(corner + points.size() - 1) % points.size()];
        const Vec2 after = points[(corner + 1) % points.size()];
        if (!isEar(before, points[corner], after, points)) {
            ++corner;
            continue;
        }
        m_triangles.insert(m_triangles.end(), {before, points[corner], after});
        points.erase(points.begin() + static_cast<ptrdiff_t>(corner));
        // Cutting a corner can turn its neighbours into ears, so the search starts over. It ends
        // below three points, or after a full round without an ear.
        corner = 0;
    }
}

void Polygon::draw(Renderer& renderer, const DrawState& state) {
    for (size_t i = 0; i < m_triangles.size(); i += 3) {
        renderer.fillTriangle(state, m_triangles[i], m_triangles[i + 1], m_triangles[i + 2], m_fill);
    }
}

}  // namespace engine
