/*
 * Runs the connections to the login and game servers on top of the socket service. The login
 * session is one object used for each login connect, while each game connect gets a new session,
 * which is pending until OnConnect makes it the current one. Update drives the service, and
 * results come back through OnConnect and OnDestroyConnectedObject. Init must succeed before a
 * connect can start, and SetGameServerInfo must have set the address before Connect2GameServer.
 */
#include "Network/NetManager.h"

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Network/PacketHandler.h"
#include "Network/ServerSessions.h"
#include "Network/Socket/NetWorkService.h"
#include "Network/Wire/Frame.h"
#include "Services/PropertyList.h"

#include <algorithm>
#include <cstdlib>

using engine::logInfo;
using engine::logWarning;

namespace {

constexpr uint32_t kProbeIntervalMs = 30000;

void DestroyServerSideConnectedObject(NetworkObject* peer, bool insideAFrame) {
    NetManager::singleton()->OnDestroyConnectedObject(peer, insideAFrame);
}

}  // namespace

NetObserver::~NetObserver() {
    // Removes all of the observer's registrations, where UnregisterNetObserver removes one, so no
    // pointer to the destroyed object stays in the list.
    std::erase(NetManager::singleton()->m_observers, this);
}

NetManager::NetManager() = default;
NetManager::~NetManager() = default;

NetManager* NetManager::singleton() {
    // Never destroyed, because other singletons unregister from it as they go.
    static NetManager* const instance = new NetManager;
    return instance;
}

bool NetManager::Init() {
    if (IsInit()) return true;
    PacketHandler::singleton()->ReportConflicts();
    if (!InitNetConfig()) return false;

    auto service = std::make_unique<NetWorkService>();
    const tagIOHANDLER_DESC description{.maxSessions = kNetSessions,
                                        .sendRingSize = kNetSendRingSize,
                                        .recvRingSize = kNetRecvRingSize,
                                        .maxPacketSize = kMaxFrameSize,
                                        .onDisconnected = DestroyServerSideConnectedObject};
    // The service stays in a local until it has started, because IsInit tests m_service. After a
    // failure the manager still counts as not started, and Init can be tried again.
    if (!service->Init(description)) return false;
    m_service = std::move(service);
    m_loginPeer = std::make_unique<LoginServerSession>();
    // The manager is never destroyed, so this exit call is what stops the service. The static
    // registers it once, even when Init runs again after a Release.
    [[maybe_unused]] static const int stopAtExit = std::atexit([] { singleton()->Release(); });
    return true;
}

bool NetManager::InitNetConfig() {
    if (m_serverOverride) {
        m_loginAddress = m_serverOverride->host;
        m_loginPort = m_serverOverride->port;
        return true;
    }
    const auto config = engine::loadPropertyList("ServerConfig.plist");
    if (!config) return false;
    const std::string& address = (*config)["HostIP"].text();
    const engine::Value& port = (*config)["Port"];
    if (address.empty() || port.text().empty()) {
        engine::logError("ServerConfig.plist needs both HostIP and Port");
        return false;
    }
    m_loginAddress = address;
    m_loginPort = static_cast<uint16_t>(port.toInt());
    logInfo("LoginServerIP:%s,LoginServerPort16:%d", m_loginAddress.c_str(), m_loginPort);
    return true;
}

void NetManager::SetGameWorld(std::function<bool()> entered, std::function<void()> reconnect) {
    m_inGameWorld = std::move(entered);
    m_reconnect = std::move(reconnect);
}

void NetManager::Release() {
    // Observers and the broken-line call go first, so nothing reported during the teardown reaches
    // them. They have to be set again after the next Init, while the two game world calls stay.
    m_observers.clear();
    m_onLineBroken = nullptr;
    m_pendingGamePeer = m_gamePeer = nullptr;
    m_gamePeers.clear();
    m_loginPeer.reset();
    m_service.reset();
}

void NetManager::Update() {
    if (!IsInit()) return;
    // Comes before the probe, so that a connect or disconnect delivered in this frame is already
    // known when the connection is checked.
    m_service->Update();
    if (m_inGameWorld && m_inGameWorld()) WatchGameConnection();
}

// Time outside the game world counts too, so the first frame after a long pause probes at once.
void NetManager::WatchGameConnection() {
    const auto now = static_cast<uint32_t>(engine::WallClock::milliseconds());
    // The first call has no earlier time and only sets the mark. Unsigned subtraction gives the
    // right difference even when the 32-bit clock wraps between two calls.
    if (m_lastInGameMs) m_msSinceProbe += now - *m_lastInGameMs;
    m_lastInGameMs = now;
    if (m_msSinceProbe < kProbeIntervalMs) return;
    KeepAliveGameServer();
    // Keeps the remainder instead of starting from 0. After a pause of 95 s, three frames in a row
    // probe and about 5 s stay on the count; while a connect is pending, the extra probes return
    // at once.
    m_msSinceProbe -= kProbeIntervalMs;
}

void NetManager::KeepAliveGameServer() {
    if (m_pendingGamePeer || IsActiveGameServer()) return;
    Connect2GameServer();
    // Does not wait for the connect result. What it sends to the game server meanwhile goes to the
    // pending session.
    if (m_reconnect) m_reconnect();
}

