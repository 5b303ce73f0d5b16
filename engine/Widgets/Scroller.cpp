/*
 * Slides a content node inside a view by setting its position. A drag, a timed journey and a glide
 * all work out an offset and pass it to moveTo(), which reports real changes through the
 * call-back. update() must run each frame: it measures the finger's speed during a drag, or else
 * advances the journey, or else the glide that endDrag() starts. Starting a drag or a scroll drops
 * the journey and the speed left from before.
 */
#include "Widgets/Scroller.h"

#include "Actions/Action.h"

namespace engine {
namespace {
constexpr float kStretch = 0.4F;  // how much of a pull past the end shows
// Decay rates, per second.
constexpr float kFriction = 3.5F;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;
// Speeds, in units a second.
constexpr float kRestSpeed = 15;
constexpr float kRushSpeed = 300;
constexpr float kTopSpeed = 4000;
}  // namespace

Scroller::Scroller(Node& view, Node& content, std::function<void()> onMoved)
    : m_view(view), m_content(content), m_onMoved(std::move(onMoved)) {}

Vec2 Scroller::offsetAt(Vec2 fraction) const {
    return clamped(m_view.getContentSize().at(fraction) - m_content.getContentSize().at(fraction));
}

// Slack is negative when the content is the larger. A view 100 high with content 300 high allows y
// from -200 to 0; content 60 high gives slack 40 and pins y at 40, against the top.
Vec2 Scroller::clamped(Vec2 offset) const {
    const Vec2 slack = m_view.getContentSize().at({1, 1}) - m_content.getContentSize().at({1, 1});
    return {std::clamp(offset.x, std::min(slack.x, 0.0F), 0.0F),
            std::clamp(offset.y, slack.y, std::max(slack.y, 0.0F))};
}

void Scroller::moveTo(Vec2 target) {
    if (target == offset()) return;
    m_content.setPosition(target);
    m_onMoved();
}

void Scroller::stop() {
    m_journey.reset();
    m_velocity = {};
}

void Scroller::scrollTo(Vec2 target, float seconds, std::function<void()> onArrived) {
    stop();
    m_drag.reset();
    m_gliding = false;
    // The target of a timed scroll is clamped in travel() on each frame, since the content may be
    // resized on the way.
    if (seconds > 0)
        m_journey = Journey{offset(), target, seconds, 0, std::move(onArrived)};
    else
        moveTo(clamped(target));
}

void Scroller::resizeContent(Size size) {
    const Vec2 before = offset();
    const float growth = size.height - m_content.getContentSize().height;
    m_content.setContentSize(size);
    // Content grows upwards from its origin, so the origin drops by the growth to hold the top
    // still. This does not call m_onMoved; the caller must refresh what depends on the offset.
    m_content.setPosition(clamped(before - Vec2{0, growth}));
    if (m_drag) {
        // Without this shift the next dragTo() would undo the correction, and update() would take
        // it for finger speed.
        m_drag->grip += offset() - before;
        m_drag->lastFrameOffset += offset() - before;
    }
}

bool Scroller::acceptsDrag(Vec2 movement) const {
    const bool sideways = std::abs(movement.x) > std::abs(movement.y);
    return direction == ScrollDirection::Both || sideways == (direction == ScrollDirection::Horizontal);
}

void Scroller::dragTo(const Touch& touch) {
    if (!m_drag) {
        stop();
        m_drag = Drag{offset() - m_view.toLocal(touch.previous), offset()};
    }
    Vec2 wanted = m_view.toLocal(touch.location) + m_drag->grip;
    if (direction == ScrollDirection::Vertical) wanted.x = offset().x;
    if (direction == ScrollDirection::Horizontal) wanted.y = offset().y;
    const Vec2 inside = clamped(wanted);
    // A pull 50 units past the end shows as 20.
    moveTo(bounces ? inside + (wanted - inside) * kStretch : inside);
}

void Scroller::endDrag() {
    if (!std::exchange(m_drag, std::nullopt)) return;
    if (!glides) m_velocity = {};
    // Set even when glides is off, because glide() also brings stretched content back.
    m_gliding = true;
}

bool Scroller::isRushing() const {
    return m_gliding && m_velocity.length() > kRushSpeed;
}

void Scroller::update(float dt) {
    if (dt <= 0) return;
    if (m_drag) {
        // Averaging with the previous speed smooths uneven frames, and halves the speed on each
        // frame that the finger rests.
        m_velocity = (m_velocity + (offset() - std::exchange(m_drag->lastFrameOffset, offset())) / dt) / 2;
        if (m_velocity.length() > kTopSpeed) m_velocity = m_velocity * (kTopSpeed / m_velocity.length());
    } else if (m_journey) {
        travel(dt);
    } else if (m_gliding) {
        glide(dt);
    }
}

void Scroller::travel(float dt) {
    if (!m_journey) return;
    m_journey->elapsed += dt;
    const Vec2 end = clamped(m_journey->to);
    if (m_journey->elapsed + kTimeTolerance < m_journey->seconds) {
        const float progress = applyEase(Ease::SineOut, m_journey->elapsed / m_journey->seconds);
        return moveTo(m_journey->from + (end - m_journey->from) * progress);
    }
    // The journey is cleared before any call-back runs, so that one started from there is not
    // wiped out.
    const std::function<void()> onArrived = std::move(m_journey->onArrived);
    m_journey.reset();
    moveTo(end);
    if (onArrived) onArrived();
}

void Scroller::glide(float dt) {
    const Vec2 next = offset() + m_velocity * dt;
    const Vec2 inside = clamped(next);
    // Exponential decay makes the motion independent of the frame rate: after 0.05 seconds about
    // half of the overshoot is left.
    const Vec2 beyond = bounces ? (next - inside) * std::exp(-kSpring * dt) : Vec2{};
    m_velocity = m_velocity * std::exp(-(next == inside ? kFriction : kEdgeFriction) * dt);
    if (m_velocity.length() < kRestSpeed && beyond.length() < 0.5F) {
        m_gliding = false;
        m_velocity = {};
        return moveTo(inside);
    }
    moveTo(inside + beyond);
}

}  // namespace engine
