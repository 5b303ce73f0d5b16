/*
 * Draws a filling whose width follows the percentage, over an optional groove.
 */
#include "Widgets/ProgressBar.h"

#include "Render/Renderer.h"

namespace engine {
namespace {
constexpr float kTrackMargin = 3;
}

void ProgressBar::setPicture(std::string_view name) {
    m_look.filling.load(name);
    setNaturalSize(m_look.filling.size());
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    Rect box = getLocalBox();
    if (m_look.track) {
        // Half the height serves as the end caps. A picture 20 high gives 10 at the sides and 9
        // above and below, which leaves a strip 2 high to stretch.
        const float cap = m_look.track.size().height / 2;
        m_look.track.draw(renderer, state, box, {Insets{cap, cap - 1, cap, cap - 1}});
        // Low bars get a smaller margin: a height of 12 gives 2, which leaves 8 for the filling.
        const float margin = std::min(kTrackMargin, box.height / 6);
        box = {box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
    }
    Rect filled = box;
    filled.width = box.width * static_cast<float>(m_look.percent) / 100;
    // At 25 percent of a width of 200, the filling starts 150 from the left.
    if (m_look.reversed) filled.x = box.maxX() - filled.width;

    // A nine-slice keeps its rounded end at any length; a plain picture is cut.
    if (m_look.fit.slice) return m_look.filling.draw(renderer, state, filled, m_look.fit);
    m_look.filling.drawWithin(renderer, state, box, filled, m_look.fit);
}

Widget* ProgressBar::cloneSelf() const {
    auto* copy = make<ProgressBar>();
    copy->m_look = m_look;
    return copy;
}

}  // namespace engine
