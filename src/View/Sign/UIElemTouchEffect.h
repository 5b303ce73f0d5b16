#pragma once

#include "Common/Engine.h"
#include "Scene/Node.h"

// The press effect of a calendar day or a recharge package: scales one node at a time, and puts it back.
class UIElemTouchEffect {
public:
    // Nothing for null or for the node already held; otherwise the previous node is put back first.
    void TakeEffect(Node* node, float factor);
    void CancelEffect();

private:
    Weak<Node> m_node;
    float m_scaleX = 1;
    float m_scaleY = 1;
};
