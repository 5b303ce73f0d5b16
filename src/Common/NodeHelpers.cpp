/*
 * Answers where nodes and touches lie in world coordinates, and passes touch priorities down to
 * layers, mostly by walking up the chain of parents.
 */
#include "Common/NodeHelpers.h"

#include "Common/Engine.h"
#include "Widgets/ScrollView.h"
#include "Widgets/TableView.h"

Rect NodeWorldBoundingBox(const Node* node) {
    return {node->toWorld({}), node->getContentSize()};
}

bool TableViewHelper::IsItemSelected(const TableView* table, const Node* node) {
    return node && NodeWorldBoundingBox(node).contains(table->getTouchPoint());
}

bool IsScrolledOutOfView(const engine::Node& node, engine::Vec2 point) {
    for (const engine::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        const bool isWindow =
            dynamic_cast<const engine::TableView*>(ancestor) || dynamic_cast<const engine::ScrollView*>(ancestor);
        // Lists can be nested, so the point must lie inside every window around the node, not just
        // the nearest.
        if (isWindow && !ancestor->getWorldBox().contains(point)) return true;
    }
    return false;
}

void InheritTouchPriority(engine::Layer& layer) {
    // An ancestor whose own priority is 0 leaves the layer's at 0, so the search goes on past it.
    for (const engine::Node* ancestor = layer.getParent(); ancestor && layer.getTouchPriority() == 0;
         ancestor = ancestor->getParent()) {
        if (const auto* outer = dynamic_cast<const engine::Layer*>(ancestor))
            layer.setTouchPriority(outer->getTouchPriority());
    }
}
