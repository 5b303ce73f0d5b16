/*
 * Looks at the scene tree on the driver's behalf: finds nodes by class, text or tag, words them
 * for messages and judges whether a touch would reach them. Searches by class and text leave out
 * nodes that are not drawn or lie wholly outside the view; the search by tag does not. To judge
 * reach, obstacleTo goes through the touch listeners in their order and predicts what each would
 * give the touch to, without sending one.
 */
#include "tools/drive/Sight.h"

#include "Scene/Stage.h"
#include "Text/BitmapText.h"
#include "Text/Text.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ViewLayer.h"
#include "Widgets/EditBox.h"
#include "Widgets/Menu.h"
#include "Widgets/TableView.h"

#include <cxxabi.h>
#include <typeindex>

namespace drive {
namespace {

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

// Demangles each type once. The reference stays valid as the map grows, because std::map does not
// move its elements.
const std::string& qualifiedClassOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // __cxa_demangle returns a malloc buffer, hence std::free, or null on failure, when the
        // raw name is used.
        const std::unique_ptr<char, void (*)(void*)> text(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = text ? text.get() : typeid(node).name();
    }
    return name;
}

/// Screens, cells and composite widgets, as opposed to the parts that they are all made of.
bool isGameClass(const Node& node) {
    return !qualifiedClassOf(node).starts_with("engine::") && !is<TouchGroup>(node);
}

// Starts at the parent, so the node itself is never the answer.
const Node* nearestAbove(const Node& node, bool (*matches)(const Node&)) {
    const Node* ancestor = node.getParent();
    while (ancestor && !matches(*ancestor)) ancestor = ancestor->getParent();
    return ancestor;
}

bool holds(const Node& node, Vec2 point) {
    return node.getWorldBox().contains(point);
}

/// Whether the screen, and every scrolling view around the node, shows that part of the world.
bool isInView(const Node& node, const std::function<bool(const Rect&)>& shows) {
    // Each scrolling view clips what is inside it, so one that does not show the area is enough to
    // fail, however far up it is.
    for (const Node* view = nearestAbove(node, is<Draggable>); view; view = nearestAbove(*view, is<Draggable>)) {
        if (!shows(view->getWorldBox())) return false;
    }
    return shows({{}, Stage::instance().getDesignSize()});
}

bool isInView(const Node& node, Vec2 point) {
    return isInView(node, [&](const Rect& view) { return view.contains(point); });
}

bool isPartlyInView(const Node& node) {
    const Rect box = node.getWorldBox();
    return isInView(node, [&](const Rect& view) {
        return box.maxX() >= view.x && box.x <= view.maxX() && box.maxY() >= view.y && box.y <= view.maxY();
    });
}

// A node that is not drawn hides its whole subtree, but one outside the view does not, as its
// children may lie elsewhere. Parents are listed before their children, and Driver::wait builds on
// that order when it takes the last match.
void collectVisible(Node& node, const std::function<bool(const Node&)>& matches, std::vector<Node*>& found) {
    if (!node.isDrawn()) return;
    if (matches(node) && isPartlyInView(node)) found.push_back(&node);
    for (Node* child : node.getChildren()) collectVisible(*child, matches, found);
}

/// What a listening layer would give a touch to, as far as that can be told without touching.
const Node* takerIn(const Layer& layer, Vec2 point) {
    if (!layer.isShowing()) return nullptr;
    if (const auto* group = dynamic_cast<const TouchGroup*>(&layer)) {
        const bool scrolledAway = is<GameUITouchGroup>(layer) && !isInView(layer, point);
        return scrolledAway ? nullptr : group->hitTest(point);
    }
    if (is<EditBox>(layer) || is<TableView>(layer)) return holds(layer, point) ? &layer : nullptr;
    // A point between the items does not belong to the menu and falls through to the last test.
    if (is<Menu>(layer)) {
        for (const Node* item : layer.getChildren()) {
            if (is<MenuItem>(*item) && item->isDrawn() && holds(*item, point)) return item;
        }
    }
    return is<ViewLayer>(layer) ? &layer : nullptr;
}

/// The first taker of a touch there that is wanted, or that keeps the touch from those after it.
const Node* firstTaker(Vec2 point, const std::function<bool(const Node&)>& wanted) {
    for (const Layer* layer : Stage::instance().touches().listeners()) {
        const Node* taker = takerIn(*layer, point);
        if (taker && (wanted(*taker) || layer->swallowsTouches())) return taker;
    }
    return nullptr;
}

/// Whether touches are the node's own business. Anything else, such as a caption, stands for what lies under it.
bool isControl(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return is<Button>(node) || is<EditBox>(node) || (widget && widget->isTouchEnabled());
}

std::string label(const Node& node) {
    std::string text = classOf(node);
    if (node.getTag() != Node::kNoTag) text += " " + std::to_string(node.getTag());
    if (const auto shown = textOf(node)) text += " \"" + *shown + "\"";
    return text;
}

void printNode(const Node& node, size_t depth, std::string& out) {
    if (!node.isDrawn()) return;
    const bool tagged = is<Widget>(node) && node.getTag() != Node::kNoTag;
    if ((isGameClass(node) || isControl(node) || tagged || textOf(node)) && isPartlyInView(node)) {
        // depth grows only for a node that gets a line, so the children of an unlisted parent are
        // indented as if they stood in its place.
        out += std::string(2 * depth++, ' ') + label(node);
        if (isControl(node)) {
            const Vec2 pixel = Stage::instance().worldToSurface(centreOf(node));
            out += " at " + std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y));
        }
        out += '\n';
    }
    for (const Node* child : node.getChildren()) printNode(*child, depth, out);
}

