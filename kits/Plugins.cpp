/*
 * Plays out logins and payments from a PluginScript. Loading builds the user and payment plugins
 * from it; a login or payment is then logged in one shared Recorder and, if the script names a
 * result, reported to the listener before the call returns. Without one, the listener hears
 * nothing until report() is called.
 */
#include "kits/Plugins.h"

#include <algorithm>

namespace kits {

Recorder& pluginCalls() {
    static Recorder calls;
    return calls;
}

void setPluginJavaVM(void*) {
    pluginCalls().record("setJavaVM");
}

void ProtocolUser::login(const std::string& serverId, const std::string& oauthServer) {
    pluginCalls().record("login", {serverId, oauthServer});
    if (m_script.loginResult) report(*m_script.loginResult);
}

bool ProtocolUser::supports(const std::string& function) const {
    return std::find(m_script.functions.begin(), m_script.functions.end(), function) != m_script.functions.end();
}

void ProtocolUser::call(const std::string& function, std::optional<int> parameter) {
    // A missing parameter is logged as one empty argument: call("x") gives "x()" and call("x", 3)
    // gives "x(3)".
    pluginCalls().record(function, {parameter ? std::to_string(*parameter) : ""});
}

void ProtocolUser::report(UserActionResultCode code) {
    // The flag changes before the listener is told, so isLoggedIn() already gives the new state
    // inside onActionResult().
    if (code == UserActionResultCode::kLoginSuccess) m_loggedIn = true;
    if (code == UserActionResultCode::kLogoutSuccess) m_loggedIn = false;
    if (m_listener) m_listener->onActionResult(this, code, "");
}

void ProtocolIAP::payForProduct(TextMap product) {
    // Kept because report() hands it back, even long after this call.
    m_product = std::move(product);
    pluginCalls().record("payForProduct", {Recorder::describe(m_product)});
    if (m_script.payResult) report(*m_script.payResult);
}

void ProtocolIAP::report(PayResultCode code) {
    if (m_listener) m_listener->onPayResult(code, "", m_product);
}

AgentManager* AgentManager::getInstance() {
    static AgentManager agent;
    return &agent;
}

void AgentManager::init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                        const std::string& oauthUrl) {
    pluginCalls().record("init", {appKey, appSecret, privateKey, oauthUrl});
}

void AgentManager::loadAllPlugins() {
    pluginCalls().record("loadAllPlugins");
    m_customParam = m_script.customParam;
    // Each load makes new objects, so listeners have to be set again.
    m_user = m_script.user ? std::make_shared<ProtocolUser>(*m_script.user) : nullptr;
    m_payments.clear();
    for (const IapPluginScript& payment : m_script.payments)
        m_payments[payment.name] = std::make_shared<ProtocolIAP>(payment);
}

void AgentManager::unloadAllPlugins() {
    pluginCalls().record("unloadAllPlugins");
    m_user.reset();
    m_payments.clear();
}

}  // namespace kits
