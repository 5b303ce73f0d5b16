#include "Widgets/Face.h"

#include "Render/Renderer.h"

namespace engine {

void Face::load(std::string_view name) {
    m_picture = name.empty() ? Picture() : Picture::named(name);
    m_name = name;
}

void Face::draw(Renderer& renderer, DrawState state, const Rect& box, const Fit& fit, bool mirrored) const {
    if (!m_picture || box.width <= 0 || box.height <= 0) return;
    if (mirrored) state.transform = state.transform * Affine{-1, 0, 0, 1, 2 * box.center().x, 0};
    if (fit.slice) return drawNineSlice(renderer, state, m_picture, *fit.slice, box);
    const Size shown =
        fit.stretch ? box.size() : size() * std::min(box.width / size().width, box.height / size().height);
    renderer.drawPicture(state, m_picture, {box.center() - shown.center(), shown});
}

}  // namespace engine
