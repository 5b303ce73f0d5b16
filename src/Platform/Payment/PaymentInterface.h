#pragma once

#include <cstdint>
#include <string>

#include "kits/Plugins.h"

struct _tagRES_VIP_STORE;

// The game's one way to the plugin framework and the channels' SDKs. Main thread only. Until loadPlugins has run,
// the channel is 1 and the plugin operations do nothing.
class PaymentInterface final : public kits::UserActionListener, public kits::PayResultListener {
public:
    static PaymentInterface* singleton();
    static void cleanupSingleton();

    // A second call is ignored while the plugins are loaded.
    void loadPlugins();
    void unloadPlugins();
    std::shared_ptr<kits::ProtocolUser> GetUserPlugin() const { return m_user; }

    // The channel id (Channel.h). The first also logs when the framework names none.
    int getAnySDKQuDao() const;
    int GetChannel() const;

    void Login() { callAnySDKLogin(); }
    void Logout();
    bool isLogin() const { return isAnySDKLogin(); }
    std::string getUserID() const;
    bool isFunExist(const std::string& name) const;
    void enterPlatform() { callAnySDKEnterPlatform(); }
    // Falls back on the platform centre.
    void accountSwitch();
    void destroy();

    void callAnySDKLogin();
    bool isAnySDKLogin() const;
    void callAnySDKEnterPlatform();
    void callAnySDKAccountSwitch();
    void callAnySDKShowToolBar();
    void callAnySDKExit();

    // The credentials that the host hands in after a channel's own login.
    const std::string& getToken() const { return m_token; }
    void setToken(std::string token) { m_token = std::move(token); }
    const std::string& getUid() const { return m_uid; }
    void setUid(std::string uid) { m_uid = std::move(uid); }

    // Payments. storeId is a row of the "recharge" table, without which nothing is paid; prices are in yuan.
    void PayStart(int price, int storeId) { callAnySDKPayment(price, storeId); }
    void PayStart(int storeId);
    void PayStart(int amount, const std::string&, const std::string&);
    void PayEnd(const std::string& /*order*/) {}
    void callAnySDKPayment(int price, int storeId);
    static std::string GeneratePayOrderSerial(uint16_t channelId, const _tagRES_VIP_STORE& row);

    // The channels' own routes (ChannelRoutes.cpp).
    void getQihooPayInfo(int storeId, int price);
    void PaymentForUC(int storeId);
    void PaymentForXiaomi(int storeId);
    void PaymentForMeitu(int storeId);
    void PaymenyForWandou(int storeId);
    void PaymentForLenovo(int storeId);
    void PaymentForAnzhi(int storeId);
    void PaymentForHuawei(int storeId);
    void PaymentForGfan(int storeId);
    void PaymentForCoolpad(int storeId);
    void PaymentForMeizu(int storeId);

    // Tells the channel about the role, if it is one that asks. The home screen calls it on entering.
    void ReportRole();
    void UCReportRoleInfo();
    void VivoReportRoleInfo();
    void saveRoleInfoForHuawei();

    // The keys that the host asks for. Safe on any thread.
    static std::string setAnzhiSDKAPPkey();
    static std::string setAnzhiSDKAppSecret();
    static std::string SetHuaweiSDKAppID();
    static std::string SetHuaweiSDKcpID();
    static std::string SetHuaweiSDKPayID();
    static std::string SetHuaweiSDKPublicKey();
    static std::string SetHuaweiSDKPrivateKey();
    static std::string SetHuaweiSDKPayPrivateKey();
    static std::string SetCoolPadSDKPrivateKey();
    static std::string SetMeizuSDKAppkey();
    static std::string SetMeizuSDKSecretKey();

    void onActionResult(kits::ProtocolUser* plugin, kits::UserActionResultCode code,
                        const std::string& message) override;
    void onPayResult(kits::PayResultCode code, const std::string& message, const kits::TextMap& info) override;

private:
    void CallIfSupported(const std::string& function, std::optional<int> parameter = {});
    void CallLogged(const char* function);
    void OnLoginSuccess(const kits::ProtocolUser& plugin);
    void BackToLaunchScreen();

    kits::AgentManager* m_agent = nullptr;
    bool m_loaded = false;
    std::shared_ptr<kits::ProtocolUser> m_user;
    kits::IapPlugins m_payments;
    std::string m_token;
    std::string m_uid;
};
