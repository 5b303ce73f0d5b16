/*
 * Keeps a list of observers and calls those signed up for the posted name whose owner still lives.
 */
#include "Services/Notifications.h"

namespace engine {

Notifications& Notifications::instance() {
    static auto* notifications = new Notifications;
    return *notifications;
}

void Notifications::observe(Object* owner, std::string name, std::function<void()> callback) {
    // Entries of dead or forgotten owners are dropped here, not in forget().
    std::erase_if(m_observers, [](const Ref<Observer>& observer) { return !observer->owner; });
    Observer& observer = *m_observers.emplace_back(makeRef<Observer>());
    observer.owner = owner;
    observer.name = std::move(name);
    observer.callback = std::move(callback);
}

void Notifications::forget(const Object* owner, std::string_view name) {
    for (Observer* observer : m_observers) {
        // Only marked, so that a post() under way skips it too.
        if (observer->owner == owner && observer->name == name) observer->owner = nullptr;
    }
}

void Notifications::post(std::string_view name) {
    // Walks a copy, since call-backs may sign up others; those miss the current event.
    for (const Observer* observer : std::vector(m_observers)) {
        // Keeps the owner alive through its call-back.
        const Ref<Object> owner = observer->owner.get();
        if (owner && observer->name == name) observer->callback();
    }
}

}  // namespace engine
