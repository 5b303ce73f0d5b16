#pragma once

#include "Core/Geometry.h"
#include "Core/Object.h"
#include "Input/Keyboard.h"
#include "Input/TouchRouter.h"
#include "Scene/Scheduler.h"

#include <functional>
#include <string>

namespace engine {

class Node;
class Renderer;

/// The running tree, its clock and its input, and how the design area maps onto the host's surface.
class Stage {
public:
    /// The game advances in steps of this many seconds, however fast the host draws.
    static constexpr float kFrameSeconds = 1.0F / 40;

    static Stage& instance();
    /// Removes and frees everything; the next instance() is a fresh stage.
    static void shutDown();
    /// Runs a call on the main thread at the start of the next step, in the order of posting. Any thread may post.
    static void post(std::function<void()> call);

    Node& root() { return *m_root; }
    Scheduler& scheduler() { return m_scheduler; }
    TouchRouter& touches() { return m_touches; }
    Keyboard& keyboard() { return m_keyboard; }

    /// One frame: posted calls, the scheduler (unless paused), then the pool.
    void step();
    void draw(Renderer& renderer);
    uint64_t getFrameCount() const { return m_frameCount; }

    /// No time passes while the stage is paused. Pausing cancels the touches in progress.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    /// Asks the host to end the app.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// The size of the world. All of it is always visible, letter-boxed on the surface.
    Size getDesignSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    /// The host's surface in pixels; the design size until the host says otherwise.
    Size getSurfaceSize() const {
        return m_surfaceSize.width > 0 && m_surfaceSize.height > 0 ? m_surfaceSize : m_designSize;
    }
    void setSurfaceSize(Size pixels) { m_surfaceSize = pixels; }
    /// Surface pixels per design unit.
    float getViewScale() const;
    /// Where the world lies on the surface, in pixels. It is centred, so it reads the same with y up or down.
    Rect getViewport() const;
    const std::string& getViewName() const { return m_viewName; }
    void setViewName(std::string name) { m_viewName = std::move(name); }

    /// Surface pixels have their origin at the top left.
    Vec2 surfaceToWorld(Vec2 pixel) const;
    Vec2 worldToSurface(Vec2 point) const;
    /// A touch at a surface pixel, from the host or made up. It is dispatched at once.
    void touch(TouchPhase phase, int id, Vec2 pixel) { m_touches.dispatch(phase, id, surfaceToWorld(pixel)); }

private:
    Stage();
    ~Stage();

    Scheduler m_scheduler;
    TouchRouter m_touches;
    Keyboard m_keyboard;
    Ref<Node> m_root;
    Size m_designSize{1136, 640};
    Size m_surfaceSize;
    std::string m_viewName;
    uint64_t m_frameCount = 0;
    bool m_paused = false;
    bool m_quitRequested = false;
};

}  // namespace engine
