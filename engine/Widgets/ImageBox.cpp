/*
 * Shows one Face in the widget's box; loading a picture also sets the natural size, while fit and
 * mirroring take effect at the next draw.
 */
#include "Widgets/ImageBox.h"

namespace engine {

void ImageBox::setPicture(std::string_view name) {
    m_face.load(name);
    setNaturalSize(m_face.size());
}

void ImageBox::draw(Renderer& renderer, const DrawState& state) {
    m_face.draw(renderer, state, getLocalBox(), m_fit, m_flipped);
}

Widget* ImageBox::cloneSelf() const {
    auto* copy = make<ImageBox>();
    copy->m_face = m_face;
    copy->m_fit = m_fit;
    copy->m_flipped = m_flipped;
    return copy;
}

}  // namespace engine
