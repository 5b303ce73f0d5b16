#pragma once

#include "Platform/Entry.h"

class GlWindow;
union SDL_Event;

/// Hands the game what happens to its window: the mouse as a finger, keys, text, size and minimising.
class WindowEvents {
public:
    /// Gives the game the window as its surface.
    explicit WindowEvents(GlWindow& window);

    /// Handles all waiting events. False once the player has closed the window.
    bool poll();
    bool inBackground() const { return m_inBackground; }

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(const SDL_Event& event) const;
    void touch(melquin::TouchAction action, int x, int y);
    void setInBackground(bool inBackground);
    void measure();
    void followTextFocus();

    GlWindow& m_window;
    int m_width = 0;  ///< in pixels
    int m_height = 0;
    float m_pixelsPerPoint = 1;  ///< SDL places the mouse in points
    bool m_touching = false;
    bool m_composing = false;
    bool m_inBackground = false;
    bool m_closed = false;
    std::optional<melquin::TextInputArea> m_textArea;
};
