#include "View/Framework/ScreenSlot.h"

#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"

GameUILayer* ScreenSlotBase::Layer() const {
    return m_layer && !m_layer->isDiscarded() ? m_layer.get() : nullptr;
}

void ScreenSlotBase::SetLayer(GameUILayer* layer) {
    m_layer = layer;
    m_hidden = nullptr;
}

void ScreenSlotBase::CloseStyled() {
    if (GameUILayer* layer = Layer()) layer->CloseWithStyle(true);
    if (m_layer && m_layer->IsClosing()) SetLayer(nullptr);
}

void ScreenSlotBase::ClosePlain() {
    if (GameUILayer* layer = Layer()) layer->removeFromParent();
    m_hidden = nullptr;
}

void ScreenSlotBase::Hide() {
    m_hidden = Layer();
    if (m_hidden) m_hidden->detach();
}

bool ScreenSlotBase::Show() {
    const Ref<GameUILayer> hidden = std::exchange(m_hidden, nullptr);
    if (!hidden || hidden->isDiscarded() || hidden->getParent()) return false;
    GuiMgr::singleton()->addChild(hidden.get());
    return true;
}
