#pragma once

#include "Core/Geometry.h"

namespace engine {
class Layer;
class Node;
class TableView;
}  // namespace engine

// The node's origin in world coordinates, with its unscaled size.
engine::Rect NodeWorldBoundingBox(const engine::Node* node);

// Gives a layer without a touch priority of its own that of the nearest layer around it that has one. Otherwise a
// screen that has raised its priority would keep every touch from its own lists, rows and icons.
void InheritTouchPriority(engine::Layer& layer);

// Whether a point of the world lies outside the window of a list that holds the node.
bool IsScrolledOutOfView(const engine::Node& node, engine::Vec2 point);

namespace TableViewHelper {
// Whether the table's last touch lies on the node; false for null.
bool IsItemSelected(const engine::TableView* table, const engine::Node* node);
}  // namespace TableViewHelper
