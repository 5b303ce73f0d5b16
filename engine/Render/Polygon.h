#pragma once

#include "Scene/Node.h"

#include <vector>

namespace engine {

/// A filled shape, convex or not. No pixel is drawn twice, so it may be translucent.
class Polygon : public Node {
public:
    explicit Polygon(Color4 fill) : m_fill(fill) {}

    /// The corners in the node's space, going round either way. Edges must not cross.
    void setPoints(std::vector<Vec2> points);
    void setFill(Color4 fill) { m_fill = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color4 m_fill;
    std::vector<Vec2> m_triangles;
};

}  // namespace engine
