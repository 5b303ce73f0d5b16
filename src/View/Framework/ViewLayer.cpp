/*
 * Sets touch priorities on entering, its own value for itself and one less for the layers below
 * it, and clips drawing on request.
 */
#include "View/Framework/ViewLayer.h"

#include "Render/Renderer.h"

void ViewLayer::setChildPriority(const Node& node, int priority) {
    for (Node* child : node.getChildren()) {
        setChildPriority(*child, priority);
        if (auto* layer = dynamic_cast<Layer*>(child)) layer->setTouchPriority(priority);
    }
}

void ViewLayer::onEnter() {
    setTouchPriority(m_myTouchPriority);
    setChildPriority(*this, m_myTouchPriority - 1);
    Layer::onEnter();
}

void ViewLayer::visit(Renderer& renderer, const DrawState& parent) {
    // The optional keeps the clip open until this method returns.
    std::optional<ClipScope> clip;
    if (m_clipContent) clip.emplace(renderer, drawStateUnder(parent).transform, Rect({}, getContentSize()));
    Layer::visit(renderer, parent);
}
