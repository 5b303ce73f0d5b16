/*
 * Limits the size to whole pixels, from 1 to kMaxSide, and paints the kept nodes in order with a
 * default draw state, skipping null ones.
 */
#include "Render/RenderTexture.h"

namespace engine {

namespace {

float wholePixels(float length) {
    return std::clamp(std::floor(length), 1.0F, static_cast<float>(Image::kMaxSide));
}

}  // namespace

RenderTexture::RenderTexture(Size size, std::vector<Ref<Node>> nodes)
    : Texture(Size{wholePixels(size.width), wholePixels(size.height)}), m_nodes(std::move(nodes)) {}

void RenderTexture::paint(Renderer& renderer) {
    for (Node* node : m_nodes) {
        if (node) node->visit(renderer, DrawState{});
    }
}

}  // namespace engine
