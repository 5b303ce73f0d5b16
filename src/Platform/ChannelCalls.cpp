/*
 * Forwards login, payment and role data to the host, where each market's kit is called. CallHost
 * takes the host class, the method name and then the arguments in order; a template argument gives
 * the result type where an answer is wanted. The functions keep no state and do not check which
 * channel is running, so the caller has to choose the ones that fit it. Some markets take an order
 * in a single call, others through setters followed by a pay call.
 */
#include "Platform/ChannelCalls.h"

#include "Core/Log.h"
#include "Platform/Host.h"
#include "Platform/HostClasses.h"

using namespace host_class;

// The name sent to the host is spelled differently from this function. Host methods are chosen by
// that string, so renaming the C++ function is harmless, but the string must change together with
// the host.
void doQihoLoginJNI() {
    engine::logInfo("doSdkLoginJNI");
    CallHost(kUtility, "doQihooLoginJNI");
}

void doQihooQuitJNI() {
    engine::logInfo("doSdkLoginJNI");
    CallHost(kUtility, "doQihooQuitJNI");
}

// Here the host's name puts the market first, unlike the other calls that begin with "do".
void doQihooSwitchAccountJNI() {
    CallHost(kUtility, "QihoodoSwitchAccountJNI");
}

// Only a flag travels with the payment. The order itself goes through the separate setters below,
// so they have to be called first, and again for each new order.
void doQihooPayJNI(bool flag) {
    CallHost(kUtility, "doQihooPayJNI", flag);
}

// The first of the single-value setters. Each passes one piece of text, and none reports whether
// the host accepted it.
void setQihooUserIdJNI(const std::string& text) {
    CallHost(kUtility, "setQihooUserIdJNI", text);
}

void QihoosetNotifyUriJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetNotifyUriJNI", text);
}

void QihoosetProductIdJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetProductIdJNI", text);
}

void QihoosetProductNameJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetProductNameJNI", text);
}

void QihoosetAppUserIdJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetAppUserIdJNI", text);
}

void QihoosetAppUserNameJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetAppUserNameJNI", text);
}

void QihoosetAppNameJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetAppNameJNI", text);
}

// The amount is text here, while other markets take a number; the caller does the formatting, and
// nothing in this call shows the unit.
void QihoosetMoneyAmountJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetMoneyAmountJNI", text);
}

void QihoosetAppExtJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetAppExtJNI", text);
}

// Belongs to one purchase, so a value left from the previous order must be replaced before paying.
void QihoosetAppOrderIdJNI(const std::string& text) {
    CallHost(kUtility, "QihoosetAppOrderIdJNI", text);
}

void ucSDKLogin() {
    CallHost(kUtility, "ucLogin");
}

void ucSDKLogOut() {
    CallHost(kUtility, "ucLogout");
}

bool ucSDKIsLogin() {
    // Asked once and kept, so that the logged value and the returned one cannot differ.
    const bool loggedIn = CallHost<bool>(kUtility, "ucIsLogin");
    engine::logInfo("ucSDKIsLogin = %d", loggedIn);
    return loggedIn;
}

// Can come back without a value, so callers must test it before use; an empty string is a
// different answer from none.
std::optional<std::string> ucSDKGetSID() {
    return CallHost<std::optional<std::string>>(kUtility, "ucGetSID");
}

// After the three leading values come six strings in a row. The compiler cannot notice two of them
// swapped, so keep the order equal to the host method's parameters.
void UCpayJNI(bool flag, float amount, int32_t number, const std::string& roleId, const std::string& roleName,
              const std::string& roleLevel, const std::string& extra, const std::string& notifyUrl,
              const std::string& order) {
    CallHost(kUtility, "UCpay", flag, amount, number, roleId, roleName, roleLevel, extra, notifyUrl, order);
}

// The server comes first here, whereas vivo's role report starts with the role id; do not copy an
// argument list from one to the other.
void UCSubmitDataJNI(const std::string& server, const std::string& serverName, const std::string& accountId,
                     const std::string& roleName, const std::string& roleLevel) {
    CallHost(kUtility, "UCSubmitData", server, serverName, accountId, roleName, roleLevel);
}

