#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The channel SDKs, as the host offers them. Each call does nothing on a host without that channel.

// Qihoo 360
void doQihoLoginJNI();
void doQihooQuitJNI();
void doQihooSwitchAccountJNI();
void doQihooPayJNI(bool flag);
void setQihooUserIdJNI(const std::string& text);
void QihoosetNotifyUriJNI(const std::string& text);
void QihoosetProductIdJNI(const std::string& text);
void QihoosetProductNameJNI(const std::string& text);
void QihoosetAppUserIdJNI(const std::string& text);
void QihoosetAppUserNameJNI(const std::string& text);
void QihoosetAppNameJNI(const std::string& text);
void QihoosetMoneyAmountJNI(const std::string& text);
void QihoosetAppExtJNI(const std::string& text);
void QihoosetAppOrderIdJNI(const std::string& text);

// UC
void ucSDKLogin();
void ucSDKLogOut();
bool ucSDKIsLogin();
std::optional<std::string> ucSDKGetSID();
void UCpayJNI(bool flag, float amount, int32_t number, const std::string& roleId, const std::string& roleName,
              const std::string& roleLevel, const std::string& extra, const std::string& notifyUrl,
              const std::string& order);
void UCSubmitDataJNI(const std::string& server, const std::string& serverName, const std::string& accountId,
                     const std::string& roleName, const std::string& roleLevel);

// Xiaomi
void XiaomiSDKLongin();
bool MiSDKIsLogin();
void XiaomiOnExit();
void Xiaomipay();
void setXiaomiMiBuyInfo(int32_t amount, const std::string& order, const std::string& extra);
void setXiaomimBundle(const std::string& diamonds, const std::string& vip, const std::string& roleLevel,
                      const std::optional<std::string>& faction, const std::string& roleName, const std::string& roleId,
                      const std::string& serverName);

// Meitu
void MeituSDKLogin();
void MeituSDKOnexit();
void MeituwdSwitchAccount();
bool MeituSDKisLogin();
void MeituSDKpay(int32_t amount, const std::string& order, const std::string& extra, const std::string& server);

// Wandoujia
void WandouSDKLogin();
void WandouSDKLogout();
bool WandouSDKisLogin();
void WandouSDKpay(int64_t fen, const std::string& productName, const std::string& extra);

// Lenovo
void LianxiangSDKLogin();
void LianxiangSDKLogout();
bool LianxiangSDKIslogin();
void LianxiangSDKStartPay(int32_t wareId, int32_t amount, const std::string& order, const std::string& extra,
                          const std::string& privateKey);

// VIVO
void VIVOSDKlogin();
void VIVOSDKLogout();
void VIVOSDKSwitchAccountLogin();
bool VIVOSDKisLogin();
void VIVOSDKPay(int64_t fen, int32_t roleLevel, const std::string& order, const std::string& accessKey,
                const std::string& productName, const std::string& description, const std::string& extra,
                const std::string& diamonds, const std::string& vip, const std::string& roleId,
                const std::string& roleName);
void vivoAccountreportRoleInfo(const std::string& roleId, const std::string& roleLevel, const std::string& server,
                               const std::string& roleName, const std::string& serverName);

// Anzhi
void AnzhiSDKLogin();
void AnzhiSDKLogout();
bool AnzhiSDKIsLogin();
void AnzhiSDKPay(float amount, const std::string& productName, const std::string& extra);

// Huawei
void HuaweiSDKLogin();
void HuaweiSDKPay(const std::string& amount, const std::string& productName, const std::string& order,
                  const std::string& extra);
void HuaweiSaveRoleInfo(const std::string& roleLevel, const std::string& roleName, const std::string& server,
                        const std::string& faction);

// Huawei, Gfan, Coolpad and Meizu share their account calls.
bool IsLogin();
void SDKLogin();
void SDKLogout();
void SDKdoSwitchAccount();
void GfanSKpay(int32_t amount, const std::string& productName, const std::string& extra);
void CoolpadSDKPay(int32_t storeId, double amount, const std::string& extra, const std::string& order,
                   const std::string& account);
void GetMeizuSDKOrderInfo(const std::string& order, const std::string& extra, const std::string& amount,
                          const std::string& storeId, const std::string& productName);

// Ivra
void callPayForIvra(const std::string& order, int32_t productId, float price, float fullPrice, int32_t count,
                    const std::string& productName, const std::string& extra);
void callLoginForIvra();
bool callIsLoginForIvra();
void callLogoutForIvra();

// Alipay
void callPayForAli(const std::string& orderInfo);
void callPayAmountForAli(int32_t amount);
