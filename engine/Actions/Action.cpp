/*
 * Turns frame time into progress for actions of fixed duration. Starting rewinds the clock; each
 * advance adds the step's seconds, eases the share of the duration that has passed, hands it to
 * onProgress and leaves unused time in the step.
 */
#include "Actions/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158F;
    // Pins both ends, which the curves alone would miss: ExponentialOut reaches only about 0.999
    // at 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackIn: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::BackOut: return 1 - applyEase(Ease::BackIn, 1 - t);
    case Ease::ExponentialOut: return 1 - std::exp2(-10 * t);
    }
    return t;
}

void IntervalAction::start(Node& node) {
    m_elapsed = 0;
    onStart(node);
}

bool IntervalAction::advance(Step& step) {
    m_elapsed += step.seconds;
    // Written so that a duration that is not a number ends at once.
    const bool finished = !(m_elapsed + kTimeTolerance < m_duration);
    // With a duration of 0.4 and 0.41 elapsed, 0.01 is left over. The lower bound of 0 covers
    // finishing a hair early, within the tolerance.
    step.seconds = finished ? std::min(step.seconds, static_cast<float>(std::max(0.0, m_elapsed - m_duration))) : 0;
    onProgress(step.node, finished ? 1 : applyEase(m_ease, static_cast<float>(m_elapsed / m_duration)));
    return finished;
}

}  // namespace engine