// "Longin" is also the spelling in the host's method name, so correcting it on this side alone
// would break the call.
void XiaomiSDKLongin() {
    CallHost(kUtility, "XiaomiLongin");
}

bool MiSDKIsLogin() {
    return CallHost<bool>(kUtility, "XiaomiIsLogin");
}

void XiaomiOnExit() {
    CallHost(kUtility, "XiaomiOnExit");
}

// Carries no order. The amount and order number go ahead through setXiaomiMiBuyInfo, and the role
// details through setXiaomimBundle.
void Xiaomipay() {
    CallHost(kUtility, "Xiaomipay");
}

// Call it before Xiaomipay, which has no arguments to pass these values with.
void setXiaomiMiBuyInfo(int32_t amount, const std::string& order, const std::string& extra) {
    CallHost(kUtility, "setXiaomiMiBuyInfo", amount, order, extra);
}

// Only the faction is optional, since a player may belong to none; the other values must be given,
// numbers already turned into text.
void setXiaomimBundle(const std::string& diamonds, const std::string& vip, const std::string& roleLevel,
                      const std::optional<std::string>& faction, const std::string& roleName, const std::string& roleId,
                      const std::string& serverName) {
    CallHost(kUtility, "setXiaomimBundle", diamonds, vip, roleLevel, faction, roleName, roleId, serverName);
}

void MeituSDKLogin() {
    CallHost(kUtility, "MeituSDKLogin");
}

void MeituSDKOnexit() {
    CallHost(kUtility, "MeituSDKOnexit");
}

void MeituwdSwitchAccount() {
    CallHost(kUtility, "MeituwdSwitchAccount");
}

bool MeituSDKisLogin() {
    return CallHost<bool>(kUtility, "MeituSDKisLogin");
}

// One call carries the whole order, so nothing has to be set beforehand.
void MeituSDKpay(int32_t amount, const std::string& order, const std::string& extra, const std::string& server) {
    CallHost(kUtility, "MeituSDKpay", amount, order, extra, server);
}

void WandouSDKLogin() {
    CallHost(kUtility, "WandouLogin");
}

void WandouSDKLogout() {
    CallHost(kUtility, "WandouLogout");
}

bool WandouSDKisLogin() {
    return CallHost<bool>(kUtility, "WandouisLogin");
}

// The price is in fen, a hundredth of a yuan: an item of 6 yuan is passed as 600.
void WandouSDKpay(int64_t fen, const std::string& productName, const std::string& extra) {
    CallHost(kUtility, "WandouSDKpay", fen, productName, extra);
}

void LianxiangSDKLogin() {
    CallHost(kUtility, "LianxiangSDKLogin");
}

void LianxiangSDKLogout() {
    CallHost(kUtility, "LianxiangSDKLogout");
}

bool LianxiangSDKIslogin() {
    return CallHost<bool>(kUtility, "LianxiangSDKIslogin");
}

// Two integers of the same type lead the list: the ware id comes first and the amount second, and
// swapping them would still compile.
void LianxiangSDKStartPay(int32_t wareId, int32_t amount, const std::string& order, const std::string& extra,
                          const std::string& privateKey) {
    CallHost(kUtility, "LianxiangSDKStartPay", wareId, amount, order, extra, privateKey);
}

void VIVOSDKlogin() {
    CallHost(kUtility, "VIVOSDKlogin");
}

void VIVOSDKLogout() {
    CallHost(kUtility, "VIVOSDKLogout");
}

void VIVOSDKSwitchAccountLogin() {
    CallHost(kUtility, "VIVOSDKSwitchAccountLogin");
}

bool VIVOSDKisLogin() {
    return CallHost<bool>(kUtility, "VIVOSDKisLogin");
}

// The price is in fen, as for Wandou. The role level goes as a number, but diamonds, vip and role
// id as text, so the caller converts those three. Nine strings follow the level, and their order
// is the only thing that tells them apart.
void VIVOSDKPay(int64_t fen, int32_t roleLevel, const std::string& order, const std::string& accessKey,
                const std::string& productName, const std::string& description, const std::string& extra,
                const std::string& diamonds, const std::string& vip, const std::string& roleId,
                const std::string& roleName) {
    CallHost(kUtility, "VIVOSDKPay", fen, roleLevel, order, accessKey, productName, description, extra, diamonds, vip,
             roleId, roleName);
}

