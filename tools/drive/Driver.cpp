/*
 * Plays the game in-process by sending touches and keys and advancing frames by hand. Frames run
 * through step, which brings the traffic with the sandbox to rest before and after each one, and
 * the waits are loops that test a condition and then step. Touches on a named target go through
 * press, which waits until the target is reachable, puts the finger down, checks who took it and
 * lifts it again. launch must come before the first step, and quit stops the game before the
 * servers go.
 */
#include "tools/drive/Driver.h"

#include "Core/Clock.h"
#include "Network/NetManager.h"
#include "Scene/Layer.h"
#include "Scene/Stage.h"
#include "hosts/desktop/GlWindow.h"

#include <SDL_error.h>
#include <thread>

namespace drive {
namespace {

using engine::Stage;
using melquin::TouchAction;

constexpr int kFinger = 0;
constexpr float kReachLimit = 3;
/// A request leaves in the first frame and its answer is handled in the second; the third shows what that began.
constexpr int kResponseFrames = 3;
constexpr float kDragRestSeconds = 0.2F;

// Rounds to the nearest frame, so less than half a frame gives 0; lift and drag make sure of one
// frame themselves.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Stage::kFrameSeconds));
}

Node* nthOf(const std::vector<Node*>& nodes, size_t nth) {
    return nth < nodes.size() ? nodes[nth] : nullptr;
}

Node* findWidget(std::string_view className, int tag, size_t nth) {
    Node* screen = nthOf(findByClass(className), nth);
    return screen ? findByTag(*screen, tag) : nullptr;
}

std::string nameOf(std::string_view className, size_t nth) {
    return std::string(className) + (nth > 0 ? "[" + std::to_string(nth) + "]" : "");
}

std::string nameOf(std::string_view className, int tag, size_t nth) {
    return "widget " + std::to_string(tag) + " of " + nameOf(className, nth);
}

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Reachable beats exact: a pair compares its first member first, so a touchable text that merely
// contains the words wins over an equal one that is covered. max_element keeps the first of
// equals, and the reversed range makes that the last one found in the tree. An empty result is
// never dereferenced.
Node* bestText(std::string_view text) {
    const auto rank = [&](const Node* node) { return std::pair(obstacleTo(*node).empty(), textOf(*node) == text); };
    const auto found = findByText(text);
    const auto best = std::ranges::max_element(found.rbegin(), found.rend(), {}, rank);
    return found.empty() ? nullptr : *best;
}

/// The layer that has swallowed the finger's touch, if it has nothing to do with the target.
const Node* thiefOf(const Node& target) {
    // Listeners are asked in the router's order. A claiming layer related to the target ends the
    // search with no thief, while an unrelated one that claims without swallowing is passed over.
    auto& router = Stage::instance().touches();
    for (const engine::Layer* layer : router.listeners()) {
        if (router.claimsOf(*layer).empty()) continue;
        if (isInside(target, *layer) || isInside(*layer, target)) return nullptr;
        if (layer->swallowsTouches()) return layer;
    }
    return nullptr;
}

}  // namespace

Driver::Driver(Setup setup)
    : m_setup(std::move(setup)), m_logListener([this](engine::LogLevel level, std::string_view line) {
          const std::lock_guard lock(m_errorsMutex);
          if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
      }) {
    // The setup counts in seconds and the clock in milliseconds. Simulated time stands still
    // between calls of step and skipTime, the two places that add to m_elapsedMs.
    engine::WallClock::setSource([this] { return m_setup.startTime * 1000 + m_elapsedMs; });
    engine::WallClock::setSeedSource([this] { return m_setup.firstSeed + m_seedsDrawn++; });
}

// quit comes first, so the game ends while both sources still answer. They capture this driver and
// so are cleared before its members go.
Driver::~Driver() {
    quit();
    engine::WallClock::setSource({});
    engine::WallClock::setSeedSource({});
}

sandbox::Sandbox& Driver::server() {
    if (!m_server) m_server = std::make_unique<sandbox::Sandbox>(m_setup.sandbox);
    return *m_server;
}

sandbox::WebServer& Driver::web() {
    if (!m_web) m_web = std::make_unique<sandbox::WebServer>(0, m_setup.updateDirectory);
    return *m_web;
}

DesktopServices& Driver::host() {
    if (!m_host) fail("the game has not been launched");
    return *m_host;
}

void Driver::launch() {
    // quit leaves m_host in place, so this also refuses a second launch after the game has ended.
    if (m_host) fail("the game starts only once in a process");
    melquin::StartOptions options = m_setup.game;
    // Asking for the ports creates both servers here if a caller has not done so already. With an
    // address in the setup, this line creates neither.
    if (!options.server) options.server = melquin::ServerAddress{"127.0.0.1", server().loginPort(), web().port()};
    m_host = std::make_unique<DesktopServices>(
        DesktopServices::Options{.dataDirectory = options.dataDirectory, .recordCalls = true});
    if (!options.host) options.host = m_host.get();
    options.sound = false;
    if (!melquin::start(options)) fail("the game did not start");
    // Set before the first frame, because step refuses to run and fail leaves out the screen tree
    // while it is false.
    m_launched = true;
    melquin::surfaceCreated(melquin::kDesignWidth, melquin::kDesignHeight);
    step();
}

