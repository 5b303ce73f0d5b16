#pragma once

#include "Widgets/Panel.h"
#include "Widgets/Scroller.h"

namespace engine {

/// A clipping panel whose children lie on a larger inner panel that drags move: vertical, bouncing and gliding at
/// first. Adding, finding and removing children all work on the inner panel.
class ScrollView : public Panel, public Draggable {
public:
    explicit ScrollView(Size size = {});

    WidgetKind getKind() const override { return WidgetKind::Scroll; }
    void setSize(Size size) override;

    ScrollDirection getDirection() const { return m_scroller.direction; }
    void setDirection(ScrollDirection direction) { m_scroller.direction = direction; }
    void setBounces(bool bounces) { m_scroller.bounces = bounces; }
    void setInertia(bool glides) { m_scroller.glides = glides; }

    Panel& inner() const { return *m_inner; }
    Size getInnerSize() const { return m_inner->getSize(); }
    /// Never smaller than the view. The top left of what is shown stays in place.
    void setInnerSize(Size size);

    /// The inner panel's position: 0 when its left or bottom end shows, negative otherwise.
    Vec2 getOffset() const { return m_scroller.offset(); }
    /// Kept within the inner panel. With no seconds it jumps.
    void scrollTo(Vec2 offset, float seconds = 0) { m_scroller.scrollTo(offset, seconds); }
    void scrollToTop(float seconds = 0) { scrollTo(m_scroller.offsetAt({0, 1}), seconds); }
    void scrollToRight(float seconds = 0) { scrollTo(m_scroller.offsetAt({1, 1}), seconds); }
    /// Called whenever the offset has changed.
    void setScrollListener(std::function<void()> listener) { m_scrollListener = std::move(listener); }

    /// Lines the child widgets up, in the views that do so. Call it after resizing or removing one.
    virtual void arrange() {}

    bool acceptsDrag(Vec2 movement) const override { return isTouchEnabled() && m_scroller.acceptsDrag(movement); }
    void stopGliding() override { m_scroller.stopGliding(); }
    void dragTo(const Touch& touch) override { m_scroller.dragTo(touch); }
    void endDrag() override { m_scroller.endDrag(); }
    void onEnter() override;
    void update(float dt) override { m_scroller.update(dt); }

protected:
    Node* childHolder() const override { return m_inner; }
    Widget* cloneSelf() const override;
    ScrollView* copyScrollingTo(ScrollView* copy) const;
    Scroller& scroller() { return m_scroller; }

private:
    void onScrolled() const;

    Ref<Panel> m_inner;
    Scroller m_scroller;
    std::function<void()> m_scrollListener;
};

}  // namespace engine
