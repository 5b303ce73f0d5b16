#include "hosts/desktop/GlWindow.h"

#include <SDL.h>

std::unique_ptr<GlWindow> GlWindow::open(Kind kind, int width, int height) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a window nobody reads SDL's events, so it must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (kind == Kind::OnScreen && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        SDL_SetError("there is no display");
        return nullptr;
    }

    // X11 refuses the context unless the minor version is given too.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The driver stays loaded to the end of the process: some leak their memory each time they are unloaded.
    if (SDL_GL_LoadLibrary(nullptr) != 0) return nullptr;

    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window->m_window = SDL_CreateWindow("Melquin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | flags);
    return window->m_window && window->replaceContext() ? std::move(window) : nullptr;
}

GlWindow::~GlWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

void GlWindow::present() const {
    SDL_GL_SwapWindow(m_window);
}

bool GlWindow::replaceContext() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = SDL_GL_CreateContext(m_window);
    // The game keeps its own pace, which is not the display's.
    if (m_context) SDL_GL_SetSwapInterval(0);
    return m_context != nullptr;
}