void Driver::quit() {
    if (std::exchange(m_launched, false)) {
        melquin::stop();
        NetManager::singleton()->Release();
    }
    m_window = nullptr;
    m_web = nullptr;
    m_server = nullptr;
}

void Driver::step() {
    if (!m_launched) fail("the game is not running");
    const auto settle = [this] {
        if (m_server && !m_lines.settle(*m_server)) fail("the traffic with the sandbox did not come to rest");
    };
    // Before, for what was done since the last frame; after, so that the server has seen what this frame sent.
    settle();
    // Added before the frame, so that code which asks for the time during it already gets the new
    // value.
    m_elapsedMs += melquin::kStepMilliseconds;
    melquin::step();
    settle();
}

void Driver::run(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

void Driver::letGameRespond() {
    for (int frame = 0; frame < kResponseFrames; ++frame) step();
}

// Tests first and steps afterwards, so a condition that already holds costs no frame. A limit
// worth 60 frames allows 61 tests with 60 frames between them. fail throws, so a return means that
// the condition was met.
void Driver::waitFor(const std::string& what, const Condition& missing, float limit, bool realTime) {
    for (int framesLeft = framesIn(limit);; --framesLeft) {
        const std::string reason = missing();
        if (reason.empty()) return;
        if (framesLeft == 0) fail("gave up waiting for " + what + ": " + reason);
        // An outside server's progress cannot be seen, so it gets the time that a player would give it.
        if (realTime || (!m_server && !NetManager::singleton()->GetLinks().empty())) {
            std::this_thread::sleep_for(std::chrono::milliseconds(melquin::kStepMilliseconds));
        }
        step();
    }
}

Node& Driver::waitAtRest(const std::string& what, const std::function<Node*()>& find,
                         const std::function<std::string(Node&)>& obstacle, float limit) {
    Node* node = nullptr;
    // Empty until the first test without an obstacle, which therefore has no earlier centre to
    // match; a frame has to run before the target can count as at rest.
    std::optional<Vec2> lastCentre;
    int framesFree = 0;
    const auto missing = [&]() -> std::string {
        node = find();
        std::string reason = node ? obstacle(*node) : "there is none";
        framesFree = reason.empty() ? framesFree + 1 : 0;
        if (!reason.empty()) return reason;
        // Something that bobs or pulses for ever is as good as at rest.
        const bool atRest = std::exchange(lastCentre, centreOf(*node)) == centreOf(*node) || framesFree > framesIn(1);
        return atRest ? "" : "it is still moving";
    };
    waitFor(what, missing, limit, false);
    // Not null here: waitFor returns only when the last test passed, and that test needs a node.
    return *node;
}

// Of several visible instances the last in tree order counts. obstacleToScreen asks for one
// reachable control, not for all of them.
Node& Driver::wait(std::string_view className, float limit) {
    const auto topmost = [&] {
        const auto found =
            findVisible(Stage::instance().root(), [&](auto& node) { return isOfClass(node, className); });
        return found.empty() ? nullptr : found.back();
    };
    return waitAtRest(std::string(className), topmost, obstacleToScreen, limit);
}

void Driver::waitGone(std::string_view className, float limit) {
    waitUntil(
        std::string(className) + " to go", [&] { return !isShowing(className); }, limit);
}

void Driver::waitText(std::string_view text, float limit) {
    waitUntil(
        "the text " + quoted(text), [&] { return sees(text); }, limit);
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& done, float limit) {
    waitFor(
        std::string(what), [&] { return done() ? "" : "it did not happen"; }, limit, false);
}

void Driver::waitInRealTime(std::string_view what, const std::function<bool()>& done, float limit) {
    waitFor(
        std::string(what), [&] { return done() ? "" : "it did not happen"; }, limit, true);
}

void Driver::press(const std::string& what, const std::function<Node*()>& find, float seconds,
                   const std::function<void()>& meanwhile) {
    // Held through a Ref because the target is read again after the touch, which the game may
    // answer by taking it off the scene.
    const engine::Ref<Node> target = &waitAtRest("a chance to touch " + what, find, obstacleTo, kReachLimit);
    const Vec2 pixel = Stage::instance().worldToSurface(centreOf(*target));
    melquin::touch(TouchAction::Down, kFinger, pixel.x, pixel.y);
    // A layer with a hit test of its own shows what it takes only by taking it.
    if (const Node* thief = target->isRunning() ? thiefOf(*target) : nullptr) {
        // Worded before the cancel, which may change what the thief shows. The cancel then ends
        // the touch, so the finger is not left down when fail throws.
        const std::string reason = "the touch on " + what + " was taken by " + describe(*thief);
        melquin::touch(TouchAction::Cancel, kFinger, pixel.x, pixel.y);
        fail(reason);
    }
    if (meanwhile) {
        step();
        meanwhile();
    }
    lift(pixel, seconds);
}

// At least one frame lies between down and up, even for a tap with its 0 seconds, so the game gets
// to run with the finger held.
void Driver::lift(Vec2 pixel, float afterSeconds) {
    run(std::max(afterSeconds, Stage::kFrameSeconds));
    melquin::touch(TouchAction::Up, kFinger, pixel.x, pixel.y);
    letGameRespond();
}

void Driver::tap(std::string_view className, int tag, size_t nth) {
    hold(className, tag, 0, nth);
}

void Driver::hold(std::string_view className, int tag, float seconds, size_t nth) {
    press(
        nameOf(className, tag, nth), [&] { return findWidget(className, tag, nth); }, seconds);
}

void Driver::tapInstance(std::string_view className, size_t nth) {
    press(
        nameOf(className, nth), [&] { return nthOf(findByClass(className), nth); }, 0);
}

void Driver::holdInstance(std::string_view className, const std::function<void()>& meanwhile, size_t nth) {
    press(
        nameOf(className, nth), [&] { return nthOf(findByClass(className), nth); }, 0, meanwhile);
}

void Driver::tapText(std::string_view text) {
    press(
        "the text " + quoted(text), [&] { return bestText(text); }, 0);
}

// Only the first visible screen of the class is searched; nth counts the edit boxes inside it.
void Driver::tapField(std::string_view className, size_t nth) {
    const auto field = [&] {
        Node* screen = nthOf(findByClass(className), 0);
        return screen ? nthOf(findByClass("EditBox", screen), nth) : nullptr;
    };
    press(nameOf("EditBox", nth) + " of " + std::string(className), field, 0);
}

// Unlike press, this touches the point at once, without waiting for a target or checking what
// takes the touch.
void Driver::hold(float x, float y, float seconds) {
    melquin::touch(TouchAction::Down, kFinger, x, y);
    lift({x, y}, seconds);
}

void Driver::drag(float fromX, float fromY, float toX, float toY, float seconds) {
    melquin::touch(TouchAction::Down, kFinger, fromX, fromY);
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // Progress ends at exactly 1, so the last move lands on the end point. Over 4 frames from
        // x 100 to 300 the moves go to 150, 200, 250 and 300.
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        melquin::touch(TouchAction::Move, kFinger, std::lerp(fromX, toX, progress), std::lerp(fromY, toY, progress));
    }
    lift({toX, toY}, kDragRestSeconds);
}

