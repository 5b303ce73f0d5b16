#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kits {

enum class UserActionResultCode {
    kInitSuccess,
    kInitFail,
    kLoginSuccess,
    kLoginNetworkError,
    kLoginNoNeed,
    kLoginFail,
    kLoginCancel,
    kLogoutSuccess,
    kLogoutFail,
    kPlatformEnter,
    kPlatformBack,
    kPausePage,
    kExitPage,
    kAntiAddictionQuery,
    kRealNameRegister,
    kAccountSwitchSuccess,
    kAccountSwitchFail,
    kOpenShop,
};

enum class PayResultCode {
    kPaySuccess,
    kPayFail,
    kPayCancel,
    kPayNetworkError,
    kPayProductionInforIncomplete,
    kPayInitSuccess,
    kPayInitFail,
    kPayNowPaying,
    kPayRechargeSuccess,
};

struct UserPluginScript {
    std::string pluginId = "0";
    std::string pluginName = "user";
    std::string userId{};
    std::vector<std::string> functions{};
    std::optional<UserActionResultCode> loginResult{};  // reported at once by a login
};

struct IapPluginScript {
    std::string name{};
    std::string orderId{};
    std::optional<PayResultCode> payResult{};  // reported at once by a payment
};

// What the plugin framework finds when it loads its plugins.
struct PluginScript {
    std::string customParam{};  // the channel id
    std::optional<UserPluginScript> user{};
    std::vector<IapPluginScript> payments{};
};

}  // namespace kits
