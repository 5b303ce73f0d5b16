#pragma once

#include "Core/Object.h"

namespace engine {

class Node;

/// Durations are met to within this many seconds, so that 0.4 s is 16 frames however the floats round.
inline constexpr double kTimeTolerance = 1e-5;

/// Something a node does over time. Actions/Actions.h has the stock ones.
class Action : public Object {
public:
    /// One frame's worth of time on its way through a tree of actions.
    struct Step {
        Node& node;
        float seconds;  ///< a finishing action leaves here what it did not use
        const Action& root;
        uint32_t run;

        /// Whether a call-back has stopped the tree during this step.
        bool isStopped() const { return !root.isRunning() || root.m_run != run; }
    };

    /// Goes back to the beginning. An action can be started any number of times.
    virtual void start(Node& node) = 0;
    /// True when the action has finished.
    virtual bool advance(Step& step) = 0;

    bool isRunning() const { return m_target != nullptr; }
    bool isRunningOn(const Node& node) const { return m_target == &node; }
    int getTag() const { return m_tag; }

private:
    friend class Node;
    friend class Scheduler;

    void stop() { m_target = nullptr; }
    void setTag(int tag) { m_tag = tag; }

    Weak<Node> m_target;
    uint32_t m_run = 0;
    int m_tag = -1;
};

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut, ExponentialOut };

/// Maps 0 to 0 and 1 to 1; the back easings overshoot in between.
float applyEase(Ease ease, float t);

/// An action of fixed duration. Subclasses say what each point of progress looks like.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration, Ease ease = Ease::Linear) : m_duration(duration), m_ease(ease) {}

    float getDuration() const { return m_duration; }
    Ease getEase() const { return m_ease; }

    /// A fresh action that does the same.
    virtual IntervalAction* copy() const = 0;
    /// A fresh action that undoes this one; null where there is none.
    virtual IntervalAction* reverse() const { return nullptr; }

    void start(Node& node) final;
    bool advance(Step& step) final;

protected:
    virtual void onStart(Node& /*node*/) {}
    /// The last call has exactly 1.
    virtual void onProgress(Node& node, float progress) = 0;

private:
    float m_duration;
    Ease m_ease;
    double m_elapsed = 0;
};

}  // namespace engine
