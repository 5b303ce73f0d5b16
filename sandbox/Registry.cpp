/*
 * Collects what features register and routes requests, events and the start signal to them.
 * Feature objects only note their install functions; installAll later runs these on a Registry,
 * which fills its tables. After that dispatch, notify and notifyStart just read them.
 */
#include "sandbox/Registry.h"

#include "Core/Log.h"

namespace sandbox {
namespace {

std::vector<void (*)(Registry&)>& installers() {
    // A local static is built on first use, so Feature objects in other files can register during
    // static initialisation, whose order across files is not fixed.
    static std::vector<void (*)(Registry&)> all;
    return all;
}

}  // namespace

Feature::Feature(void (*install)(Registry&)) {
    installers().push_back(install);
}

void Feature::installAll(Registry& registry) {
    for (const auto install : installers()) install(registry);
}

void Registry::addRoute(MsgKey key, Route route) {
    // emplace keeps the route that came first; the second is logged and dropped.
    if (!m_routes.emplace(key, std::move(route)).second) {
        engine::logError("sandbox: two features answer request %s", DescribeMsgKey(key).c_str());
    }
}

const Registry::Route* Registry::find(MsgKey key) const {
    // Regular routes are searched first, so a fallback answers only while no feature has claimed
    // the key.
    for (const auto* routes : {&m_routes, &m_fallbacks}) {
        if (const auto found = routes->find(key); found != routes->end()) return &found->second;
    }
    return nullptr;
}

void Registry::dispatch(World& world, Connection& line, ByteView body) const {
    const auto refuse = [&](const char* reason) {
        engine::logWarning("sandbox: request %s %s", DescribeMsgKey(KeyOf(body)).c_str(), reason);
    };
    const Route* route = find(KeyOf(body));
    if (!route) return refuse("is unknown");
    if ((route->access == Access::Login) != (line.service == Service::Login)) return refuse("is for the other server");
    // The handlers of in-world requests dereference line.role, so this check must come before the
    // call.
    if (route->access == Access::InWorld && !line.role) return refuse("needs a role in the world");
    if (!route->handle(world, line, body)) refuse("is too short");
}

void Registry::notify(Role& role, std::type_index type, const void* event) const {
    // The event travels as a bare pointer that listeners cast back, so type must be the exact type
    // it points to.
    const auto listeners = m_listeners.find(type);
    if (listeners == m_listeners.end()) return;
    for (const auto& listener : listeners->second) listener(role, event);
}

void Registry::seed(std::string name, Seeder seeder) {
    if (!m_seeders.emplace(name, seeder).second) engine::logError("sandbox: two seeders are named %s", name.c_str());
}

void Registry::notifyStart(World& world) const {
    for (const auto starter : m_starters) starter(world);
}

}  // namespace sandbox
