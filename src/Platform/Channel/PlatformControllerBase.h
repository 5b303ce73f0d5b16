#pragma once

#include <cstdint>
#include <string>

class _IChannelPlatform;

// Turns the game's events into calls on a channel platform, and keeps the role values that a platform may report.
class PlatformControllerBase {
public:
    explicit PlatformControllerBase(_IChannelPlatform& platform) : m_platform(platform) {}
    virtual ~PlatformControllerBase() = default;

    virtual void OnSwitchUserOnLanchView();
    virtual void OnSwitchUserInGame();
    // True when the platform has to log in first.
    virtual bool OnEnterGameOnLanchView();
    virtual void OnVersionUpdated();
    virtual void OnGameServerStatusUpdated();
    virtual void OnEnterForeground() { OnGamePause(); }
    virtual void OnGamePause();
    virtual void OnPlatformUserRegisterAndLoginTimeout();
    virtual void OnHomeSceneCreate();
    // True when the platform shows a logo of its own.
    virtual bool OnShowGameLogo();
    virtual void OnHideGameLogo();
    virtual void OnGameViewEnter();

    virtual void OnPlatformUpdateCheckComplete() {}
    virtual void OnBeforeInitIOSGameUI() {}
    virtual void OnPlatformUserLogin() {}
    virtual void OnPlatformUserLogout() {}
    virtual void OnPlatformUserExit() {}
    virtual void OnPlatformActiveUser() {}
    virtual void OnPlatformUserSetData(const std::string& /*text*/) {}

    // Whether a channel login has been sent.
    bool getGameStatusLj() const { return m_loginSent; }
    void setGameStatusLj(bool sent) { m_loginSent = sent; }
    uint32_t getYinbi() const { return m_silverCoins; }
    void setYinbi(uint32_t silverCoins) { m_silverCoins = silverCoins; }
    uint32_t getYuanbao() const { return m_diamonds; }
    void setYuanbao(uint32_t diamonds) { m_diamonds = diamonds; }
    uint32_t getExp() const { return m_experience; }
    void setExp(uint32_t experience) { m_experience = experience; }
    uint32_t getRoleLevel() const { return m_roleLevel; }
    void setRoleLevel(uint32_t level) { m_roleLevel = level; }
    uint32_t getServerId() const { return m_serverId; }
    void setServerId(uint32_t id) { m_serverId = id; }
    const std::string& getServerName() const { return m_serverName; }
    void setServerName(std::string name) { m_serverName = std::move(name); }
    uint32_t getBattleCount() const { return m_battlesWon; }
    void countBattle() { ++m_battlesWon; }

private:
    void LoginIfLoggedOut();

    _IChannelPlatform& m_platform;
    bool m_loginSent = false;
    uint32_t m_silverCoins = 0;
    uint32_t m_diamonds = 0;
    uint32_t m_experience = 0;
    uint32_t m_roleLevel = 0;
    uint32_t m_serverId = 0;
    std::string m_serverName;
    uint32_t m_battlesWon = 0;
};
