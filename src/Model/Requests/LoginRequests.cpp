/*
 * Builds the messages for the login server: version and status checks, the server list, account
 * checks and registration, and the logins themselves. Stored credentials and the device id come
 * from the Account singleton, so they must be in place before a method that reads them is called.
 * The three logins also carry the chosen server and the resource version, through the two helpers
 * below. Each message goes out through SendToLogin, which gives no result back to these methods.
 */
#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Model/Protocol/Login.h"
#include "Model/Requests/Sending.h"
#include "Platform/PlatformSettings.h"
#include "Platform/Update/UpdateManager.h"

#include <cstdlib>
#include <string>

namespace {

// The login server has no server 0, so "none chosen" asks for the first.
uint16_t LoginSerial() {
    // A serial of 0 becomes 1, while 7 stays 7. The template argument is spelled out because the
    // getter returns uint16_t and the literal is an int, from which std::max could not deduce one
    // type.
    return std::max<uint16_t>(PackSend::GetServerSerialNumber(), 1);
}

std::string ResourceVersion() {
    // Asked anew at each login, so the message carries what the update manager reports at that
    // moment.
    return UpdateManager::singleton()->GetLastestVersion();
}

}  // namespace

void PackSend::sendVersionExplore(uint16_t channel, std::string_view appVersion, std::string_view resourceVersion) {
    // Both versions are turned from text into ids here, whereas sendServerStatusExplore passes its
    // text on unconverted.
    SendToLogin(MSG_CL_EXPLORE_VERSION_C2L{.channel = channel,
                                           .appVersion = global::VersionString2VersionID(appVersion),
                                           .resourceVersion = global::VersionString2VersionID(resourceVersion)});
}

void PackSend::sendServerStatusExplore(std::string_view version) {
    SendToLogin(MSG_CL_EXPLORE_STATUS_C2L{.version = version});
}

void PackSend::SendRequestServerList() {
    // The list name is fixed, so every call asks for the same list.
    SendToLogin(MSG_CL_EXPLORE_SERVERLIST_C2L{.listName = "local2"});
}

void PackSend::SendAccountLogin() {
    const Account& account = *Account::singleton();
    SendToLogin(MSG_CL_ACCOUNT_LOGIN_C2L{.account = account.GetAccount(),
                                         .password = account.GetPassword(),
                                         .serial = LoginSerial(),
                                         .resourceVersion = ResourceVersion()});
}

void PackSend::SendCheckAccount() {
    const Account& account = *Account::singleton();
    SendToLogin(MSG_CL_ACCOUNT_CHECK_C2L{.account = account.GetAccount(), .password = account.GetPassword()});
}

void PackSend::SendAccounRegister(std::string_view account, std::string_view password, std::string_view note) {
    SendToLogin(MSG_CL_ACCOUNT_REGISTER_C2L{.account = account,
                                            .password = password,
                                            .deviceId = Account::singleton()->GetUDID(),
                                            .note = note,
                                            .channel = static_cast<uint32_t>(GameController::singleton()->getQuDao())});
}

void PackSend::SendAccountSwitch() {
    SendToLogin(MSG_CL_ACCOUNT_SWITCH_C2L{.roleId = OwnRoleId()});
}

void PackSend::SendAccountLoginSDK(int kind, std::string_view token, std::string_view uid) {
    const Account& account = *Account::singleton();
    // With a uid of "abc" and a getQuDao() of 12 the account becomes "abc_12"; with an empty uid
    // the stored account name is used as it is.
    const std::string name = uid.empty()
                                 ? account.GetAccount()
                                 : std::string(uid) + "_" + std::to_string(GameController::singleton()->getQuDao());
    SendToLogin(MSG_CL_SDK_ACCOUNT_LOGIN_C2L{.kind = static_cast<uint32_t>(kind),
                                             .account = name,
                                             .password = PlatformSettings::Key("SdkAccountPassword"),
                                             .serial = LoginSerial(),
                                             .resourceVersion = ResourceVersion(),
                                             .deviceId = account.GetUDID(),
                                             .token = token});
}

void PackSend::SendTouristLogin() {
    // No name or password goes along: the device id is what identifies the guest.
    SendToLogin(MSG_CL_GUEST_LOGIN_C2L{
        .deviceId = Account::singleton()->GetUDID(), .serial = LoginSerial(), .resourceVersion = ResourceVersion()});
}
