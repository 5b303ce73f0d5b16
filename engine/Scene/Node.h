#pragma once

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Core/Object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Timer;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Affine transform;
    Color4 tint;
    bool grey = false;
};

/// An element of the scene tree. A parent owns its children; a removed child lives to the end of the frame at least.
/// Actions, timers and updates may be set up at any time, and advance while the node is in the running tree.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist, in the tree or not: a long run watches it for growth.
    static size_t livingCount();

    // The tree

    /// Returns the child. Null is ignored, so that a picture that failed to load needs no test of its own.
    template <std::derived_from<Node> T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int zOrder) {
        if (child) child->setZOrder(zOrder);
        return addChild(child);
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int zOrder, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, zOrder);
    }

    /// Leaves the tree for good: the actions, timers and updates of the node and its descendants end.
    void removeFromParent();
    /// Leaves the tree with everything only paused, to go on when the node is added again. Hold it by a Ref meanwhile.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return m_parent; }
    /// In drawing order: by z-order, then by when they were added. Loop over a copy to add or remove meanwhile.
    const std::vector<Ref<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Whether the node hangs under the stage's root.
    bool isRunning() const { return m_running; }
    /// Whether the node or an ancestor was removed for good, and has not come back since.
    bool isDiscarded() const { return m_discarded; }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Children with a negative z-order are drawn behind their parent.
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    // Place and size

    /// Where the anchor point lies in the parent's space, whose origin is a plain parent's lower-left corner.
    Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    /// The pivot of scale and rotation, as fractions of the content size.
    Vec2 getAnchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The content rectangle in the node's own space.
    Rect getLocalBox() const {
        return {m_placement == Placement::OriginAtAnchor ? -m_contentSize.at(m_anchor) : Vec2{}, m_contentSize};
    }
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const { return toParentTransform().bounds(getLocalBox()); }
    Rect getWorldBox() const { return toWorldTransform().bounds(getLocalBox()); }

    // Looks; all of them pass down to the descendants

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node lets itself and its descendants be drawn.
    virtual bool isDrawn() const { return m_visible; }
    /// Whether this node and all its ancestors are drawn.
    bool isShowing() const;
    Color3 getColor() const { return m_tint.rgb(); }
    void setColor(Color3 color) { m_tint = {color, m_tint.a}; }
    uint8_t getOpacity() const { return m_tint.a; }
    void setOpacity(uint8_t opacity) { m_tint.a = opacity; }
    bool isGrey() const { return m_grey; }
    void setGrey(bool grey) { m_grey = grey; }

    /// Draws the node and its descendants. Neither this nor draw() may change the tree.
    virtual void visit(Renderer& renderer, const DrawState& parent);

    // Time

    /// Starts an action and returns it. An action runs on one node at a time.
    Action* runAction(Action* action, int tag = kNoTag);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    bool hasAction(int tag) const;

    /// Has update() called every frame; lower priorities first, equal ones in the order they were scheduled.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Calls back every `seconds`, at most once a frame, with the time since the last call. Scheduling a name that is
    /// already running changes it without restarting its count.
    void schedule(std::string_view name, float seconds, std::function<void(float)> callback);
    /// Calls back once. A name that is already waiting starts over; timers without a name are independent.
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callback);
    void scheduleOnce(float seconds, std::function<void()> callback) { scheduleOnce({}, seconds, std::move(callback)); }
    void unschedule(std::string_view name);
    /// Ends the timers and the update.
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Holds this node's actions, timers and update; its children go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    bool isTicking() const { return m_running && !m_paused; }

    // Life cycle. Overrides of onEnter and onExit call the base, which passes the news on to the children.

    virtual void onEnter();
    /// Follows every onEnter.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();

protected:
    /// The node's own picture, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// The two halves of visit(), for an override that works between them.
    DrawState drawStateUnder(const DrawState& parent) const;
    void drawWithChildren(Renderer& renderer, const DrawState& state);

    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}
    /// The node or an ancestor has been removed for good. Runs after onExit, whether or not the node was running.
    virtual void onDiscard() {}

    enum class Placement : uint8_t {
        ByAnchor,        ///< the position is the anchor point; the node's space begins at its lower-left corner
        ByCorner,        ///< the position is the lower-left corner too, and the anchor point only the pivot
        OriginAtAnchor,  ///< the anchor point is both the position and the origin of the node's space
    };
    void setPlacement(Placement placement) { m_placement = placement; }
    /// A child that stands in for this node when children are added, found by tag or all removed.
    virtual Node* childHolder() const { return nullptr; }

private:
    friend class Stage;
    friend class TouchRouter;

    void attach(Node* child);
    void enter();
    void leave();
    void discard();
    Timer* findTimer(std::string_view name) const;
    Timer& addTimer(std::string_view name, Timer* timer);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    Color4 m_tint;
    bool m_visible = true;
    bool m_grey = false;
    Placement m_placement = Placement::ByAnchor;
    bool m_running = false;
    bool m_discarded = false;
    bool m_paused = false;
    mutable bool m_childrenSorted = true;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::vector<Ref<Action>> m_actions;
    std::vector<Ref<Timer>> m_timers;
    Ref<Timer> m_update;
};

}  // namespace engine
