#pragma once

#include "Core/Log.h"
#include "Platform/Entry.h"
#include "hosts/desktop/DesktopServices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/WebServer.h"
#include "tools/drive/LineWatch.h"
#include "tools/drive/Sight.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

class GlWindow;

namespace drive {

/// What every step throws when the game does not do as it is told.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game by touch, in simulated time. One per process, since the game starts only once in each.
/// Points are pixels of a screenshot: 1136 x 640, y down. Limits are seconds of game time.
class Driver {
public:
    static constexpr float kWaitLimit = 20;

    struct Setup {
        /// Without `game.server`, the driver runs a sandbox of its own.
        melquin::StartOptions game;
        sandbox::Options sandbox;
        std::string updateDirectory;
        /// Seconds since 1970; a Wednesday, at ten in the morning UTC.
        int64_t startTime = 1772618400;
        /// The game's random streams are seeded with this and the numbers after it, in turn, so that a run plays the
        /// same however long its waits for other threads take.
        uint32_t firstSeed = 1;
    };

    explicit Driver(Setup setup);
    virtual ~Driver();

    // The run

    /// Starts the game and runs its first frame.
    void launch();
    /// Ends the game and the sandbox, which saves.
    void quit();
    bool isLaunched() const { return m_launched; }
    /// The sandbox starts when it is first asked for, so it can be prepared before the launch.
    sandbox::Sandbox& server();
    sandbox::WebServer& web();
    DesktopServices& host();

    // Time. No frame runs while a connect or a byte is under way to or from the sandbox.

    void step();
    void run(float seconds);
    /// Moves the wall clock, the sandbox's included, without running frames.
    void skipTime(int64_t seconds) { m_elapsedMs += seconds * 1000; }

    /// Until a screen of that class is showing, has come to rest and takes touches.
    Node& wait(std::string_view className, float limit = kWaitLimit);
    void waitGone(std::string_view className, float limit = kWaitLimit);
    void waitText(std::string_view text, float limit = kWaitLimit);
    void waitUntil(std::string_view what, const std::function<bool()>& done, float limit = kWaitLimit);
    /// The same at the pace of a real clock, for what other threads do, such as HTTP.
    void waitInRealTime(std::string_view what, const std::function<bool()>& done, float limit = kWaitLimit);

    // Input. Each is followed by frames enough for a request to be answered and the answer handled.
    // A target has a few seconds to come to rest; the step fails if it is then missing, hidden, off screen or covered.

    /// `nth` counts the visible instances of the class from the top left.
    void tap(std::string_view className, int tag, size_t nth = 0);
    void tap(float x, float y) { hold(x, y, 0); }
    /// The centre of a row, an icon or the like.
    void tapInstance(std::string_view className, size_t nth = 0);
    /// Keeps a finger down on the centre of one, a frame and then while `meanwhile` runs, such as to see a held tip.
    void holdInstance(std::string_view className, const std::function<void()>& meanwhile, size_t nth = 0);
    /// The topmost reachable text that equals this one, or else contains it.
    void tapText(std::string_view text);
    /// Gives the keyboard to one of a screen's edit boxes, counted from the top left.
    void tapField(std::string_view className, size_t nth = 0);
    void hold(std::string_view className, int tag, float seconds, size_t nth = 0);
    void hold(float x, float y, float seconds);
    /// The finger comes to rest before it lifts, so nothing is flung.
    void drag(float fromX, float fromY, float toX, float toY, float seconds = 0.3F);
    /// Into the focused edit box, then the return key.
    void type(std::string_view text);
    /// Empties the focused edit box with the backspace key.
    void erase();
    void back();

    // Looking

    bool isShowing(std::string_view className) const { return !findByClass(className).empty(); }
    size_t count(std::string_view className) const { return findByClass(className).size(); }
    /// Whether any visible text contains this one.
    bool sees(std::string_view text) const { return !findByText(text).empty(); }
    /// Shown or not.
    Node& widget(std::string_view className, int tag, size_t nth = 0) const;
    /// Fails when the widget is hidden.
    std::string text(std::string_view className, int tag, size_t nth = 0) const;
    std::string tree() const { return printTree(); }
    void saveScreenshot(const std::string& path);

    /// The error lines logged since the last call.
    std::vector<std::string> takeErrors();

protected:
    bool hasStarted() const { return m_server || m_web || m_host; }
    /// Throws, with the visible screens after the reason.
    [[noreturn]] void fail(const std::string& reason) const;

    /// May be changed until the sandbox or the game starts.
    Setup m_setup;

private:
    /// Says what is still missing, or nothing when the wait is over.
    using Condition = std::function<std::string()>;

    void waitFor(const std::string& what, const Condition& missing, float limit, bool realTime);
    Node& waitAtRest(const std::string& what, const std::function<Node*()>& find,
                     const std::function<std::string(Node&)>& obstacle, float limit);
    void press(const std::string& what, const std::function<Node*()>& find, float seconds,
               const std::function<void()>& meanwhile = {});
    void lift(Vec2 pixel, float afterSeconds);
    void letGameRespond();
    void requireFocus() const;

    std::atomic<int64_t> m_elapsedMs = 0;
    uint32_t m_seedsDrawn = 0;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    engine::LogListener m_logListener;
    std::unique_ptr<sandbox::Sandbox> m_server;
    std::unique_ptr<sandbox::WebServer> m_web;
    std::unique_ptr<DesktopServices> m_host;
    std::unique_ptr<GlWindow> m_window;
    LineWatch m_lines;
    bool m_launched = false;
};

}  // namespace drive
