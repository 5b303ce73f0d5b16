/*
 * Turns touches into calls of the menu items' callbacks. A touch is accepted only if it begins on
 * a visible, enabled item while the menu is waiting. Each move looks up the item again, so the
 * finger may slide to another one or off them all before it lifts.
 */
#include "Widgets/Menu.h"

#include <ranges>

namespace engine {

MenuItem::MenuItem(Size size, Callback callback) : m_callback(std::move(callback)) {
    setAnchor(kAnchorCenter);
    Node::setContentSize(size);
}

MenuItem::MenuItem(Node* face, Callback callback)
    : MenuItem(face ? face->getBoundingBox().size() : Size{}, std::move(callback)) {
    // Brings the face's lower-left corner to the item's origin: a box starting at (-20, -10) moves
    // by (20, 10).
    if (addChild(face)) face->setPosition(face->getPosition() - face->getBoundingBox().origin());
}

void MenuItem::activate() {
    if (m_enabled && m_callback) m_callback(this);
}

Menu::Menu() {
    Layer::setTouchEnabled(true);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Goes backwards so that the later child wins where items overlap.
    for (Node* child : getChildren() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->getLocalBox().contains(item->toLocal(worldPoint)))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (m_state != State::Waiting) return false;
    m_selected = itemAt(touch.location);
    if (m_selected) m_state = State::Tracking;
    return m_state == State::Tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    m_selected = itemAt(touch.location);
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    m_state = State::Waiting;
    // The state and selection are cleared first and the item is held by a Ref, because the
    // callback may remove the item or the menu.
    if (const Ref<MenuItem> item = std::exchange(m_selected, nullptr).get()) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    m_state = State::Waiting;
    m_selected = nullptr;
}

}  // namespace engine
