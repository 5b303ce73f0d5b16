/*
 * Defines what a channel's native platform must offer: startup, login, pages, logo and payment. A
 * base class adds the login and startup state that implementations share, written through setters
 * and read by callers through GetLoginStatus.
 */
#pragma once

#include <cstdint>
#include <string>

// The order matters: IsLogin counts every value before LoggedOut as logged in.
enum class ChannelLoginStatus { LoggedIn, Guest, LoggedOut };

// Amounts and ids start at zero, and count at one, so a single purchase need not set it.
struct ChannelPayOrder {
    std::string orderId;
    std::string productId;
    std::string productName;
    std::string extra;
    float price = 0;
    float originalPrice = 0;
    uint32_t count = 1;
    uint32_t roleId = 0;
    uint32_t zoneId = 0;
    uint32_t packageId = 0;
    std::string callbackUrl;
    uint32_t diamonds = 0;
};

// A channel's native platform, for a build that links one in. This build has none.
class _IChannelPlatform {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~_IChannelPlatform() = default;

    // False when the platform needs Init first.
    virtual bool Start() = 0;
    virtual void Init() = 0;
    virtual void Login(int mode) = 0;
    virtual void SwitchUser(int mode) = 0;
    virtual ChannelLoginStatus GetLoginStatus() const = 0;
    virtual void ShowPausePage() = 0;
    virtual void ShowUserCenter() = 0;
    virtual void NoticeHomeScene() = 0;
    // Empty when the platform has no logo.
    virtual std::string GetLogoImageName() const = 0;
    virtual std::string GenerateOrderId() = 0;
    virtual void Pay(const ChannelPayOrder& order) = 0;
};

// Still abstract: it answers only GetLoginStatus, and the derived platform has to report its
// changes through the setters.
class ChannelPlatformBase : public _IChannelPlatform {
public:
    void SetInitStatus(bool initialised) { m_initialised = initialised; }
    void SetLoginStatus(ChannelLoginStatus status) { m_loginStatus = status; }
    void SetGuestRegistered(bool registered) { m_guestRegistered = registered; }
    ChannelLoginStatus GetLoginStatus() const override { return m_loginStatus; }
    // Guest passes as logged in too; compare GetLoginStatus where a guest must be told apart.
    bool IsLogin() const { return m_loginStatus < ChannelLoginStatus::LoggedOut; }

protected:
    bool m_initialised = false;
    bool m_guestRegistered = false;
    ChannelLoginStatus m_loginStatus = ChannelLoginStatus::LoggedOut;
};
