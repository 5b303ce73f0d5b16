#pragma once

#include "Model/Protocol/Message.h"
#include "Network/NetObserver.h"
#include "Network/Socket/LinkState.h"
#include "Network/Socket/NetworkObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The sessions that the game keeps open at once, and the ring buffers of each.
inline constexpr size_t kNetSessions = 5;
inline constexpr size_t kNetSendRingSize = 64 * 1024;
inline constexpr size_t kNetRecvRingSize = 512 * 1024;

class GameServerSession;
class LoginServerSession;
class NetWorkService;

// The game's one entry to its two servers. Main thread only.
class NetManager {
public:
    // Lives until the process ends; its threads are stopped at exit.
    static NetManager* singleton();

    // Reads the configuration and starts the socket service, once.
    bool Init();
    bool IsInit() const { return m_service != nullptr; }
    // Takes the login server's address from the override, or else from "ServerConfig.plist".
    bool InitNetConfig();
    // The login server that the host asked for, if any.
    struct Address {
        std::string host;
        uint16_t port = 0;
    };
    void SetServerOverride(std::optional<Address> server) { m_serverOverride = std::move(server); }
    // What the game world hands in: whether the player is in it, while which Update probes the game connection every
    // 30 s and rebuilds a dead one; and the call that enters the world again on a rebuilt connection.
    void SetGameWorld(std::function<bool()> entered, std::function<void()> reconnect);
    // Closes every connection and stops the service. Init starts it again.
    void Release();

    // Delivers connect results, messages and disconnects, and watches the game connection. Once a frame.
    void Update();

    // True when the connect is under way; the observers get its result.
    bool Connect2LoginServer();
    bool Connect2GameServer();
    // Graceful: after everything queued has been sent.
    void DisconnectLoginServer(bool graceful);
    void DisconnectGameServer(bool graceful);
    bool IsActiveLoginServer() const;
    bool IsActiveGameServer() const;
    // Rebuilds a game connection that has died.
    void KeepAliveGameServer();

    // While a connect is under way, the message waits for it.
    bool SendPacket2LoginServer(std::span<const uint8_t> body);
    bool SendPacket2GameServer(std::span<const uint8_t> body);
    // The key of the last message sent to the login server, which tells whose answer may end its line; 0 before any.
    MsgKey GetLastLoginRequest() const { return m_lastLoginRequest; }

    void SetGameServerInfo(std::string address, uint16_t port);
    const std::string& GetLoginServerIP() const { return m_loginAddress; }
    uint16_t GetLoginServerPort() const { return m_loginPort; }
    const std::string& GetGameServerIP() const { return m_gameAddress; }
    uint16_t GetGameServerPort() const { return m_gamePort; }

    // Told when a connection ends in the middle of a message, which is then lost: what waited for it must say so.
    void SetOnLineBroken(std::function<void(ServerType)> call) { m_onLineBroken = std::move(call); }

    void RegisterNetObserver(NetObserver* observer);
    // Removes the observer's first registration.
    void UnregisterNetObserver(NetObserver* observer);

    std::vector<LinkState> GetLinks() const;

    // From the peers and the socket service.
    void OnConnect(bool success, NetworkObject* peer);
    void OnDestroyConnectedObject(NetworkObject* peer, bool insideAFrame);

private:
    friend class NetObserver;

    NetManager();
    ~NetManager();

    void WatchGameConnection();
    void TellObservers(void (NetObserver::*result)(bool), bool success);
    void DestroyGamePeer(NetworkObject* peer);

    std::unique_ptr<NetWorkService> m_service;
    std::unique_ptr<LoginServerSession> m_loginPeer;
    // The pending one, the current one, and replaced ones that are still closing.
    std::vector<std::unique_ptr<GameServerSession>> m_gamePeers;
    GameServerSession* m_pendingGamePeer = nullptr;
    GameServerSession* m_gamePeer = nullptr;

    MsgKey m_lastLoginRequest = 0;
    std::optional<Address> m_serverOverride;
    std::function<bool()> m_inGameWorld;
    std::function<void()> m_reconnect;
    std::string m_loginAddress;
    uint16_t m_loginPort = 14000;
    std::string m_gameAddress;
    uint16_t m_gamePort = 14100;

    std::vector<NetObserver*> m_observers;
    std::function<void(ServerType)> m_onLineBroken;

    std::optional<uint32_t> m_lastInGameMs;
    uint32_t m_msSinceProbe = 0;
};
