#pragma once

#include "Common/Engine.h"
#include "Model/Protocol/BattleTypes.h"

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

// The open unique screens, one per class, wherever their parents. A key is the address of ScreenKey<T>'s variable.
template <class T>
const void* ScreenKey() {
    static const char key = 0;
    return &key;
}
void RememberScreen(const void* key, GameUILayer* screen, void* typed);
// The typed pointer of the open screen of that class, or null; null too from the start of its styled close.
void* FindScreen(const void* key);
// The screen of that class that is open or hidden, even while it closes.
GameUILayer* RememberedScreen(const void* key);
// A hidden screen is out of the tree and still found, until it is shown again or closed.
void HideScreen(const void* key);
bool ShowScreen(const void* key);
// Forgets the screen of that class, which stays as it is: a screen put aside.
void ForgetScreen(const void* key);
// The open unique screen whose line-up confirmation the battle goes back to.
GameUILayer* FindScreenByOrigin(eSceneType battle);
