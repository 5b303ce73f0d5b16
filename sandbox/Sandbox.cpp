/*
 * Joins the world to the network: the network hands each arriving body to receive(), which may cut
 * the line, record the body or hold it back, and otherwise passes it to answer() for dispatch.
 * After each answer, and on each poll or tick, the world is updated. Held bodies wait in one list
 * until a release answers them by the same path.
 */
#include "sandbox/Sandbox.h"

#include "Core/Log.h"
#include "Network/Wire/CompressionManager.h"

#include <utility>

namespace sandbox {
namespace {

constexpr int kTickMilliseconds = 200;
// Five ticks of 200 ms make one save a second.
constexpr int kTicksPerSave = 5;

void leaveWorld(Connection& line) {
    if (line.role) line.role->detach();
}

}  // namespace

Sandbox::Sandbox(const Options& options)
    : m_world(options), m_network(options.loginPort, options.gamePort, m_world.settings,
                                  {[this](const auto& line, ByteView body) { receive(line, body); }, leaveWorld}),
      m_recordsRequests(options.underTest) {
    CompressionManager::Init();
    m_world.gamePort = gamePort();
}

Sandbox::~Sandbox() {
    save();
}

// Also called from the destructor, which must not let an exception out, so a failure is logged and
// the program goes on.
void Sandbox::save() {
    try {
        m_world.save();
    } catch (const std::exception& error) {
        engine::logError("sandbox: cannot save: %s", error.what());
    }
}

bool Sandbox::poll() {
    m_world.update();
    return m_network.poll();
}

void Sandbox::run() {
    for (uint64_t tick = 1; !m_stopped; ++tick) {
        m_network.runFor(kTickMilliseconds);
        m_world.update();
        if (tick % kTicksPerSave == 0) save();
    }
}

void Sandbox::receive(const std::shared_ptr<Connection>& line, ByteView body) {
    if (body.size() < sizeof(MSG_BASE)) return;
    // Checked before recording, so the request that triggers the cut leaves no trace, and reset so
    // that it happens once.
    if (m_cutBefore == KeyOf(body)) {
        m_cutBefore.reset();
        return line->cut();
    }
    if (m_recordsRequests) m_requests.emplace_back(body.begin(), body.end());
    if (m_withheldKeys.contains(KeyOf(body))) {
        m_withheld.emplace_back(line, Body(body.begin(), body.end()));
    } else {
        answer(*line, body);
    }
}

// A handler that throws costs its client the connection, but not the server its loop.
void Sandbox::answer(Connection& line, ByteView body) {
    try {
        m_world.registry.dispatch(m_world, line, body);
        m_world.update();
    } catch (const std::exception& error) {
        engine::logError("sandbox: request %s failed: %s", DescribeMsgKey(KeyOf(body)).c_str(), error.what());
        line.cut();
    }
}

Role& Sandbox::prepareRole(const std::string& account, const std::string& password, uint16_t server) {
    if (Role* role = findRole(account, server)) return *role;
    const auto known = m_world.database.findAccount(account);
    return m_world.createRole(known ? known->id : m_world.database.addAccount(account, password), server, account);
}

Role* Sandbox::findRole(const std::string& account, uint16_t server) {
    const auto known = m_world.database.findAccount(account);
    return known ? m_world.findRoleOfAccount(known->id, server) : nullptr;
}

void Sandbox::push(ByteView body, Service service) {
    m_world.update();
    for (const auto& line : m_network.connections()) {
        if (line->service == service) line->send(body);
    }
}

void Sandbox::release() {
    m_withheldKeys.clear();
    answerWithheld([](MsgKey) { return true; });
}

void Sandbox::release(MsgKey request) {
    m_withheldKeys.erase(request);
    answerWithheld([request](MsgKey key) { return key == request; });
}

// The due requests are moved out before any is answered, so that the list is not being walked
// while handlers run. Their order is kept.
void Sandbox::answerWithheld(const std::function<bool(MsgKey)>& released) {
    decltype(m_withheld) due;
    std::erase_if(m_withheld, [&](auto& withheld) {
        if (!released(KeyOf(withheld.second))) return false;
        due.push_back(std::move(withheld));
        return true;
    });
    for (const auto& [handle, body] : due) {
        // The list holds weak pointers, so a request whose connection has since gone is dropped.
        if (const auto line = handle.lock()) answer(*line, body);
    }
}

void Sandbox::cutLines() {
    for (const auto& line : m_network.connections()) {
        // Detaching here frees the role at once, without waiting for the network to notice the
        // cut.
        leaveWorld(*line);
        line->cut();
    }
}

}  // namespace sandbox
