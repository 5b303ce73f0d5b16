#pragma once

#include "Input/Keyboard.h"
#include "Input/Touch.h"
#include "Scene/Node.h"

namespace engine {

/// A node that can take touches and hardware keys. It starts as large as the design size; its position is its
/// lower-left corner, and its anchor point (the centre at first) is only the pivot.
class Layer : public Node {
public:
    Layer();

    /// A layer is offered touches while this is on and it is running and showing.
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    /// Lower numbers are asked first; among equals, the layer added last, each with all that it holds and after it.
    /// So a row that is added to a screen later on stays behind a pop-up that opened over that screen. A layer inside
    /// another is never asked after it, whichever priority was set first: it ranks by the lowest of its own and theirs.
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// Whether a touch that this layer claims is kept from the layers after it. On at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    /// True claims the touch: the layer then hears its moves, and exactly one end or cancellation.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// Also called when the layer stops listening in the middle of a touch.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    void setKeysEnabled(bool enabled);
    virtual void onKey(Key /*key*/) {}

    void onEnter() override;
    void onExit() override;

private:
    /// Brings the router and the keyboard in line with the switches.
    void listen(bool running);

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keysEnabled = false;
    bool m_inRouter = false;
    bool m_onKeyboard = false;
};

}  // namespace engine
