#pragma once

#include <functional>
#include <map>
#include <span>
#include <typeindex>

#include "Model/Protocol/Received.h"
#include "sandbox/Connection.h"

namespace engine {
class Random;
}

namespace sandbox {

class World;

// Who answers which request, and who listens to which event.
class Registry {
public:
    template <class Request>
    using RoleHandler = void (*)(Role&, const Request&);
    template <class Request>
    using LineHandler = void (*)(World&, Connection&, const Request&);

    // A request from a role in the world. To read what follows the struct, take a Received<Request>.
    template <WireMessage Request>
    void request(RoleHandler<Request> handler) {
        add<Request>(Access::InWorld, [handler](World&, Connection& line, auto& got) { handler(*line.role, *got); });
    }
    template <WireMessage Request>
    void request(RoleHandler<Received<Request>> handler) {
        add<Request>(Access::InWorld, [handler](World&, Connection& line, auto& got) { handler(*line.role, got); });
    }
    // The same, for as long as no feature registers the request itself.
    template <WireMessage Request>
    void fallback(RoleHandler<Request> handler) {
        m_fallbacks[Request::kKey] = route<Request>(
            Access::InWorld, [handler](World&, Connection& line, auto& got) { handler(*line.role, *got); });
    }
    // A request to the login server.
    template <WireMessage Request>
    void login(LineHandler<Request> handler) {
        add<Request>(Access::Login,
                     [handler](World& world, Connection& line, auto& got) { handler(world, line, *got); });
    }
    // A request to the game server that needs no role.
    template <WireMessage Request>
    void lobby(LineHandler<Request> handler) {
        add<Request>(Access::Lobby,
                     [handler](World& world, Connection& line, auto& got) { handler(world, line, *got); });
    }

    // Any struct can be an event; Events.h has the shared ones.
    template <class Event>
    void event(RoleHandler<Event> listener) {
        m_listeners[typeid(Event)].push_back(
            [listener](Role& role, const void* event) { listener(role, *static_cast<const Event*>(event)); });
    }
    // Called once, when the saved and seeded roles are there.
    void start(void (*listener)(World&)) { m_starters.push_back(listener); }

    // Gives the population (Population.h) a feature's own state, once in a world's life: as the population is made, or
    // at the first start that has the feature. The world remembers `name`. `random` is the seeder's own stream, the
    // same in every world made from the same seed, whatever other seeders there are.
    using Seeder = void (*)(World&, std::span<Role* const> population, engine::Random& random);
    void seed(std::string name, Seeder seeder);
    const std::map<std::string, Seeder>& seeders() const { return m_seeders; }

    void dispatch(World& world, Connection& line, ByteView body) const;
    void notify(Role& role, std::type_index type, const void* event) const;
    void notifyStart(World& world) const;

private:
    enum class Access { Login, Lobby, InWorld };
    struct Route {
        Access access;
        std::function<bool(World&, Connection&, ByteView)> handle;  // false when the body is too short
    };

    template <WireMessage Request>
    static Route route(Access access, auto call) {
        return {access, [call](World& world, Connection& line, ByteView body) {
                    const Received<Request> received(body);
                    if (received) call(world, line, received);
                    return static_cast<bool>(received);
                }};
    }
    template <WireMessage Request>
    void add(Access access, auto call) {
        addRoute(Request::kKey, route<Request>(access, call));
    }
    void addRoute(MsgKey key, Route route);
    const Route* find(MsgKey key) const;

    std::map<MsgKey, Route> m_routes;
    std::map<MsgKey, Route> m_fallbacks;
    std::map<std::type_index, std::vector<std::function<void(Role&, const void*)>>> m_listeners;
    std::vector<void (*)(World&)> m_starters;
    std::map<std::string, Seeder> m_seeders;
};

// One of these at the end of a file makes it part of every sandbox.
class Feature {
public:
    explicit Feature(void (*install)(Registry&));

    static void installAll(Registry& registry);
};

}  // namespace sandbox
