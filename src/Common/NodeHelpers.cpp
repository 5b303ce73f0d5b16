#include "Common/NodeHelpers.h"

#include "Common/Engine.h"
#include "Widgets/TableView.h"

Rect NodeWorldBoundingBox(const Node* node) {
    return {node->toWorld({}), node->getContentSize()};
}

bool TableViewHelper::IsItemSelected(const TableView* table, const Node* node) {
    return node && NodeWorldBoundingBox(node).contains(table->getTouchPoint());
}
