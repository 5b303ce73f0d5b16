/*
 * Drives the tree, clock and input in fixed steps, and converts between surface pixels and the
 * design area. Other threads reach it through a locked mailbox that step() empties first.
 */
#include "Scene/Stage.h"

#include "Scene/Node.h"

#include <mutex>

namespace engine {
namespace {
Stage* current = nullptr;

/// Never destroyed, so that a worker can post while the process ends.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;

    static Mailbox& instance() {
        static auto* mailbox = new Mailbox;
        return *mailbox;
    }

    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(calls, {});
    }
};
}  // namespace

Stage::Stage() : m_root(makeRef<Node>()) {
    // Lets children enter as soon as they are added. The current pointer is not set yet, so
    // nothing run here may call instance().
    m_root->enter();
}

Stage::~Stage() = default;

Stage& Stage::instance() {
    if (!current) current = new Stage;
    return *current;
}

void Stage::shutDown() {
    Mailbox::instance().take();
    if (!current) return;
    // Everything is let go while the stage still stands, since destructors may turn to it.
    current->m_root->removeAllChildren();
    drainPool();
    // Dropped call-backs may own objects, hence the second drain.
    std::exchange(current->m_scheduler, {});
    drainPool();
    delete std::exchange(current, nullptr);
}

void Stage::post(std::function<void()> call) {
    Mailbox& mailbox = Mailbox::instance();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.calls.push_back(std::move(call));
}

void Stage::step() {
    // Calls run after the lock is released, so one may post another, which waits for the next
    // step.
    for (const auto& call : Mailbox::instance().take()) call();
    if (!m_paused) {
        ++m_frameCount;
        m_scheduler.advance(kFrameSeconds);
    }
    drainPool();
}

void Stage::draw(Renderer& renderer) {
    m_root->visit(renderer, {});
}

void Stage::setPaused(bool paused) {
    m_paused = paused;
    if (paused) m_touches.cancelAll();
}

float Stage::getViewScale() const {
    const Size surface = getSurfaceSize();
    // The smaller ratio fits both sides: 1136 by 640 on 2272 by 1536 gives 2, not 2.4, and a
    // viewport at (0, 128).
    return std::min(surface.width / m_designSize.width, surface.height / m_designSize.height);
}

Rect Stage::getViewport() const {
    const Size size = m_designSize * getViewScale();
    return {getSurfaceSize().center() - size.center(), size};
}

Vec2 Stage::surfaceToWorld(Vec2 pixel) const {
    // In that case pixel (200, 328) is (100, 100) from the top left, so world (100, 540).
    const Vec2 fromTopLeft = (pixel - getViewport().origin()) / getViewScale();
    return {fromTopLeft.x, m_designSize.height - fromTopLeft.y};
}

Vec2 Stage::worldToSurface(Vec2 point) const {
    return getViewport().origin() + Vec2{point.x, m_designSize.height - point.y} * getViewScale();
}

}  // namespace engine
