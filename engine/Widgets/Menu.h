#pragma once

#include "Scene/Layer.h"

namespace engine {

/// A touch area of a Menu, anchored at its centre. What it shows are its children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem(Size size, Callback callback);
    /// Shows a sprite or a text, and takes its size. Null gives an item without a size.
    MenuItem(Node* face, Callback callback);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void activate();

private:
    Callback m_callback;
    bool m_enabled = true;
};

/// Takes touches for the MenuItems among its children, outside any widget tree. The item under the finger when it
/// lifts is activated.
class Menu : public Layer {
public:
    enum class State { Waiting, Tracking };

    Menu();

    State getState() const { return m_state; }
    void setState(State state) { m_state = state; }
    /// The item under the finger, or null.
    MenuItem* getSelectedItem() const { return m_selected; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 worldPoint) const;

    State m_state = State::Waiting;
    Weak<MenuItem> m_selected;
};

}  // namespace engine
