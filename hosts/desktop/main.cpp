/*
 * Runs the game from the command line: it parses the options, starts the game with the desktop
 * services, loops until the game ends, and stops it. Each round of the loop performs the steps
 * that are due and then sleeps until the next one. With a window, a round also polls events before
 * the steps and draws after them.
 */
#include "hosts/desktop/DesktopServices.h"
#include "hosts/desktop/GlWindow.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/WindowEvents.h"

#include <CLI/CLI.hpp>
#include <SDL_clipboard.h>
#include <SDL_error.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <limits>
#include <thread>

namespace {

/// Keeps game time in step with real time, up to a frame limit.
class Pacer {
public:
    // Counts game steps, not drawn pictures.
    explicit Pacer(uint64_t frames) : m_framesLeft(frames) {}

    bool isRunning() const { return m_framesLeft > 0 && !melquin::hasEnded(); }
    // Returns at once when the next step is already due.
    void sleep() const { std::this_thread::sleep_until(m_nextStep); }

    /// Slow drawing is made up for with extra steps. After a long stall the game goes on where it was.
    void stepAsDue() {
        const Clock::time_point now = Clock::now();
        // Limits the backlog. After a stall of 100 steps the next one is moved to 4 steps ago, so
        // 5 run at once, the one due now included, and the rest are dropped.
        m_nextStep = std::max(m_nextStep, now - kMaxLag);
        // isRunning() is asked before each step, so the frame limit or the game's end also stops a
        // round of catching up.
        for (; m_nextStep <= now && isRunning(); m_nextStep += kStep, --m_framesLeft) melquin::step();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kStep{melquin::kStepMilliseconds};
    static constexpr auto kMaxLag = 4 * kStep;

    uint64_t m_framesLeft;
    Clock::time_point m_nextStep = Clock::now();
};

// The game gets a surface size but there is no GL context, so nothing is drawn.
void runHeadless(uint64_t frames) {
    melquin::surfaceCreated(melquin::kDesignWidth, melquin::kDesignHeight);
    for (Pacer pacer(frames); pacer.isRunning(); pacer.sleep()) pacer.stepAsDue();
}

void runInWindow(GlWindow& window, uint64_t frames) {
    WindowEvents events(window);
    // Events come before the steps, so that those steps already see the input. Closing the window
    // ends the loop before another step.
    for (Pacer pacer(frames); pacer.isRunning() && events.poll(); pacer.sleep()) {
        pacer.stepAsDue();
        // In the background the game still steps and the loop still sleeps; only the drawing is
        // skipped.
        if (events.inBackground()) continue;
        melquin::draw();
        window.present();
    }
}

int run(int argc, char** argv) {
    CLI::App app("Melquin. The mouse is your finger, and Escape is the back key.", "melquin");
    HostOptions options;
    options.addTo(app);
    // The largest value serves as no limit.
    uint64_t frames = std::numeric_limits<uint64_t>::max();
    app.add_option("--frames", frames, "End after this many frames (40 a second)")->type_name("N");
    // Returns from run() on --help or a bad option, before the game is started.
    CLI11_PARSE(app, argc, argv);

    // The game is given a pointer to the services, so they must live until stop() has returned.
    DesktopServices services({.dataDirectory = options.start.dataDirectory,
                              .log = &std::clog,
                              .setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    options.start.host = &services;
    options.start.sound = !options.headless;
    if (!melquin::start(options.start)) return EXIT_FAILURE;

    // Declared outside the branch so that the window and its context still exist during stop().
    std::unique_ptr<GlWindow> window;
    if (options.headless) {
        runHeadless(frames);
    } else {
        window = GlWindow::open(GlWindow::Kind::OnScreen, melquin::kDesignWidth, melquin::kDesignHeight);
        if (!window) {
            std::fprintf(stderr, "Cannot open a window: %s. --headless runs without one.\n", SDL_GetError());
            return EXIT_FAILURE;
        }
        runInWindow(*window, frames);
    }
    melquin::stop();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "melquin: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
