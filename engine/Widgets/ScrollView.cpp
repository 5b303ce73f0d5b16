/*
 * Joins a clipping view to an inner panel that holds the children. Drags and frame updates go to
 * the scroller, which moves the inner panel and reports back through onScrolled().
 */
#include "Widgets/ScrollView.h"

namespace engine {

// The scroller is built from the inner panel, so m_inner must stay declared before it.
ScrollView::ScrollView(Size size)
    : Panel(size), m_inner(makeRef<Panel>(size)), m_scroller(*this, *m_inner, [this] { onScrolled(); }) {
    setPlacement(Placement::ByAnchor);  // the offset counts from the view's corner, whatever its anchor
    addChild(m_inner.get());
    setTouchEnabled(true);
    setClipping(true);
}

void ScrollView::setSize(Size size) {
    // Keeps the top edge in place: growing from 300 to 400 moves the panel up by 100. This needs
    // the old height, so it comes before the resize.
    m_inner->setPosition(getOffset() + Vec2{0, size.height - getSize().height});
    Panel::setSize(size);
    setInnerSize(getInnerSize());
}

void ScrollView::setInnerSize(Size size) {
    m_scroller.resizeContent({std::max(size.width, getSize().width), std::max(size.height, getSize().height)});
    onScrolled();
}

void ScrollView::onEnter() {
    scheduleUpdate();
    Panel::onEnter();
}

void ScrollView::onScrolled() const {
    if (const auto listener = m_scrollListener) listener();
}

Widget* ScrollView::cloneSelf() const {
    return copyScrollingTo(make<ScrollView>(getSize()));
}

// The offset and the listener are not copied.
ScrollView* ScrollView::copyScrollingTo(ScrollView* copy) const {
    copyLookTo(copy);
    copy->setDirection(m_scroller.direction);
    copy->setBounces(m_scroller.bounces);
    copy->setInertia(m_scroller.glides);
    copy->setInnerSize(getInnerSize());
    return copy;
}

}  // namespace engine
