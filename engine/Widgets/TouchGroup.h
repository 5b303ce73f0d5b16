#pragma once

#include "Scene/Layer.h"
#include "Widgets/Widget.h"

#include <optional>

namespace engine {

/// Passes touches, one finger at a time, to the widgets added to it with addChild(). It claims a touch only when it
/// lands on a widget that is enabled, visible and touch-enabled. A drag that begins on a widget inside a scrolling
/// view, even one outside this group, scrolls that view and cancels the widget's touch.
class TouchGroup : public Layer {
public:
    TouchGroup();

    Widget* findByName(std::string_view name) const;
    /// The topmost widget that would take a touch there, or null.
    Widget* hitTest(Vec2 worldPoint) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { finish(touch, TouchPhase::Ended); }
    void onTouchCancelled(const Touch& touch) override { finish(touch, TouchPhase::Cancelled); }

private:
    void beginDrag(const Touch& touch);
    void finish(const Touch& touch, TouchPhase phase);

    std::optional<int> m_touchId;
    Weak<Widget> m_touched;
    Weak<Node> m_dragged;  ///< a Draggable
};

}  // namespace engine
