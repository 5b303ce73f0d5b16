#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <set>

#include "sandbox/Network.h"
#include "sandbox/World.h"

namespace sandbox {

// The login server and the game server. Everything but stop() belongs to the thread that calls poll() or run().
class Sandbox {
public:
    using Body = std::vector<uint8_t>;

    // Listens at once. Throws when a port is taken or the database or a seed cannot be read.
    explicit Sandbox(const Options& options);
    // Saves.
    ~Sandbox();

    uint16_t loginPort() const { return m_network.port(Service::Login); }
    uint16_t gamePort() const { return m_network.port(Service::Game); }

    // Answers what has arrived and sends what has changed, without waiting. Returns whether any line was active.
    bool poll();
    // Serves, and saves every second, until stop().
    void run();
    // From any thread or a signal handler.
    void stop() { m_stopped = true; }

    // For tests.

    World& world() { return m_world; }
    Settings& settings() { return m_world.settings; }
    const Traffic& traffic() const { return m_network.traffic(); }

    std::vector<std::shared_ptr<Connection>> connections() const { return m_network.connections(); }

    // The clock runs on from there.
    void setTime(int64_t seconds) { m_world.setTime(seconds); }
    void advanceTime(int64_t seconds) { m_world.setTime(m_world.now() + seconds); }

    // The account's role, both created when missing. Change it freely: an online client is told at the next poll.
    Role& prepareRole(const std::string& account, const std::string& password, uint16_t server = kFirstServer);
    Role* findRole(const std::string& account, uint16_t server = kFirstServer);

    // Every request received since the last clearRequests(), withheld or not. Needs Options::underTest.
    const std::vector<Body>& requests() const { return m_requests; }
    template <WireMessage Request>
    std::vector<Request> requests() const {
        std::vector<Request> found;
        for (const Body& body : m_requests) {
            const Received<Request> request(body);
            if (KeyOf(body) == Request::kKey && request) found.push_back(*request);
        }
        return found;
    }
    void clearRequests() { m_requests.clear(); }

    // Sends to every client of one server.
    void push(ByteView body, Service service = Service::Game);
    template <WireMessage T>
    void push(const T& message, Service service = Service::Game) {
        push(BytesOf(message), service);
    }

    // Requests of that kind wait, unanswered, until release().
    void withhold(MsgKey request) { m_withheldKeys.insert(request); }
    // Answers every withheld request, in the order of arrival, and withholds nothing more.
    void release();
    // The same for one kind only; the others still wait.
    void release(MsgKey request);

    // The line that sends the next message of that kind breaks off in the middle of its frame.
    void cutInside(MsgKey message) { m_network.cutInside(message); }
    // The line that brings the next request of that kind breaks off before the request is read or recorded.
    void cutBefore(MsgKey request) { m_cutBefore = request; }
    // Drops every connection. A client that comes back resumes, unless the permits were forgotten.
    void cutLines();
    void forgetPermits() { m_world.permits.clear(); }

private:
    void receive(const std::shared_ptr<Connection>& line, ByteView body);
    void answer(Connection& line, ByteView body);
    void answerWithheld(const std::function<bool(MsgKey)>& released);
    void save();

    World m_world;
    Network m_network;
    const bool m_recordsRequests;
    std::atomic<bool> m_stopped = false;
    std::vector<Body> m_requests;
    std::set<MsgKey> m_withheldKeys;
    std::optional<MsgKey> m_cutBefore;
    std::vector<std::pair<std::weak_ptr<Connection>, Body>> m_withheld;
};

}  // namespace sandbox
