/*
 * Sends keys to the running layers and typed text to the one focused receiver, whose owner is held
 * by a Ref during each text call so that the receiver survives it.
 */
#include "Input/Keyboard.h"

#include "Scene/Layer.h"

namespace engine {

void Keyboard::add(Layer& layer) {
    m_layers.emplace_back(&layer);
}

void Keyboard::remove(Layer& layer) {
    std::erase_if(m_layers, [&](const Layer* other) { return !other || other == &layer; });
}

void Keyboard::press(Key key) {
    if (key == Key::Back && focused()) {
        blur();
        return;
    }
    // Walks a copy, since onKey() may add or remove layers; a layer destroyed meanwhile reads
    // null.
    for (Layer* layer : std::vector(m_layers)) {
        if (layer && layer->isRunning()) layer->onKey(key);
    }
}

void Keyboard::focus(Object* owner, TextReceiver* receiver) {
    // Focusing the same receiver again must not send it onFocusLost().
    if (receiver == focused()) return;
    blur();
    m_owner = owner;
    m_receiver = receiver;
}

void Keyboard::blur() {
    // The focus is cleared first, so focused() is already null inside onFocusLost() and a nested
    // blur() does nothing.
    const Ref<Object> owner = std::exchange(m_owner, nullptr).get();
    if (owner) m_receiver->onFocusLost();
}

void Keyboard::insertText(std::string_view text) {
    if (const Ref<Object> owner = m_owner.get()) m_receiver->insertText(text);
}

void Keyboard::deleteBackward() {
    if (const Ref<Object> owner = m_owner.get()) m_receiver->deleteBackward();
}

void Keyboard::setComposition(std::string_view text) {
    if (const Ref<Object> owner = m_owner.get()) m_receiver->setComposition(text);
}

}  // namespace engine
