/*
 * Keeps the child lists, size, touch state and drawing that widgets share. Widgets and plain nodes
 * sit in one child list, and asChildWidget() tells them apart for searching, cloning and hit
 * tests. A TouchGroup finds its target with hitTest() and reports each phase through notify(),
 * which records the touch for the listener and for ownDrawState() to scale by.
 */
#include "Widgets/Widget.h"

#include <ranges>

namespace engine {

Widget::Widget(Vec2 anchor) {
    setPlacement(Placement::OriginAtAnchor);
    setAnchor(anchor);
}

// cloneSelf() supplies the class's own part and this adds the shared part. Plain nodes among the
// children are not copied, nor is a touch in progress.
Widget* Widget::clone() const {
    Widget* copy = cloneSelf();
    copy->m_name = m_name;
    copy->m_listener = m_listener;
    copy->m_pressedScale = m_pressedScale;
    copy->m_enabled = m_enabled;
    copy->m_touchEnabled = m_touchEnabled;
    copy->m_bright = m_bright;
    copy->m_sizeFixed = m_sizeFixed;
    copy->m_naturalSize = m_naturalSize;
    // Goes round setSize(), which would mark the copy as fixed and stop it following its picture
    // or text.
    copy->Node::setContentSize(getSize());
    copy->setTag(getTag());
    copy->setZOrder(getZOrder());
    copy->setPosition(getPosition());
    copy->setAnchor(getAnchor());
    copy->setScaleX(getScaleX());
    copy->setScaleY(getScaleY());
    copy->setRotation(getRotation());
    copy->setVisible(isVisible());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setGrey(isGrey());
    for (const Widget* child : getChildWidgets()) copy->addChild(child->clone());
    return copy;
}

void Widget::setSize(Size size) {
    m_sizeFixed = true;
    Node::setContentSize(size);
}

void Widget::setNaturalSize(Size size) {
    m_naturalSize = size;
    if (!m_sizeFixed) Node::setContentSize(size);
}

Widget* Widget::asChildWidget(Node* child) {
    auto* widget = dynamic_cast<Widget*>(child);
    return widget && !widget->m_addedAsNode ? widget : nullptr;
}

// This is the live list, so a caller that removes children must loop over a copy.
const std::vector<Ref<Node>>& Widget::heldChildren() const {
    return childHolder() ? childHolder()->getChildren() : getChildren();
}

void Widget::onChildRemoved(Node& child) {
    // The mark belongs to the stay under one parent; left set, it would hide the widget from
    // searches after a later addChild().
    if (auto* widget = dynamic_cast<Widget*>(&child)) widget->m_addedAsNode = false;
}

std::vector<Widget*> Widget::getChildWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : heldChildren()) {
        if (Widget* widget = asChildWidget(child)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::getChildWidget(int tag) const {
    for (Node* child : heldChildren()) {
        if (child->getTag() == tag && asChildWidget(child)) return static_cast<Widget*>(child);
    }
    return nullptr;
}

void Widget::removeChildWidget(int tag) {
    if (Widget* widget = getChildWidget(tag)) widget->removeFromParent();
}

void Widget::removeAllWidgets() {
    // getChildWidgets() builds a new vector, so removal does not disturb the loop.
    for (Widget* widget : getChildWidgets()) widget->removeFromParent();
}

// A tag may occur once among the widgets and again among the nodes; this skips the widgets, as
// getChildWidget() skips the nodes.
Node* Widget::getNodeByTag(int tag) const {
    for (Node* child : heldChildren()) {
        if (child->getTag() == tag && !asChildWidget(child)) return child;
    }
    return nullptr;
}

void Widget::removeNodeByTag(int tag) {
    if (Node* node = getNodeByTag(tag)) node->removeFromParent();
}

void Widget::removeAllNodes() {
    // The copy holds references, so the children outlast their removal until the loop is done.
    for (Node* child : std::vector(heldChildren())) {
        if (!asChildWidget(child)) child->removeFromParent();
    }
}

Widget* Widget::find(const std::function<bool(const Widget&)>& matches) {
    if (matches(*this)) return this;
    for (Node* child : heldChildren()) {
        Widget* widget = asChildWidget(child);
        if (Widget* found = widget ? widget->find(matches) : nullptr) return found;
    }
    return nullptr;
}

Widget* Widget::findByTag(int tag) {
    return find([tag](const Widget& widget) { return widget.getTag() == tag; });
}

Widget* Widget::findByName(std::string_view name) {
    return find([name](const Widget& widget) { return widget.m_name == name; });
}

// Children are asked before the widget itself, the last one first. A widget that takes no touches
// still passes them to its children, even to those outside its box, but one that is not drawn
// hides its whole branch.
Widget* Widget::hitTest(Vec2 worldPoint) {
    if (!isDrawn()) return nullptr;
    for (Node* child : getChildren() | std::views::reverse) {
        Widget* widget = asChildWidget(child);
        if (Widget* hit = widget ? widget->hitTest(worldPoint) : nullptr) return hit;
    }
    return m_touchEnabled && containsWorldPoint(worldPoint) ? this : nullptr;
}

void Widget::notify(TouchPhase phase, const Touch& touch, bool pressed) {
    // Stored first, so that the listener reads the current touch and pressed state.
    m_touch = touch;
    m_pressed = pressed;
    // Copied, since the listener may replace itself.
    if (const Listener listener = m_listener) listener(this, phase);
}

DrawState Widget::ownDrawState(const DrawState& parent) const {
    DrawState state = drawStateUnder(parent);
    state.grey = state.grey || !m_bright;
    if (m_pressed) {
        // The shift keeps the centre in place: at scale 0.9 a centre at x 50 is shifted by 5, and
        // 50 * 0.9 + 5 is 50 again. Only drawing changes; containsWorldPoint() still tests the
        // full box.
        const Vec2 shift = getLocalBox().center() * (1 - m_pressedScale);
        state.transform = state.transform * Affine{m_pressedScale, 0, 0, m_pressedScale, shift.x, shift.y};
    }
    return state;
}

void Widget::visit(Renderer& renderer, const DrawState& parent) {
    if (isDrawn()) drawWithChildren(renderer, ownDrawState(parent));
}

}  // namespace engine
