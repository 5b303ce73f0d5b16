/*
 * Stores the colour as the node's own tint and opacity; draw() fills with white, which fillRect()
 * multiplies by the state's tint.
 */
#include "Render/ColorLayer.h"

#include "Render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color4 color, Size size) : ColorLayer(color) {
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, Rect({}, getContentSize()), kWhite);
}

}  // namespace engine
