/*
 * Keeps the layer's entries in the stage's touch router and keyboard in step with its two switches
 * and its running state, through listen(), which acts only when the wanted state differs from the
 * recorded one.
 */
#include "Scene/Layer.h"

#include "Input/TouchRouter.h"
#include "Scene/Stage.h"

namespace engine {

Layer::Layer() {
    setPlacement(Placement::ByCorner);
    setAnchor(kAnchorCenter);
    Node::setContentSize(Stage::instance().getDesignSize());
}

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    listen(isRunning());
}

void Layer::setKeysEnabled(bool enabled) {
    m_keysEnabled = enabled;
    listen(isRunning());
}

void Layer::onEnter() {
    // Passes true because Node::onEnter() has yet to set m_running. Going first also registers
    // this layer before any layers inside it.
    listen(true);
    Node::onEnter();
}

void Layer::onExit() {
    listen(false);
    Node::onExit();
}

void Layer::listen(bool running) {
    Stage& stage = Stage::instance();
    if (const bool wanted = running && m_keysEnabled; std::exchange(m_onKeyboard, wanted) != wanted) {
        wanted ? stage.keyboard().add(*this) : stage.keyboard().remove(*this);
    }
    if (const bool wanted = running && m_touchEnabled; std::exchange(m_inRouter, wanted) != wanted) {
        wanted ? stage.touches().add(*this) : stage.touches().remove(*this);
    }
}

}  // namespace engine
