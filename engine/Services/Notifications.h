#pragma once

#include "Core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Named events, delivered at once to their observers in the order they signed up. Main thread only.
class Notifications {
public:
    static Notifications& instance();

    /// The call-back runs for as long as `owner` lives.
    void observe(Object* owner, std::string name, std::function<void()> callback);
    void forget(const Object* owner, std::string_view name);
    void post(std::string_view name);

private:
    struct Observer : Object {
        Weak<Object> owner;
        std::string name;
        std::function<void()> callback;
    };

    std::vector<Ref<Observer>> m_observers;
};

}  // namespace engine
