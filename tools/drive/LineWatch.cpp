/*
 * Polls the sandbox and compares its connections with the client's links, matched by server port
 * and client port, until both ends agree or half a minute of real time has passed.
 */
#include "tools/drive/LineWatch.h"

#include "Network/NetManager.h"
#include "sandbox/Sandbox.h"

#include <thread>

namespace drive {

bool LineWatch::settle(sandbox::Sandbox& server) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (server.poll(); !isSettled(server); server.poll()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

bool LineWatch::isSettled(const sandbox::Sandbox& server) {
    std::map<std::pair<uint16_t, uint16_t>, std::shared_ptr<sandbox::Connection>> lines;
    for (const auto& line : server.connections()) {
        const uint16_t port = line->service == sandbox::Service::Login ? server.loginPort() : server.gamePort();
        lines[{port, line->clientPort}] = line;
    }
    std::erase_if(m_known, [&](const auto& ports) { return !lines.contains(ports); });

    // Starts with every known line and strikes out those that the client still lists. What is left
    // has gone at the client but not at the server, so its close is still under way.
    auto closedByClient = m_known;
    for (const LinkState& link : NetManager::singleton()->GetLinks()) {
        if (link.phase == LinkState::Phase::Connecting) return false;
        const std::pair ports(link.serverPort, link.localPort);
        closedByClient.erase(ports);
        const bool toSandbox = link.serverPort == server.loginPort() || link.serverPort == server.gamePort();
        if (link.phase != LinkState::Phase::Open || !toSandbox) continue;

        // Without the line, the server has yet to accept it or the client has yet to see it closed.
        const auto line = lines.find(ports);
        if (line == lines.end()) return false;
        m_known.insert(ports);
        // Each end's queued count must equal the other's received count: 120 queued against 100
        // received means that 20 bytes are still travelling.
        if (line->second->bytesReceived != link.bytesQueued || line->second->bytesQueued != link.bytesReceived) {
            return false;
        }
    }
    return closedByClient.empty();
}

}  // namespace drive
