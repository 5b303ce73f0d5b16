/*
 * Draws a picture node whose content size follows the picture, turning the flip flags into a
 * mirrored target area.
 */
#include "Render/Sprite.h"

#include "Render/Renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) {
    setAnchor(kAnchorCenter);
    setPicture(std::move(picture));
}

Sprite* Sprite::create(std::string_view name) {
    Picture picture = Picture::named(name);
    return picture ? make<Sprite>(std::move(picture)) : nullptr;
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    setContentSize(m_picture.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const auto [width, height] = m_picture.size();
    // A flipped axis starts at the far edge and runs back: at width 100, x is 100 and the width
    // -100, so the same 0 to 100 is covered.
    const Rect area(m_flippedX ? width : 0, m_flippedY ? height : 0, m_flippedX ? -width : width,
                    m_flippedY ? -height : height);
    renderer.drawPicture(state, m_picture, area, m_blend);
}

}  // namespace engine
