#include "Model/Protocol/Login.h"
#include "Model/Requests/Sending.h"

#include <cstdlib>
#include <string>

namespace {

// The login server has no server 0, so "none chosen" asks for the first.
uint16_t LoginSerial() {
    return std::max<uint16_t>(PackSend::GetServerSerialNumber(), 1);
}

}  // namespace

void PackSend::sendVersionExplore(uint16_t channel, std::string_view appVersion, std::string_view resourceVersion) {
    SendToLogin(MSG_CL_EXPLORE_VERSION_C2L{.channel = channel,
                                           .appVersion = global::VersionString2VersionID(appVersion),
                                           .resourceVersion = global::VersionString2VersionID(resourceVersion)});
}

void PackSend::sendServerStatusExplore(std::string_view version) {
    SendToLogin(MSG_CL_EXPLORE_STATUS_C2L{.version = version});
}

void PackSend::SendRequestServerList() {
    SendToLogin(MSG_CL_EXPLORE_SERVERLIST_C2L{.listName = "local2"});
}

void PackSend::SendAccountLogin() {
    // TODO(wiring): the account's name and password, the newest resource version
    SendToLogin(MSG_CL_ACCOUNT_LOGIN_C2L{.serial = LoginSerial()});
}

void PackSend::SendCheckAccount() {
    // TODO(wiring): the account's name and password
    SendToLogin(MSG_CL_ACCOUNT_CHECK_C2L{});
}

void PackSend::SendAccounRegister(std::string_view account, std::string_view password, std::string_view note) {
    // TODO(wiring): the device id and the channel
    SendToLogin(MSG_CL_ACCOUNT_REGISTER_C2L{.account = account, .password = password, .note = note});
}

void PackSend::SendAccountSwitch() {
    SendToLogin(MSG_CL_ACCOUNT_SWITCH_C2L{.roleId = OwnRoleId()});
}

void PackSend::SendAccountLoginSDK(int kind, std::string_view token, std::string_view uid) {
    // TODO(wiring): the channel, the saved account, the password setting, the resource version and the device id
    SendToLogin(MSG_CL_SDK_ACCOUNT_LOGIN_C2L{
        .kind = static_cast<uint32_t>(kind), .account = uid, .serial = LoginSerial(), .token = token});
}

void PackSend::SendTouristLogin() {
    // TODO(wiring): the device id and the newest resource version
    SendToLogin(MSG_CL_GUEST_LOGIN_C2L{.serial = LoginSerial()});
}