Node* findBelow(const Node& parent, int tag) {
    // A direct child with the tag wins over deeper nodes that share it.
    if (Node* child = parent.getChildByTag(tag)) return child;
    for (const Node* child : parent.getChildren()) {
        if (Node* found = findBelow(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

std::string classOf(const Node& node) {
    const std::string& name = qualifiedClassOf(node);
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "a::List<b::Item>" gives "List<b::Item>". Without a template the search starts at the end of
    // the name.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool isOfClass(const Node& node, std::string_view className) {
    const auto* screen = dynamic_cast<const GameUILayer*>(&node);
    return (screen && screen->GetClsName() == className) || classOf(node) == className;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* widget = dynamic_cast<const TextWidget*>(&node)) return widget->getText();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getText();
    if (const auto* text = dynamic_cast<const BitmapText*>(&node)) return text->getText();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) {
        // An empty box reports its placeholder, so text searches find that; a password gives one
        // star for each byte.
        if (box->getText().empty()) return box->getPlaceholder();
        return box->isPassword() ? std::string(box->getText().size(), '*') : box->getText();
    }
    return std::nullopt;
}

std::string describe(const Node& node) {
    const Node* owner = isGameClass(node) ? nullptr : nearestAbove(node, isGameClass);
    return label(node) + (owner ? " in " + classOf(*owner) : "");
}

Vec2 centreOf(const Node& node) {
    return node.getWorldBox().center();
}

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->getParent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

std::vector<Node*> findVisible(Node& root, const std::function<bool(const Node&)>& matches) {
    std::vector<Node*> found;
    collectVisible(root, matches, found);
    return found;
}

std::vector<Node*> findByClass(std::string_view className, Node* below) {
    auto found = findVisible(below ? *below : Stage::instance().root(),
                             [&](const Node& node) { return isOfClass(node, className); });
    // World y grows upwards, so it is negated to put the top first. Rounding puts centres of
    // nearly the same height in one row: 300.2 and 299.8 both count as 300, and x decides.
    std::ranges::stable_sort(found, {}, [](const Node* node) {
        const Vec2 centre = centreOf(*node);
        return std::pair(-std::round(centre.y), centre.x);
    });
    return found;
}

std::vector<Node*> findByText(std::string_view text) {
    return findVisible(Stage::instance().root(), [&](const Node& node) {
        const auto shown = textOf(node);
        return shown && shown->find(text) != std::string::npos;
    });
}

Node* findByTag(Node& screen, int tag) {
    const auto* layout = dynamic_cast<const GameUILayer*>(&screen);
    // The layout's own lookup comes first; the tree is searched for other nodes and for tags that
    // the lookup does not find.
    Node* widget = layout ? layout->GetWidgetByTag(tag) : nullptr;
    return widget ? widget : findBelow(screen, tag);
}

std::string obstacleTo(const Node& target) {
    if (!target.isShowing()) return "it is hidden";
    const Vec2 point = centreOf(target);
    if (!isInView(target, point)) return "it is off the screen";

    const auto* widget = dynamic_cast<const Widget*>(&target);
    if (is<Button>(target) && !widget->isTouchEnabled()) return "its touch is switched off";
    const Node* group = nearestAbove(target, is<TouchGroup>);
    // For a control, only the control itself or a part of it will do. Anything else, such as a
    // caption on a button, also passes when the taker is around it or belongs to the same touch
    // group.
    const auto wanted = [&](const Node& taker) {
        if (isInside(taker, target)) return true;
        if (isControl(target)) return false;
        return isInside(target, taker) || (group && nearestAbove(taker, is<TouchGroup>) == group);
    };
    const Node* taker = firstTaker(point, wanted);
    // Having no taker is an obstacle only for a control; other nodes pass where nothing listens.
    if (!taker) return isControl(target) ? "nothing takes touches there" : "";
    return wanted(*taker) ? "" : "it is covered by " + describe(*taker);
}

std::string obstacleToScreen(Node& screen) {
    std::string obstacle;
    // One reachable control is enough, and a screen without visible controls passes too. Otherwise
    // the reason given is that of the last control found.
    for (const Node* control : findVisible(screen, isControl)) {
        const std::string reason = obstacleTo(*control);
        if (reason.empty()) return "";
        obstacle = describe(*control) + " cannot be touched: " + reason;
    }
    return obstacle;
}

std::string printTree() {
    std::string out;
    printNode(Stage::instance().root(), 0, out);
    return out;
}

}  // namespace drive