bool NetManager::Connect2LoginServer() {
    if (IsInit() && m_service->Connect(m_loginPeer.get(), m_loginAddress, m_loginPort) != 0) return true;
    // Observers hear of an immediate failure inside this call, before the caller sees the false.
    TellObservers(&NetObserver::OnConnectLoginServer, false);
    return false;
}

bool NetManager::Connect2GameServer() {
    logInfo("GameServer NetWork Trace: 1. Start Connect");
    // A second call joins the attempt under way instead of starting another.
    if (m_pendingGamePeer) return true;
    // Each attempt needs its own object, because the previous session may still be closing. If the
    // connect cannot start, the local pointer frees it.
    auto peer = std::make_unique<GameServerSession>();
    if (!IsInit() || m_service->Connect(peer.get(), m_gameAddress, m_gamePort) == 0) {
        TellObservers(&NetObserver::OnConnectGameServer, false);
        return false;
    }
    m_pendingGamePeer = m_gamePeers.emplace_back(std::move(peer)).get();
    return true;
}

void NetManager::DisconnectLoginServer(bool graceful) {
    if (m_loginPeer) m_loginPeer->Disconnect(graceful);
}

void NetManager::DisconnectGameServer(bool graceful) {
    if (m_gamePeer) m_gamePeer->Disconnect(graceful);
}

bool NetManager::IsActiveLoginServer() const {
    return m_loginPeer && m_loginPeer->IsActive();
}

bool NetManager::IsActiveGameServer() const {
    return m_gamePeer && m_gamePeer->IsActive();
}

bool NetManager::SendPacket2LoginServer(std::span<const uint8_t> body) {
    // KeyOf needs a whole message head. The key is noted before sending, so it changes even when
    // the send fails.
    if (body.size() >= sizeof(MSG_BASE)) m_lastLoginRequest = KeyOf(body);
    return m_loginPeer && m_loginPeer->Send(body, false);
}

bool NetManager::SendPacket2GameServer(std::span<const uint8_t> body) {
    // A pending session takes precedence, even while an older connection is still active.
    if (!m_pendingGamePeer) return m_gamePeer && m_gamePeer->Send(body, false);
    logInfo("GameServer NetWork Trace: 3.Connecting GameServer Send Data");
    return m_pendingGamePeer->Send(body, false);
}

void NetManager::SetGameServerInfo(std::string address, uint16_t port) {
    m_gameAddress = std::move(address);
    m_gamePort = port;
}

void NetManager::RegisterNetObserver(NetObserver* observer) {
    if (observer) m_observers.push_back(observer);
}

void NetManager::UnregisterNetObserver(NetObserver* observer) {
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found != m_observers.end()) m_observers.erase(found);
}

// Observers leave the list one by one, since a call-back may close another observer or register a new one.
void NetManager::TellObservers(void (NetObserver::*result)(bool), bool success) {
    for (size_t left = m_observers.size(); left > 0 && !m_observers.empty(); --left) {
        NetObserver* observer = m_observers.front();
        m_observers.erase(m_observers.begin());
        (observer->*result)(success);
    }
    m_observers.clear();
}

std::vector<LinkState> NetManager::GetLinks() const {
    return IsInit() ? m_service->GetLinks() : std::vector<LinkState>();
}

void NetManager::OnConnect(bool success, NetworkObject* peer) {
    if (peer->GetServerType() != ServerType::Game) {
        TellObservers(&NetObserver::OnConnectLoginServer, success);
        return;
    }
    // Told before the pending session becomes the current one, so a message that an observer sends
    // on success still goes out through the pending pointer.
    TellObservers(&NetObserver::OnConnectGameServer, success);
    if (success) {
        if (IsActiveGameServer()) {
            logWarning("NetManager::OnConnect Exception");
            // The replaced session stays in m_gamePeers until its own disconnect is reported, so
            // it can finish sending.
            m_gamePeer->Disconnect(true);
        }
        m_gamePeer = m_pendingGamePeer;
    } else {
        // Frees the failed session, so `peer` must not be used after this.
        DestroyGamePeer(peer);
    }
    m_pendingGamePeer = nullptr;
    logInfo("GameServer NetWork Trace: 2.Connect Done, Status:%d", success);
}

void NetManager::OnDestroyConnectedObject(NetworkObject* peer, bool insideAFrame) {
    // Read first, because DestroyGamePeer frees a game peer and the type is still needed at the
    // end. The login session is not freed, as later connects use it again.
    const ServerType server = peer->GetServerType();
    if (server == ServerType::Game) {
        DestroyGamePeer(peer);
        logInfo("GameServer NetWork Trace: 4.Destroy GameServerSession");
    }
    if (insideAFrame && m_onLineBroken) m_onLineBroken(server);
}

void NetManager::DestroyGamePeer(NetworkObject* peer) {
    // An older session that closes late does not match, so the current connection stays.
    if (peer == m_gamePeer) m_gamePeer = nullptr;
    std::erase_if(m_gamePeers, [peer](const auto& owned) { return owned.get() == peer; });
}
