/*
 * Keeps the login's identity, its progress and a small local picture of the role in one shared
 * object. The setters only store their value, without checks or side effects, so whoever changes
 * the status must also start what follows from it. The local role fields stay at zero or empty
 * until `OnLoadRoleBaseConfig` runs or a setter fills them. Changes made to them reach the game
 * controller only through `OnSaveRoleBaseConfig`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Common/Singleton.h"

// Kept apart from the account status: setting the mode to `Reconnect` does not set the status to
// `Reconnecting`, nor the reverse.
enum class eLOGIN_MODE_TYPE { First = 0, Reconnect = 1 };

// The order of the steps is not enforced here; `SetAccountStatus` accepts a jump from any status
// to any other.
enum class eACCOUNT_STATUS_TYPE {
    None = 0,  // also after a kick-out
    Reconnecting = 1,
    Entering = 2,      // the game server's enter reply is acted on in this status only
    CreatingRole = 3,  // the account has no role yet, or creating one failed
    InGame = 4,
    InBackground = 5,
};

// Who is logged in and how far the login has come.
class Account : public Singleton<Account> {
public:
    // Asks the platform for the device id, so `GetUDID` has an answer before any `SetUDID` call.
    Account();

    uint32_t GetAccountID() const { return m_accountId; }
    void SetAccountID(uint32_t id) { m_accountId = id; }
    // The string getters return references into the account, which show later changes. Copy the
    // text to keep an earlier value.
    const std::string& GetAccount() const { return m_account; }
    void SetAccount(std::string account) { m_account = std::move(account); }
    const std::string& GetPassword() const { return m_password; }
    void SetPassword(std::string password) { m_password = std::move(password); }
    const std::string& GetUDID() const { return m_udid; }
    void SetUDID(std::string udid) { m_udid = std::move(udid); }
    const std::string& GetDeviceToken() const { return m_deviceToken; }
    void SetDeviceToken(std::string token) { m_deviceToken = std::move(token); }
    const std::string& GetPermitCode() const { return m_permitCode; }
    void SetPermitCode(std::string code) { m_permitCode = std::move(code); }
    const std::string& GetCallbackURL() const { return m_callbackUrl; }
    void SetCallbackURL(std::string url) { m_callbackUrl = std::move(url); }
    uint16_t GetChannelID() const { return m_channelId; }
    void SetChannelID(uint16_t id) { m_channelId = id; }

    eLOGIN_MODE_TYPE GetLoginModeType() const { return m_loginMode; }
    void SetLoginModeType(eLOGIN_MODE_TYPE mode) { m_loginMode = mode; }
    eACCOUNT_STATUS_TYPE GetAccountStatus() const { return m_status; }
    void SetAccountStatus(eACCOUNT_STATUS_TYPE status) { m_status = status; }
    // Only a mark set by the caller; the server list itself is not held here.
    bool IsLoadedServerList() const { return m_loadedServerList; }
    void SetLoadedServerList(bool loaded) { m_loadedServerList = loaded; }

    // Looks the switch text up at each call and accepts exactly "TRUE"; "true" or an empty text
    // reads as off.
    bool IsTestPay() const;

    // What the launch screens show of the role before the game server has answered.
    uint32_t getLocalLevel() const { return m_localLevel; }
    void setLocalLevel(uint32_t level) { m_localLevel = level; }
    const std::string& getLocalTeamName() const { return m_localTeamName; }
    void setLocalTeamName(std::string name) { m_localTeamName = std::move(name); }
    uint32_t getLocalHeadFlag() const { return m_localHeadFlag; }
    void setLocalHeadFlag(uint32_t headCode) { m_localHeadFlag = headCode; }
    uint32_t getLocalHeadMaxNum() const { return m_localHeadMaxNum; }
    void setLocalHeadMaxNum(uint32_t count) { m_localHeadMaxNum = count; }
    // Writes the defaults first on a fresh install.
    void OnLoadRoleBaseConfig();
    void OnSaveRoleBaseConfig() const;

private:
    uint32_t m_accountId = 0;
    std::string m_account;
    std::string m_password;
    std::string m_udid;
    std::string m_deviceToken;
    std::string m_permitCode;
    std::string m_callbackUrl;
    uint16_t m_channelId = 0;
    eLOGIN_MODE_TYPE m_loginMode = eLOGIN_MODE_TYPE::First;
    eACCOUNT_STATUS_TYPE m_status = eACCOUNT_STATUS_TYPE::None;
    bool m_loadedServerList = false;

    // Zero in the level or the head is what makes `OnLoadRoleBaseConfig` fall back to the
    // defaults, so neither may use 0 as a real value.
    uint32_t m_localLevel = 0;
    std::string m_localTeamName;
    uint32_t m_localHeadFlag = 0;
    uint32_t m_localHeadMaxNum = 0;
};