void Driver::requireFocus() const {
    if (!melquin::textInputArea()) fail("no edit box has the keyboard");
}

void Driver::type(std::string_view text) {
    requireFocus();
    melquin::insertText(text);
    melquin::key(melquin::KeyCode::Return);
    letGameRespond();
}

void Driver::erase() {
    requireFocus();
    const auto& box = dynamic_cast<const Node&>(*Stage::instance().keyboard().focusOwner());
    // One backspace for each byte that textOf reports, which is at least one for each character.
    for (size_t left = textOf(box).value_or("").size(); left > 0; --left) melquin::key(melquin::KeyCode::Backspace);
}

void Driver::back() {
    melquin::key(melquin::KeyCode::Back);
    letGameRespond();
}

Node& Driver::widget(std::string_view className, int tag, size_t nth) const {
    Node* node = findWidget(className, tag, nth);
    if (!node) fail("there is no " + nameOf(className, tag, nth));
    return *node;
}

std::string Driver::text(std::string_view className, int tag, size_t nth) const {
    const Node& node = widget(className, tag, nth);
    if (!node.isShowing()) fail(nameOf(className, tag, nth) + " is hidden");
    const auto shown = textOf(node);
    if (!shown) fail(nameOf(className, tag, nth) + " has no text");
    return *shown;
}

void Driver::saveScreenshot(const std::string& path) {
    // Opened for the first screenshot and kept for later ones until quit.
    if (!m_window) m_window = GlWindow::open(GlWindow::Kind::Offscreen, melquin::kDesignWidth, melquin::kDesignHeight);
    if (!m_window) throw Failure(std::string("cannot draw: ") + SDL_GetError());
    if (!melquin::screenshot(path)) throw Failure("cannot save " + path);
}

std::vector<std::string> Driver::takeErrors() {
    const std::lock_guard lock(m_errorsMutex);
    return std::exchange(m_errors, {});
}

void Driver::fail(const std::string& reason) const {
    throw Failure(m_launched ? reason + "\nOn the screen:\n" + tree() : reason);
}

}  // namespace drive
