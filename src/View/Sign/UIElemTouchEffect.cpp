/*
 * Scales a pressed node relative to its own scale, axis by axis, and restores the saved values
 * when another node is pressed or the effect is cancelled.
 */
#include "View/Sign/UIElemTouchEffect.h"

void UIElemTouchEffect::TakeEffect(Node* node, float factor) {
    if (!node || node == m_node.get()) return;
    // Goes before the saving, as it resets the saved scales.
    CancelEffect();
    m_node = node;
    m_scaleX = node->getScaleX();
    m_scaleY = node->getScaleY();
    node->setScaleX(m_scaleX * factor);
    node->setScaleY(m_scaleY * factor);
}

void UIElemTouchEffect::CancelEffect() {
    if (Node* node = m_node.get()) {
        node->setScaleX(m_scaleX);
        node->setScaleY(m_scaleY);
    }
    m_node = nullptr;
    m_scaleX = m_scaleY = 1;
}
