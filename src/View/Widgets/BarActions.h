/*
 * Timed actions for a progress bar: one runs between two given values, the other is told only
 * where to end. Each copy is built again from the constructor's arguments, so nothing of a run in
 * progress goes with it.
 */
#pragma once

#include "Actions/Action.h"
#include "Common/Engine.h"

// Both move a ProgressBar's percentage, and leave any other node as it is.

class LoadingBarProgressFromTo : public IntervalAction {
public:
    LoadingBarProgressFromTo(float seconds, float from, float to) : IntervalAction(seconds), m_from(from), m_to(to) {}
    static LoadingBarProgressFromTo* create(float seconds, float from, float to) {
        return make<LoadingBarProgressFromTo>(seconds, from, to);
    }

    IntervalAction* copy() const override { return create(getDuration(), m_from, m_to); }
    // Swaps the ends and keeps the time: 20 to 80 in 2 seconds becomes 80 to 20 in 2 seconds.
    IntervalAction* reverse() const override { return create(getDuration(), m_to, m_from); }

private:
    void onProgress(Node& node, float progress) override;

    float m_from;
    float m_to;
};

// From wherever the bar stands when it starts.
class LoadingBarProgressTo : public IntervalAction {
public:
    LoadingBarProgressTo(float seconds, float to) : IntervalAction(seconds), m_to(to) {}
    static LoadingBarProgressTo* create(float seconds, float to) { return make<LoadingBarProgressTo>(seconds, to); }

    // m_from is left out, since it belongs to a single run and not to the action's description.
    IntervalAction* copy() const override { return create(getDuration(), m_to); }

private:
    void onStart(Node& node) override;
    void onProgress(Node& node, float progress) override;

    float m_from = 0;
    float m_to;
};