// Reports the role, not a payment. The server id and the server name are separated by the role
// name, which makes them easy to misplace.
void vivoAccountreportRoleInfo(const std::string& roleId, const std::string& roleLevel, const std::string& server,
                               const std::string& roleName, const std::string& serverName) {
    CallHost(kUtility, "vivoAccountreportRoleInfo", roleId, roleLevel, server, roleName, serverName);
}

void AnzhiSDKLogin() {
    CallHost(kUtility, "AnzhiSDKLogin");
}

void AnzhiSDKLogout() {
    CallHost(kUtility, "AnzhiSDKLogout");
}

bool AnzhiSDKIsLogin() {
    return CallHost<bool>(kUtility, "AnzhiSDKIsLogin");
}

// The amount is a float and no order number is passed, so whatever must identify the purchase has
// to travel in `extra`.
void AnzhiSDKPay(float amount, const std::string& productName, const std::string& extra) {
    CallHost(kUtility, "AnzhiSDKPay", amount, productName, extra);
}

void HuaweiSDKLogin() {
    CallHost(kUtility, "HuaweiSDKLogin");
}

// Every value is text, the amount included, so its number format is decided by the caller.
void HuaweiSDKPay(const std::string& amount, const std::string& productName, const std::string& order,
                  const std::string& extra) {
    CallHost(kUtility, "HuaweiSDKPay", amount, productName, order, extra);
}

void HuaweiSaveRoleInfo(const std::string& roleLevel, const std::string& roleName, const std::string& server,
                        const std::string& faction) {
    // The host's method name does not mention the market, so searching the host code for the C++
    // name will not find it.
    CallHost(kUtility, "saveRoleInfo", roleLevel, roleName, server, faction);
}

// This and the three functions after it use host methods without a market in their names, so one
// set can serve several channels.
bool IsLogin() {
    return CallHost<bool>(kUtility, "isLogin");
}

void SDKLogin() {
    CallHost(kUtility, "Login");
}

void SDKLogout() {
    CallHost(kUtility, "Logout");
}

void SDKdoSwitchAccount() {
    CallHost(kUtility, "doSwitchAccount");
}

void GfanSKpay(int32_t amount, const std::string& productName, const std::string& extra) {
    CallHost(kUtility, "GfanSKpay", amount, productName, extra);
}

// The amount is a double here, against a float or an integer elsewhere; keep the type in step with
// the host method.
void CoolpadSDKPay(int32_t storeId, double amount, const std::string& extra, const std::string& order,
                   const std::string& account) {
    CallHost(kUtility, "CoolpadSDKPay", storeId, amount, extra, order, account);
}

// Despite "Get" nothing is returned: the order is handed to the host and the caller receives no
// answer from this call.
void GetMeizuSDKOrderInfo(const std::string& order, const std::string& extra, const std::string& amount,
                          const std::string& storeId, const std::string& productName) {
    CallHost(kUtility, "GetMeizuSDKOrderInfo", order, extra, amount, storeId, productName);
}

// Passes the price and the full price side by side as floats, followed by the count; swapping the
// two prices would compile unnoticed.
void callPayForIvra(const std::string& order, int32_t productId, float price, float fullPrice, int32_t count,
                    const std::string& productName, const std::string& extra) {
    CallHost(kUtility, "ivraPay", order, productId, price, fullPrice, count, productName, extra);
}

void callLoginForIvra() {
    CallHost(kUtility, "ivraLogin");
}

bool callIsLoginForIvra() {
    return CallHost<bool>(kUtility, "ivraIsLogin");
}

void callLogoutForIvra() {
    CallHost(kUtility, "ivraLogout");
}

// Sends a complete order text to the first payment bridge. The next function uses the same method
// name on another host class, with just an amount.
void callPayForAli(const std::string& orderInfo) {
    CallHost(kPaymentBridge, "aliPay", orderInfo);
}

// The class constant is what separates this from callPayForAli, so the two must not be merged by
// method name.
void callPayAmountForAli(int32_t amount) {
    CallHost(kSecondPaymentBridge, "aliPay", amount);
}
