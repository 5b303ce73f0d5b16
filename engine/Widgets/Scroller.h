#pragma once

#include "Input/Touch.h"
#include "Scene/Node.h"
#include "Widgets/WidgetTypes.h"

#include <optional>

namespace engine {

/// A finger that has moved further than this is dragging, not tapping.
inline constexpr float kDragDistance = 12;

/// A view that a drag can scroll. A touch group hands it the drags that begin on widgets inside it.
class Draggable {
public:
    /// Whether a drag that has come this far, in world units, is for this view.
    virtual bool acceptsDrag(Vec2 movement) const = 0;
    /// A finger has come down inside the view.
    virtual void stopGliding() = 0;
    /// The first call begins the drag.
    virtual void dragTo(const Touch& touch) = 0;
    virtual void endDrag() = 0;

protected:
    ~Draggable() = default;
};

/// Moves a content node within its view: dragging, gliding, bouncing back and timed scrolls.
/// The offset is the content's position, so it is 0 at the left and at the bottom, and negative elsewhere.
/// Content that is smaller than the view rests at the top left.
class Scroller {
public:
    Scroller(Node& view, Node& content, std::function<void()> onMoved);

    ScrollDirection direction = ScrollDirection::Vertical;
    bool bounces = true;
    bool glides = true;

    Vec2 offset() const { return m_content.getPosition(); }
    /// The offset that shows the point at those fractions of the content: (0, 1) is the top left.
    Vec2 offsetAt(Vec2 fraction) const;
    /// Kept within the content. With no seconds it jumps; `onArrived` is for timed scrolls that are not interrupted.
    void scrollTo(Vec2 offset, float seconds = 0, std::function<void()> onArrived = {});
    /// Keeps the top left of what is shown in place.
    void resizeContent(Size size);
    void stopGliding() { m_velocity = {}; }

    bool acceptsDrag(Vec2 movement) const;
    void dragTo(const Touch& touch);
    void endDrag();
    bool isDragging() const { return m_drag.has_value(); }
    /// Whether it is gliding too fast for a touch to be meant as a tap.
    bool isRushing() const;
    /// Units a second.
    Vec2 velocity() const { return m_velocity; }

    void update(float dt);

private:
    struct Drag {
        Vec2 grip;  ///< from the finger to the content's origin
        Vec2 lastFrameOffset;
    };
    struct Journey {
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        std::function<void()> onArrived;
    };

    Vec2 clamped(Vec2 offset) const;
    void stop();
    void moveTo(Vec2 offset);
    void travel(float dt);
    void glide(float dt);

    Node& m_view;
    Node& m_content;
    std::function<void()> m_onMoved;
    std::optional<Drag> m_drag;
    std::optional<Journey> m_journey;
    Vec2 m_velocity;
    bool m_gliding = false;
};

}  // namespace engine
