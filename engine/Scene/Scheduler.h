#pragma once

#include "Core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Node;

/// A scheduled call-back. It ends with its owner, and waits while an owner that is a node is not ticking.
class Timer : public Object {
public:
    void cancel() { m_owner = nullptr; }
    bool isActive() const { return m_owner != nullptr; }
    int getPriority() const { return m_priority; }

private:
    friend class Scheduler;
    friend class Node;

    void advance(float dt);

    Weak<Object> m_owner;
    const Node* m_node = nullptr;  // the owner, when it is a node
    std::function<void(float)> m_callback;
    std::string m_name;
    double m_elapsed = 0;
    float m_interval = 0;
    int m_priority = 0;
    bool m_repeats = true;
};

/// Runs a frame in a fixed order: actions, then per-frame updates by priority, then timers; each kind in the order of
/// scheduling. What is scheduled during a frame starts with the next one.
class Scheduler {
public:
    Timer* everyFrame(Object* owner, std::function<void(float)> callback, int priority = 0);
    Timer* every(Object* owner, float seconds, std::function<void(float)> callback);
    Timer* after(Object* owner, float seconds, std::function<void()> callback);
    /// Ends every update and timer of an owner that is not a node. Nodes have unscheduleAll().
    void cancelAll(const Object* owner);

    /// Multiplies the frame time for everything scheduled.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void advance(float dt);

private:
    friend class Node;

    /// An action may be stopped and started again within a frame; the run number tells the stale entry apart.
    struct ActionRun {
        Ref<Action> action;
        uint32_t run = 0;
        bool isLive() const;
    };

    void run(Action& action, Node& node);
    void admitNewcomers();
    void dropFinished();

    float m_timeScale = 1;
    std::vector<ActionRun> m_actions;
    std::vector<Ref<Timer>> m_updates;
    std::vector<Ref<Timer>> m_newUpdates;
    std::vector<Ref<Timer>> m_timers;
};

}  // namespace engine
