#pragma once

#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

/// An RGBA texture that shows nodes drawn in order over transparency, one pixel to the unit.
///
/// It keeps the nodes and draws them when it is first shown and again after a lost context, so it can be made at any
/// time, with drawing off too; leave the nodes as they are afterwards. Its bottom row comes first: show it flipped in
/// y.
class RenderTexture : public Texture {
public:
    RenderTexture(Size size, std::vector<Ref<Node>> nodes);

private:
    void paint(Renderer& renderer) override;

    std::vector<Ref<Node>> m_nodes;
};

}  // namespace engine
