#pragma once

#include "Common/Engine.h"

class GameUILayer;

// Remembers the one open screen of a class. It reads null from the moment the screen is closed, by whatever route.
class ScreenSlotBase {
public:
    GameUILayer* Layer() const;

    // Plays the screen's close style, then removes it.
    void CloseStyled();
    void ClosePlain();
    // Takes the screen out of the tree, paused and still in the slot, until it is added again.
    void Hide();
    // Ends Hide(). False when no screen was hidden.
    bool Show();

protected:
    void SetLayer(GameUILayer* layer);

private:
    Weak<GameUILayer> m_layer;
    Ref<GameUILayer> m_hidden;
};

// T need only be complete where a screen is stored, so the view manager's header needs none of the screens' headers.
template <class T>
class ScreenSlot : public ScreenSlotBase {
public:
    T* Get() const { return Layer() ? m_screen : nullptr; }
    void Set(T* screen) {
        m_screen = screen;
        SetLayer(screen);
    }

private:
    T* m_screen = nullptr;
};
