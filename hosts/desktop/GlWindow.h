#pragma once

#include <memory>

struct SDL_Window;

/// An SDL window with an OpenGL ES 2 context, which is current while the window lives.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        /// Needs no display. It cannot be resized.
        Offscreen,
    };

    /// Null when it cannot be opened; SDL_GetError() says why.
    static std::unique_ptr<GlWindow> open(Kind kind, int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return m_window; }
    void present() const;
    /// Swaps the context for an empty one. False when none can be made.
    bool replaceContext();

private:
    GlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};
