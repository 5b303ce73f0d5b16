#pragma once

#include "Scene/Node.h"

#include <optional>
#include <string>
#include <vector>

/// What a player can see and reach on the stage. Nothing here changes anything.
namespace drive {

using engine::Node;
using engine::Vec2;

/// The node's C++ class, without namespaces.
std::string classOf(const Node& node);
/// By its C++ class or, for a screen, by the class name that it gives itself.
bool isOfClass(const Node& node, std::string_view className);
/// The text that a label, button or edit box holds; nothing for other nodes.
std::optional<std::string> textOf(const Node& node);
/// Such as `Button 12 "Sell" in SellItemView`.
std::string describe(const Node& node);

/// In design units, y up.
Vec2 centreOf(const Node& node);
bool isInside(const Node& node, const Node& ancestor);

/// The drawn nodes at or below `root` that match and lie on the screen, in drawing order.
std::vector<Node*> findVisible(Node& root, const std::function<bool(const Node&)>& matches);
/// The visible nodes of a class, from the top of the screen down and then from left to right.
std::vector<Node*> findByClass(std::string_view className, Node* below = nullptr);
/// The visible nodes whose text contains this one, in drawing order.
std::vector<Node*> findByText(std::string_view text);
/// A screen's own widget with that tag, else any other node below it; shown or not.
Node* findByTag(Node& screen, int tag);

/// Why a touch at the node's centre would miss it; empty when it would not.
std::string obstacleTo(const Node& target);
/// Why a screen takes no touches anywhere; empty when it takes some, or has nothing to touch and is not blocked.
std::string obstacleToScreen(Node& screen);

/// The visible screens with their tags and texts, indented.
std::string printTree();

}  // namespace drive
