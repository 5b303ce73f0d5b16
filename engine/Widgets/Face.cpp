/*
 * Loads a picture by name and draws it into a box as a nine-slice, stretched, or in proportion.
 * draw() and drawWithin() share shownArea(), so a cut picture lines up with the whole one.
 */
#include "Widgets/Face.h"

#include "Render/Renderer.h"

namespace engine {

void Face::load(std::string_view name) {
    m_picture = name.empty() ? Picture() : Picture::named(name);
    // The name is stored even if no picture was found, so test the face itself, not its name.
    m_name = name;
}

namespace {

/// Where a picture of that size shows in the box, without a slice.
Rect shownArea(Size picture, const Rect& box, const Fit& fit) {
    // In proportion, 100 by 50 in a box of 80 by 80 shows as 80 by 40, with 20 free above and
    // below.
    const Size shown =
        fit.stretch ? box.size() : picture * std::min(box.width / picture.width, box.height / picture.height);
    return {box.center() - shown.center(), shown};
}

}  // namespace

void Face::draw(Renderer& renderer, DrawState state, const Rect& box, const Fit& fit, bool mirrored) const {
    if (!m_picture || box.width <= 0 || box.height <= 0) return;
    // Mirrors about the box's centre: in a box from 10 to 110, x = 10 lands on 2 * 60 - 10 = 110.
    if (mirrored) state.transform = state.transform * Affine{-1, 0, 0, 1, 2 * box.center().x, 0};
    if (fit.slice) return drawNineSlice(renderer, state, m_picture, *fit.slice, box);
    renderer.drawPicture(state, m_picture, shownArea(size(), box, fit));
}

void Face::drawWithin(Renderer& renderer, const DrawState& state, const Rect& box, const Rect& within,
                      const Fit& fit) const {
    if (!m_picture || box.width <= 0 || box.height <= 0) return;
    const Rect shown = shownArea(size(), box, fit);
    const float left = std::max(shown.x, within.x);
    const float right = std::min(shown.maxX(), within.maxX());
    const float bottom = std::max(shown.y, within.y);
    const float top = std::min(shown.maxY(), within.maxY());
    if (right <= left || top <= bottom) return;
    // Picture rows run downwards from the top of the shown area.
    const float across = size().width / shown.width;
    // Picture pixels per unit shown: a picture 50 high shown 40 high gives 1.25, so a cut of 8
    // takes 10 rows.
    const float down = size().height / shown.height;
    const Rect part((left - shown.x) * across, (shown.maxY() - top) * down, (right - left) * across,
                    (top - bottom) * down);
    renderer.drawPicture(state, m_picture.part(part), {left, bottom, right - left, top - bottom});
}

}  // namespace engine
