#pragma once

#include "Core/Geometry.h"

namespace engine {
class Node;
class TableView;
}  // namespace engine

// The node's origin in world coordinates, with its unscaled size.
engine::Rect NodeWorldBoundingBox(const engine::Node* node);

// Whether a point of the world lies outside the window of a list that holds the node.
bool IsScrolledOutOfView(const engine::Node& node, engine::Vec2 point);

namespace TableViewHelper {
// Whether the table's last touch lies on the node; false for null.
bool IsItemSelected(const engine::TableView* table, const engine::Node* node);
}  // namespace TableViewHelper
