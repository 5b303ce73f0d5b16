/*
 * Routes one finger to the widget it landed on and decides when the touch becomes a scroll. A
 * touch first stops the views around the widget, and once it has moved far enough beginDrag()
 * looks upwards for a view that accepts the direction. From then on moves go to that view, and the
 * touch ends as Cancelled instead of a tap. The touched widget and the dragged view are held
 * weakly, so each step takes a strong reference before calling out.
 */
#include "Widgets/TouchGroup.h"

#include "Scene/Stage.h"
#include "Widgets/Scroller.h"

#include <ranges>

namespace engine {

TouchGroup::TouchGroup() {
    Layer::setTouchEnabled(true);
}

Widget* TouchGroup::findByName(std::string_view name) const {
    for (Node* child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (Widget* found = widget ? widget->findByName(name) : nullptr) return found;
    }
    return nullptr;
}

Widget* TouchGroup::hitTest(Vec2 worldPoint) const {
    for (Node* child : getChildren() | std::views::reverse) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (Widget* hit = widget ? widget->hitTest(worldPoint) : nullptr) return hit;
    }
    return nullptr;
}

bool TouchGroup::onTouchBegan(const Touch& touch) {
    const Ref<Widget> widget = hitTest(touch.location);
    if (!widget) return false;
    if (m_touchId) return true;  // a second finger does nothing, but must not reach what lies below
    m_touchId = touch.id;
    m_touched = widget;
    // The climb goes on past this group, so a table that holds the group as a row is stopped too.
    for (Node* node = widget; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<Draggable*>(node)) view->stopGliding();
    }
    widget->notify(TouchPhase::Began, touch, true);
    return true;
}

void TouchGroup::onTouchMoved(const Touch& touch) {
    if (m_touchId != touch.id) return;
    if (!m_dragged && (touch.location - touch.start).length() > kDragDistance) beginDrag(touch);
    const Ref<Node> dragged = m_dragged.get();
    if (dragged) dynamic_cast<Draggable&>(*dragged).dragTo(touch);
    if (const Ref<Widget> widget = m_touched.get(); widget && widget->isRunning())
        widget->notify(TouchPhase::Moved, touch, !dragged && widget->containsWorldPoint(touch.location));
}

// The nearest view that accepts the whole movement since the start wins. If none does, m_dragged
// stays null and the next move tries again, so a sideways start can still turn into a vertical
// scroll.
void TouchGroup::beginDrag(const Touch& touch) {
    const Ref<Widget> widget = m_touched.get();
    for (Node* node = widget; node; node = node->getParent()) {
        auto* view = dynamic_cast<Draggable*>(node);
        if (!view || !view->acceptsDrag(touch.location - touch.start)) continue;
        // A table takes the touch over, since this group may be a row that it recycles during the drag.
        if (const Ref<Layer> table = dynamic_cast<Layer*>(node)) {
            Stage::instance().touches().moveClaims(*this, *table);
            return view->dragTo(touch);
        }
        m_dragged = node;
        // A widget that scrolls itself keeps its own touch, so nothing is cancelled.
        if (node == widget) return;
        // From here on a scrolling widget hears the touch in place of its child.
        m_touched = dynamic_cast<Widget*>(node);
        return widget->notify(TouchPhase::Cancelled, touch, false);
    }
}

void TouchGroup::finish(const Touch& touch, TouchPhase phase) {
    if (m_touchId != touch.id) return;
    // All touch state is cleared before the listener runs, so what it does cannot meet a
    // half-finished touch.
    m_touchId.reset();
    const Ref<Widget> widget = std::exchange(m_touched, nullptr).get();
    const Ref<Node> dragged = std::exchange(m_dragged, nullptr).get();
    if (dragged) dynamic_cast<Draggable&>(*dragged).endDrag();
    if (!widget) return;
    const bool tapped = !dragged && widget->isRunning() && widget->containsWorldPoint(touch.location);
    // Lifting the finger outside the widget, or after a drag, gives Cancelled even when the phase
    // is Ended.
    widget->notify(tapped ? phase : TouchPhase::Cancelled, touch, false);
}

}  // namespace engine
