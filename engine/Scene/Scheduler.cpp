/*
 * Advances actions, per-frame updates and timers by one scaled time step. New updates wait in a
 * list of their own until the next advance() merges them by priority, while new actions and timers
 * are appended beyond a count taken beforehand. Stopping or cancelling merely marks an entry as
 * done; dropFinished() erases it after the walk, so positions hold while call-backs run.
 */
#include "Scene/Scheduler.h"

#include "Actions/Action.h"
#include "Scene/Node.h"

#include <algorithm>

namespace engine {
namespace {
/// Drops the entries that are done. Their call-backs may own objects whose destructors schedule things, so those are
/// only let go with the pool, when the list is whole again.
template <class Entry, class Done, class Owned>
void sweep(std::vector<Entry>& entries, Done done, Owned owned) {
    std::erase_if(entries, [&](const Entry& entry) {
        if (!done(entry)) return false;
        owned(entry)->keepForFrame();
        return true;
    });
}
}  // namespace

void Timer::advance(float dt) {
    // Holds the owner through the call-back, which may let go of it. It is null once the timer is
    // cancelled, and m_node is read only after that test.
    const Ref<Object> owner = m_owner.get();
    if (!owner || (m_node && !m_node->isTicking())) return;
    m_elapsed += dt;
    if (m_elapsed + kTimeTolerance < m_interval) return;
    // Any excess is dropped, not carried over: an interval of 1 in steps of 0.4 fires on the third
    // step and passes 1.2. Clearing the count first means a call-back that reschedules its own
    // name starts from zero.
    const auto elapsed = static_cast<float>(std::exchange(m_elapsed, 0));
    // Cancelled before the call, so the call-back can schedule the same name afresh.
    if (!m_repeats) cancel();
    m_callback(elapsed);
}

Timer* Scheduler::every(Object* owner, float seconds, std::function<void(float)> callback) {
    Timer* timer = m_timers.emplace_back(makeRef<Timer>());
    timer->m_owner = owner;
    timer->m_node = dynamic_cast<const Node*>(owner);
    timer->m_interval = seconds;
    timer->m_callback = std::move(callback);
    return timer;
}

Timer* Scheduler::after(Object* owner, float seconds, std::function<void()> callback) {
    Timer* timer = every(owner, seconds, [callback = std::move(callback)](float) { callback(); });
    timer->m_repeats = false;
    return timer;
}

Timer* Scheduler::everyFrame(Object* owner, std::function<void(float)> callback, int priority) {
    // An interval of 0 is due on each advance. every() has also appended the timer to m_timers, so
    // that entry is taken off again once m_newUpdates holds it.
    Timer* timer = m_newUpdates.emplace_back(every(owner, 0, std::move(callback)));
    m_timers.pop_back();
    timer->m_priority = priority;
    return timer;
}

void Scheduler::cancelAll(const Object* owner) {
    for (const auto* list : {&m_updates, &m_newUpdates, &m_timers}) {
        for (Timer* timer : *list) {
            if (timer->m_owner == owner) timer->cancel();
        }
    }
}

bool Scheduler::ActionRun::isLive() const {
    return action->isRunning() && action->m_run == run;
}

void Scheduler::run(Action& action, Node& node) {
    action.m_target = &node;
    m_actions.push_back({&action, ++action.m_run});
    action.start(node);
}

void Scheduler::admitNewcomers() {
    for (Ref<Timer>& update : m_newUpdates) {
        // Places the update after its equals: a new 0 among 0, 0, 5 goes third.
        const auto place = std::ranges::upper_bound(m_updates, update->m_priority, {}, &Timer::m_priority);
        m_updates.insert(place, std::move(update));
    }
    m_newUpdates.clear();
}

void Scheduler::dropFinished() {
    sweep(
        m_actions, [](const ActionRun& entry) { return !entry.isLive(); },
        [](const ActionRun& entry) { return entry.action.get(); });
    for (auto* list : {&m_updates, &m_timers}) {
        sweep(
            *list, [](const Timer* timer) { return !timer->isActive(); }, [](Timer* timer) { return timer; });
    }
}

void Scheduler::advance(float dt) {
    dt *= m_timeScale;
    admitNewcomers();
    // By index and count: call-backs append to these lists.
    const size_t actionCount = m_actions.size();
    const size_t timerCount = m_timers.size();

    for (size_t i = 0; i < actionCount; ++i) {
        // A copy, because a call-back that starts an action may reallocate the list.
        const ActionRun entry = m_actions[i];
        if (!entry.isLive()) continue;
        const Ref<Node> node = entry.action->m_target.get();
        if (!node->isTicking()) continue;
        Action::Step step{*node, dt, *entry.action, entry.run};
        // Checked again because the step itself may have stopped or restarted the action, and a
        // new run must not be stopped for the old one.
        if (entry.action->advance(step) && entry.isLive()) node->stopAction(entry.action);
    }
    for (Timer* update : m_updates) update->advance(dt);
    for (size_t i = 0; i < timerCount; ++i) m_timers[i]->advance(dt);
    dropFinished();
}

}  // namespace engine
