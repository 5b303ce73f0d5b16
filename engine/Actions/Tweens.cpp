/*
 * Builds the interval actions out of two kinds of function. A Plan runs at every start, looks at
 * the node as it is then and returns a Progress, which sets the node for each eased point in time.
 * That is why one action can be started repeatedly and a relative move sets out from wherever the
 * node stands. Reversing swaps a tween's two plans, so tweens given only one plan have no reverse.
 */
#include "Actions/Actions.h"
#include "Scene/Node.h"

namespace engine::act {
namespace {
using Progress = std::function<void(Node&, float)>;
/// Looks at the node as the action starts, and says how to go on from there.
using Plan = std::function<Progress(const Node&)>;

class Tween : public IntervalAction {
public:
    Tween(float seconds, Ease ease, Plan plan, Plan reversePlan = {})
        : IntervalAction(seconds, ease), m_plan(std::move(plan)), m_reversePlan(std::move(reversePlan)) {}

    // The copy gets the plans but not the progress under way; it has to be started before it can
    // advance.
    IntervalAction* copy() const override { return make<Tween>(getDuration(), getEase(), m_plan, m_reversePlan); }
    IntervalAction* reverse() const override {
        return m_reversePlan ? make<Tween>(getDuration(), getEase(), m_reversePlan, m_plan) : nullptr;
    }

private:
    void onStart(Node& node) override { m_progress = m_plan(node); }
    void onProgress(Node& node, float progress) override { m_progress(node, progress); }

    Plan m_plan;
    Plan m_reversePlan;
    Progress m_progress;
};

template <class T>
T mix(T from, T to, float t) {
    // Returns the target itself at the end, as the sum could miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

// Halfway from 0 to 255 is 127.5, which gives 128. Needs t between 0 and 1: an overshooting ease
// could leave the range of a byte, and the fades here are all linear.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(mix<float>(from, to, t)));
}

/// Follows `path` (progress to position), shifted by whatever else has moved the node meanwhile.
template <class Path>
Progress follow(Vec2 start, Path path) {
    // Whatever the node has moved since the last call counts as drift and stays in. On a path from
    // 0 to 100, at 50 something pushes the node to 60; at t 0.75 it is then set to 85, not 75. The
    // state lives in the closure, so each start begins with no drift.
    return [path, last = start, drift = Vec2{}](Node& node, float t) mutable {
        drift += node.getPosition() - last;
        last = path(t) + drift;
        node.setPosition(last);
    };
}

Progress straight(Vec2 from, Vec2 to) {
    return follow(from, [=](float t) { return mix(from, to, t); });
}

Progress curve(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    return follow(from, [=](float t) {
        const float u = 1 - t;
        // The four weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
    });
}

Plan shift(Vec2 offset) {
    return [=](const Node& node) { return straight(node.getPosition(), node.getPosition() + offset); };
}

Progress turn(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(mix(from, to, t)); };
}

Plan turnBy(float degrees) {
    return [=](const Node& node) { return turn(node.getRotation(), node.getRotation() + degrees); };
}

Progress fade(uint8_t from, uint8_t to) {
    return [=](Node& node, float t) { node.setOpacity(mixChannel(from, to, t)); };
}

// For a progress that does not depend on the node's state at the start.
Plan always(Progress progress) {
    return [progress = std::move(progress)](const Node&) { return progress; };
}
}  // namespace

IntervalAction* moveBy(float seconds, Vec2 offset, Ease ease) {
    return make<Tween>(seconds, ease, shift(offset), shift(-offset));
}

IntervalAction* moveTo(float seconds, Vec2 position, Ease ease) {
    return make<Tween>(seconds, ease, [=](const Node& node) { return straight(node.getPosition(), position); });
}

IntervalAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
    return make<Tween>(seconds, ease, [=](const Node& node) {
        const Vec2 start = node.getPosition();
        // The offsets become positions here, at the start, because curve works with absolute
        // points.
        return curve(start, start + control1, start + control2, start + end);
    });
}

IntervalAction* scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

IntervalAction* scaleTo(float seconds, Vec2 scale, Ease ease) {
    return make<Tween>(seconds, ease, [=](const Node& start) -> Progress {
        return [scale, from = Vec2{start.getScaleX(), start.getScaleY()}](Node& node, float t) {
            const Vec2 now = mix(from, scale, t);
            node.setScaleX(now.x);
            node.setScaleY(now.y);
        };
    });
}

IntervalAction* rotateBy(float seconds, float degrees, Ease ease) {
    return make<Tween>(seconds, ease, turnBy(degrees), turnBy(-degrees));
}

IntervalAction* fadeIn(float seconds) {
    return make<Tween>(seconds, Ease::Linear, always(fade(0, 255)), always(fade(255, 0)));
}

IntervalAction* fadeOut(float seconds) {
    // The reverse of fadeIn has a plan of its own from 255 to 0, and its reverse in turn fades in.
    return fadeIn(seconds)->reverse();
}

IntervalAction* fadeTo(float seconds, uint8_t opacity) {
    return make<Tween>(seconds, Ease::Linear, [=](const Node& node) { return fade(node.getOpacity(), opacity); });
}

IntervalAction* delay(float seconds) {
    // Given as both plans, so that a delay reversed is again a delay instead of null.
    const Plan wait = always([](Node&, float) {});
    return make<Tween>(seconds, Ease::Linear, wait, wait);
}

IntervalAction* tween(float seconds, std::function<void(float)> onProgress, Ease ease) {
    // The call-back is called without a check, so it must not be empty.
    return make<Tween>(seconds, ease, always([onProgress = std::move(onProgress)](Node&, float t) { onProgress(t); }));
}

}  // namespace engine::act
