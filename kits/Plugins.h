#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kits/PluginScript.h"
#include "kits/Recorder.h"

// A stand-in for the login-and-payment plugin framework: it follows a script, records its calls and sends nothing
// anywhere. Main thread only.
namespace kits {

class ProtocolUser;

Recorder& pluginCalls();
void setPluginJavaVM(void* vm);

class UserActionListener {
public:
    virtual ~UserActionListener() = default;
    virtual void onActionResult(ProtocolUser* plugin, UserActionResultCode code, const std::string& message) = 0;
};

class PayResultListener {
public:
    virtual ~PayResultListener() = default;
    virtual void onPayResult(PayResultCode code, const std::string& message, const TextMap& info) = 0;
};

class ProtocolUser {
public:
    explicit ProtocolUser(UserPluginScript script) : m_script(std::move(script)) {}

    void setActionListener(UserActionListener* listener) { m_listener = listener; }
    void login(const std::string& serverId, const std::string& oauthServer);
    bool isLoggedIn() const { return m_loggedIn; }
    const std::string& getUserID() const { return m_script.userId; }
    const std::string& getPluginId() const { return m_script.pluginId; }
    const std::string& getPluginName() const { return m_script.pluginName; }
    // Safe on any thread.
    bool supports(const std::string& function) const;
    void call(const std::string& function, std::optional<int> parameter = {});

    // Tells the listener of a result, as the plugin's own pages would.
    void report(UserActionResultCode code);

private:
    const UserPluginScript m_script;
    UserActionListener* m_listener = nullptr;
    bool m_loggedIn = false;
};

class ProtocolIAP {
public:
    explicit ProtocolIAP(IapPluginScript script) : m_script(std::move(script)) {}

    void setResultListener(PayResultListener* listener) { m_listener = listener; }
    void payForProduct(TextMap product);
    const std::string& getOrderId() const { return m_script.orderId; }

    // Tells the listener of a result, as the plugin's own pages would.
    void report(PayResultCode code);

private:
    const IapPluginScript m_script;
    PayResultListener* m_listener = nullptr;
    TextMap m_product;
};

// Plugins are shared, so that one outlives an unloading that its own result has set off.
using IapPlugins = std::map<std::string, std::shared_ptr<ProtocolIAP>>;

class AgentManager {
public:
    static AgentManager* getInstance();

    // Takes effect when the plugins are next loaded.
    void setScript(PluginScript script) { m_script = std::move(script); }

    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& oauthUrl);
    void loadAllPlugins();
    void unloadAllPlugins();
    std::shared_ptr<ProtocolUser> getUserPlugin() const { return m_user; }
    const IapPlugins& getIAPPlugins() const { return m_payments; }
    const std::string& getCustomParam() const { return m_customParam; }

private:
    PluginScript m_script;
    std::string m_customParam;
    std::shared_ptr<ProtocolUser> m_user;
    IapPlugins m_payments;
};

}  // namespace kits
