/*
 * Translates SDL's events into calls to the game. poll() empties the queue through handle() and
 * keeps SDL's text input in step with the game's text field. The flags for touching, composing and
 * background filter out repeats and events that don't apply. The mouse arrives in points and the
 * game works in pixels, so measure() must run before sizes or touches are passed on.
 */
#include "hosts/desktop/WindowEvents.h"

#include "hosts/desktop/GlWindow.h"

#include <SDL.h>

using melquin::KeyCode;
using melquin::TouchAction;

namespace {
constexpr int kMouseTouchId = 0;
}

// The window is kept by reference and must outlive this object.
WindowEvents::WindowEvents(GlWindow& window) : m_window(window) {
    SDL_SetWindowMinimumSize(window.handle(), melquin::kDesignWidth / 4, melquin::kDesignHeight / 4);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may start with text input on; it stays off until the game shows a text field.
    SDL_StopTextInput();
    measure();
    melquin::surfaceCreated(m_width, m_height);
}

bool WindowEvents::poll() {
    // Catches what the game changed since the last poll. The call after each event matters because
    // a click may open or close a field, and the next event in the queue may be text for it.
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        followTextFocus();
    }
    return !m_closed;
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        touch(event.button.state == SDL_PRESSED ? TouchAction::Down : TouchAction::Up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION: touch(TouchAction::Move, event.motion.x, event.motion.y); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTEDITING:
        // An empty text means that the composition has ended.
        m_composing = event.edit.text[0] != '\0';
        melquin::composeText(event.edit.text);
        break;
    case SDL_TEXTINPUT:
        m_composing = false;
        melquin::insertText(event.text.text);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The new context is empty, so the game is told of a new surface, as at the start.
        if (m_window.replaceContext()) melquin::surfaceCreated(m_width, m_height);
        break;
    }
}

void WindowEvents::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        measure();
        melquin::surfaceResized(m_width, m_height);
        break;
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    // A minimised window can come back maximised. When it wasn't minimised, setInBackground()
    // ignores the call.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
    }
}

void WindowEvents::handleKey(const SDL_Event& event) const {
    // While an input method composes, the editing keys are its own.
    if (m_composing) return;
    const SDL_Keycode code = event.key.keysym.sym;
    // Backspace is handled before the check for repeats, so holding it keeps deleting, while the
    // other keys count once per press.
    if (code == SDLK_BACKSPACE) melquin::key(KeyCode::Backspace);
    if (event.key.repeat) return;
    if (code == SDLK_ESCAPE) melquin::key(KeyCode::Back);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) melquin::key(KeyCode::Return);
}

void WindowEvents::touch(TouchAction action, int x, int y) {
    // Without a finger down only Down passes, so hovering and stray releases are dropped. With one
    // down, a second Down is dropped and the rest pass.
    if (m_touching == (action == TouchAction::Down)) return;
    m_touching = action == TouchAction::Down || action == TouchAction::Move;
    // At 2 pixels per point, a click at x = 100 reaches the game as 200.
    melquin::touch(action, kMouseTouchId, static_cast<float>(x) * m_pixelsPerPoint,
                   static_cast<float>(y) * m_pixelsPerPoint);
}

void WindowEvents::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (inBackground) {
        // The release may never arrive once the window is minimised, so the finger is lifted
        // first. Without a finger down this does nothing.
        touch(TouchAction::Cancel, 0, 0);
        melquin::enterBackground();
    } else {
        melquin::enterForeground();
    }
}

// A drawable 1280 wide in a window of 640 points gives 2. The width serves for both axes, and a
// width of 0 points gives 1 to avoid dividing by zero.
void WindowEvents::measure() {
    int points = 0;
    SDL_GetWindowSize(m_window.handle(), &points, nullptr);
    SDL_GL_GetDrawableSize(m_window.handle(), &m_width, &m_height);
    m_pixelsPerPoint = points > 0 ? static_cast<float>(m_width) / static_cast<float>(points) : 1;
}

// Acts only when the area has changed, so it is cheap to call often.
void WindowEvents::followTextFocus() {
    const auto area = melquin::textInputArea();
    if (std::exchange(m_textArea, area) == area) return;
    // A composition belongs to the old field; if the flag stayed set, handleKey() would go on
    // swallowing keys.
    m_composing = false;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // SDL wants the rectangle in points, so this reverses the scaling done for touches.
    const auto points = [&](int pixels) { return static_cast<int>(static_cast<float>(pixels) / m_pixelsPerPoint); };
    const SDL_Rect rect{points(area->x), points(area->y), points(area->width), points(area->height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}
