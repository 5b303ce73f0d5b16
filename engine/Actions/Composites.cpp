/*
 * Actions that run other actions in turn, side by side or repeatedly, and the instant ones that
 * only have an effect. A Step travels down through advance; a child that finishes leaves its
 * unused seconds there for whatever follows in the same frame. A child's call-back can stop or
 * restart the whole tree, so the composites check isStopped after advancing a child and before
 * they touch their own progress.
 */
#include "Actions/Actions.h"
#include "Scene/Node.h"

#include <optional>

namespace engine::act {
namespace {
// Leaves the seconds of the step untouched, so a sequence goes straight on to its next step in the
// same frame.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    void start(Node&) override {}
    bool advance(Step& step) override {
        m_effect(step.node);
        return true;
    }

private:
    std::function<void(Node&)> m_effect;
};

// Holds a Ref to each action and drops nulls, so the loops over the result need no check.
std::vector<Ref<Action>> own(const std::vector<Action*>& actions) {
    std::vector<Ref<Action>> owned;
    for (Action* action : actions) {
        if (action) owned.emplace_back(action);
    }
    return owned;
}

class Sequence : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) : m_steps(own(steps)) {}

    void start(Node& node) override {
        m_current = 0;
        if (!m_steps.empty()) m_steps[0]->start(node);
    }

    bool advance(Step& step) override {
        while (m_current < m_steps.size()) {
            // If a call-back restarted the tree, start has already set m_current back to 0, and
            // counting on from there would skip the first step. Otherwise the time left goes on:
            // two delays of 0.1 given 0.15 leave 0.05 for the second.
            if (!m_steps[m_current]->advance(step) || step.isStopped()) return false;
            if (++m_current < m_steps.size()) m_steps[m_current]->start(step.node);
        }
        return true;
    }

private:
    std::vector<Ref<Action>> m_steps;
    size_t m_current = 0;
};

class Parallel : public Action {
public:
    explicit Parallel(const std::vector<Action*>& parts) : m_parts(own(parts)) {}

    void start(Node& node) override {
        m_finished.assign(m_parts.size(), false);
        for (Action* part : m_parts) part->start(node);
    }

    bool advance(Step& step) override {
        // The parts run at the same time, so each gets the full step rather than what the one
        // before it left.
        const Step whole = step;
        bool allFinished = true;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (m_finished[i]) continue;
            Step own = whole;
            const bool finished = m_parts[i]->advance(own);
            if (step.isStopped()) return false;
            m_finished[i] = finished;
            allFinished = allFinished && finished;
            // The longest part decides what is left: parts leaving 0.05 and 0.02 make it 0.02, and
            // an interval still running makes it 0.
            step.seconds = std::min(step.seconds, own.seconds);
        }
        return allFinished;
    }

private:
    std::vector<Ref<Action>> m_parts;
    std::vector<bool> m_finished;
};

class Repeat : public Action {
public:
    /// Without `times`, for ever.
    Repeat(Action* action, std::optional<uint32_t> times) : m_action(action), m_times(times) {}

    void start(Node& node) override {
        m_rounds = 0;
        m_action->start(node);
    }

    bool advance(Step& step) override {
        // An empty m_times equals no number, so the loop then has no end of its own. With 0 times
        // it is over before the first round.
        while (m_rounds != m_times) {
            const float before = step.seconds;
            if (!m_action->advance(step) || step.isStopped()) return false;
            // Leaves before the restart, so that the action is not started again after its last
            // round.
            if (++m_rounds == m_times) break;
            m_action->start(step.node);
            // An endless action that takes no time gets a round a frame.
            if (!m_times && step.seconds >= before) return false;
        }
        return true;
    }

private:
    Ref<Action> m_action;
    std::optional<uint32_t> m_times;
    uint32_t m_rounds = 0;
};
}  // namespace

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(std::vector<Action*> steps) {
    return make<Sequence>(steps);
}

Action* parallel(std::vector<Action*> parts) {
    return make<Parallel>(parts);
}

Action* repeat(Action* action, uint32_t times) {
    return make<Repeat>(action, times);
}

Action* forever(Action* action) {
    return make<Repeat>(action, std::nullopt);
}

}  // namespace engine::act
