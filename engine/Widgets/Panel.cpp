/*
 * Draws a colour, then a picture, then the children, and can confine the children and touches to
 * its box. What a copy must take over lies in one struct, so that copying the look is a single
 * assignment.
 */
#include "Widgets/Panel.h"

#include "Render/Renderer.h"

namespace engine {

Panel::Panel(Size size) : Widget({0, 0}) {
    Widget::setSize(size);
}

void Panel::setBackgroundPicture(std::string_view name, Fit fit) {
    m_look.face.load(name);
    m_look.fit = fit;
    setNaturalSize(m_look.face.size());
}

Widget* Panel::hitTest(Vec2 worldPoint) {
    // Without clipping, a child that sticks out of the panel can still be hit.
    return m_look.clips && !containsWorldPoint(worldPoint) ? nullptr : Widget::hitTest(worldPoint);
}

void Panel::visit(Renderer& renderer, const DrawState& parent) {
    if (!isDrawn()) return;
    const DrawState state = ownDrawState(parent);
    // The background lies behind every child, those of a negative z-order too.
    if (m_look.color.a > 0) renderer.fillRect(state, getLocalBox(), m_look.color);
    m_look.face.draw(renderer, state, getLocalBox(), m_look.fit);
    // Lives until the end of the function, so that the clip covers the drawing of the children.
    std::optional<ClipScope> clip;
    if (m_look.clips) clip.emplace(renderer, state.transform, getLocalBox());
    drawWithChildren(renderer, state);
}

Widget* Panel::cloneSelf() const {
    return copyLookTo(make<Panel>());
}

Panel* Panel::copyLookTo(Panel* copy) const {
    copy->m_look = m_look;
    return copy;
}

}  // namespace engine
