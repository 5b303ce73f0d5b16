#pragma once

#include "Input/Touch.h"
#include "Scene/Node.h"
#include "Widgets/WidgetTypes.h"

#include <string>

namespace engine {

/// A rectangle of the interface. It takes touches when it hangs under a TouchGroup.
///
/// Unlike a plain node, a widget has the origin of its space at its anchor point: a child at (0, 0) lies on the corner
/// of a panel, and on the centre of an image, a button or a label.
///
/// Its children form two lists: the widgets given to addChild(), and the nodes (anything else, and whatever addNode()
/// was given). They are drawn together by z-order, but only the widgets are searched, cloned and touched.
class Widget : public Node {
public:
    using Listener = std::function<void(Widget*, TouchPhase)>;

    virtual WidgetKind getKind() const = 0;
    /// Panels, and the scrolling views built on them.
    virtual bool isContainer() const { return false; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// A copy of the widget and its child widgets, listeners included, without a parent.
    Widget* clone() const;
    template <class T>
    T* clone() const {
        return dynamic_cast<T*>(clone());
    }

    // Switches

    /// A widget that is not enabled is neither drawn nor touched, whether or not it is visible; nor are its children.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isDrawn() const override { return m_enabled && isVisible(); }
    /// Says nothing of the children. On at first for buttons and scrolling views.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// Looks only: a widget that is not bright is grey, and still takes touches.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }

    // Size

    /// Follows the picture or text until setSize() fixes it.
    Size getSize() const { return getContentSize(); }
    virtual void setSize(Size size);
    void setContentSize(Size size) final { setSize(size); }
    /// The size of the picture or text, whatever size the widget was given.
    Size getNaturalSize() const { return m_naturalSize; }

    // Children

    std::vector<Widget*> getChildWidgets() const;
    Widget* getChildWidget(int tag) const;
    template <class T>
    T* getChildWidget(int tag) const {
        return dynamic_cast<T*>(getChildWidget(tag));
    }
    void removeChildWidget(int tag);
    void removeAllWidgets();
    /// Depth first, from this widget itself.
    Widget* findByTag(int tag);
    template <class T>
    T* findByTag(int tag) {
        return dynamic_cast<T*>(findByTag(tag));
    }
    Widget* findByName(std::string_view name);

    /// Takes the arguments of addChild().
    template <std::derived_from<Node> T, class... Order>
    T* addNode(T* node, Order... zOrderAndTag) {
        if (auto* widget = dynamic_cast<Widget*>(static_cast<Node*>(node))) widget->m_addedAsNode = true;
        return addChild(node, zOrderAndTag...);
    }
    Node* getNodeByTag(int tag) const;
    template <class T>
    T* getNodeByTag(int tag) const {
        return dynamic_cast<T*>(getNodeByTag(tag));
    }
    void removeNodeByTag(int tag);
    void removeAllNodes();

    // Touch

    /// There is one listener: setting another replaces it. A touch that is let go outside the widget, or that turns
    /// into a scroll, ends in Cancelled.
    void setListener(Listener listener) { m_listener = std::move(listener); }
    /// The last touch on this widget: where it began, and where it is now or ended.
    const Touch& getTouch() const { return m_touch; }
    bool isPressed() const { return m_pressed; }
    /// How large the widget is drawn while a finger is on it.
    void setPressedScale(float scale) { m_pressedScale = scale; }
    float getPressedScale() const { return m_pressedScale; }
    bool containsWorldPoint(Vec2 point) const { return getLocalBox().contains(toLocal(point)); }
    /// The topmost widget that takes a touch there: this one, a descendant, or null.
    virtual Widget* hitTest(Vec2 worldPoint);

    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    explicit Widget(Vec2 anchor = kAnchorCenter);

    /// A new widget of the same class with that class's own members copied.
    virtual Widget* cloneSelf() const = 0;
    /// What the widget and its children are drawn with.
    virtual DrawState ownDrawState(const DrawState& parent) const;
    void setNaturalSize(Size size);
    void onChildRemoved(Node& child) override;

private:
    friend class TouchGroup;

    /// Null for a child that is on the list of nodes.
    static Widget* asChildWidget(Node* child);
    const std::vector<Ref<Node>>& heldChildren() const;
    Widget* find(const std::function<bool(const Widget&)>& matches);
    void notify(TouchPhase phase, const Touch& touch, bool pressed);

    std::string m_name;
    Listener m_listener;
    Touch m_touch;
    Size m_naturalSize;
    float m_pressedScale = 1;
    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_bright = true;
    bool m_pressed = false;
    bool m_sizeFixed = false;
    bool m_addedAsNode = false;
};

/// What labels, bitmap labels and buttons have in common.
class TextWidget : public Widget {
public:
    virtual const std::string& getText() const = 0;
    virtual void setText(std::string text) = 0;
};

}  // namespace engine
