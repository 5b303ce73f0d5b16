/*
 * Loads the plugin framework, passes login, toolbar and payment requests to it, and turns its
 * callbacks into order messages and screen changes. loadPlugins fills m_agent, m_user and
 * m_payments and registers this object as their listener; results come back later through
 * onActionResult and onPayResult. Optional user functions are called by name and dropped when the
 * user plugin lacks them. The channel id, read from the framework's custom parameter, picks the
 * native logout and the way back to the launch screen.
 */
#include "Platform/Payment/PaymentInterface.h"

#include <iterator>

#include "Common/Engine.h"
#include "Common/Format.h"
#include "Core/Clock.h"
#include "Core/Value.h"
#include "Model/Requests/PackSend.h"
#include "Platform/Channel/Channel.h"
#include "Platform/ChannelCalls.h"
#include "Platform/Payment/Purchase.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/PlatformSettings.h"
#include "Platform/ScreenHooks.h"
#include "Scene/Stage.h"

using kits::PayResultCode;
using kits::UserActionResultCode;

namespace {

constexpr char kOAuthPath[] = "/vq/oauth/anysdk/Login.php";
constexpr int kToolBarPlace = 1;
// Prices by storeId, for PayStart(int), which has no price from its caller: row 2 costs 648 and
// row 7 costs 6.
constexpr int kPriceOfRow[] = {0, 25, 648, 328, 198, 98, 30, 6};

// Indexed by the numeric value of the code, so the order must follow kits::PayResultCode; a name
// out of place would log the wrong result.
constexpr const char* kPayResultNames[] = {
    "kPaySuccess",     "kPayFail",     "kPayCancel",    "kPayNetworkError",    "kPayProductionInforIncomplete",
    "kPayInitSuccess", "kPayInitFail", "kPayNowPaying", "kPayRechargeSuccess",
};

constexpr const char* kActionResultNames[] = {
    "kInitSuccess",       "kInitFail",           "kLoginSuccess",     "kLoginNetworkError",
    "kLoginNoNeed",       "kLoginFail",          "kLoginCancel",      "kLogoutSuccess",
    "kLogoutFail",        "kPlatformEnter",      "kPlatformBack",     "kPausePage",
    "kExitPage",          "kAntiAddictionQuery", "kRealNameRegister", "kAccountSwitchSuccess",
    "kAccountSwitchFail", "kOpenShop",
};

// Count is deduced from the table. A code past its end logs nothing, and a negative one becomes a
// huge size_t in the cast and fails the same test.
template <class Code, size_t Count>
void LogResult(Code code, const char* const (&names)[Count]) {
    if (const auto index = static_cast<size_t>(code); index < Count) logInfo("[JNI] %s", names[index]);
}

}  // namespace

PaymentInterface* PaymentInterface::singleton() {
    static PaymentInterface payment;
    return &payment;
}

// Assigns a fresh object over the static one, so its address stays the same for callers and for
// plugins that hold it as their listener.
void PaymentInterface::cleanupSingleton() {
    *singleton() = {};
}

void PaymentInterface::loadPlugins() {
    // Tests and sets the flag in one step. unloadPlugins clears it, after which loading can run
    // again.
    if (std::exchange(m_loaded, true)) return;
    m_agent = kits::AgentManager::getInstance();
    m_agent->init(PlatformSettings::Key("PluginAppKey"), PlatformSettings::Key("PluginAppSecret"),
                  PlatformSettings::Key("PluginPrivateKey"),
                  "http://" + PlatformSettings::HttpHost("OAuthHost") + kOAuthPath);
    m_agent->loadAllPlugins();
    m_user = m_agent->getUserPlugin();
    // The framework may have no user plugin, so m_user can stay null after loading, and the user
    // calls below allow for that.
    if (m_user) m_user->setActionListener(this);
    m_payments = m_agent->getIAPPlugins();
    for (const auto& [name, plugin] : m_payments) plugin->setResultListener(this);
    logInfo("[JNI] AnySDK init succ.");
}

void PaymentInterface::unloadPlugins() {
    logInfo("[JNI] unloadPlugins");
    if (m_agent) m_agent->unloadAllPlugins();
    // m_agent is kept, so GetChannel goes on asking it for the channel after the plugins are gone.
    m_user.reset();
    m_payments.clear();
    m_loaded = false;
}

// The logging does not change the answer: in both error cases GetChannel returns kChannelOwn.
int PaymentInterface::getAnySDKQuDao() const {
    if (!m_agent)
        logInfo("[JNI] getAnySDKQuDao error!");
    else if (m_agent->getCustomParam().empty())
        logInfo("[JNI] getAnySDKQuDao error empty!");
    return GetChannel();
}

int PaymentInterface::GetChannel() const {
    if (!m_agent || m_agent->getCustomParam().empty()) return kChannelOwn;
    return Value(m_agent->getCustomParam()).toInt();
}

void PaymentInterface::callAnySDKLogin() {
    // The local shared_ptr keeps the plugin alive through login, even if a callback during it runs
    // unloadPlugins, which resets m_user.
    const auto user = m_user;
    if (!user) return;
    logInfo("[JNI] AnySDK Login.");
    user->login(std::to_string(RoleFacts::Current().server), "");
}

bool PaymentInterface::isAnySDKLogin() const {
    return m_user && m_user->isLoggedIn();
}

std::string PaymentInterface::getUserID() const {
    return m_user ? m_user->getUserID() : "";
}

bool PaymentInterface::isFunExist(const std::string& name) const {
    return m_user && m_user->supports(name);
}

void PaymentInterface::callAnySDKEnterPlatform() {
    CallIfSupported("enterPlatform");
}

void PaymentInterface::callAnySDKAccountSwitch() {
    CallIfSupported("accountSwitch");
}

void PaymentInterface::callAnySDKShowToolBar() {
    CallIfSupported("showToolBar", kToolBarPlace);
}

void PaymentInterface::callAnySDKExit() {
    CallLogged("exit");
}

void PaymentInterface::destroy() {
    CallLogged("destroy");
}

void PaymentInterface::accountSwitch() {
    if (isFunExist("accountSwitch"))
        callAnySDKAccountSwitch();
    else
        callAnySDKEnterPlatform();
}

// isFunExist is also false without a user plugin, so m_user needs no test of its own before the
// call.
void PaymentInterface::CallIfSupported(const std::string& function, std::optional<int> parameter) {
    if (isFunExist(function)) m_user->call(function, parameter);
}

// Logs 1 or 0 for whether the plugin supports the function, then calls it only if it does. Without
// a user plugin it does neither.
void PaymentInterface::CallLogged(const char* function) {
    if (m_user) logInfo("[JNI] %s = %d", function, isFunExist(function));
    CallIfSupported(function);
}

void PaymentInterface::Logout() {
    switch (getAnySDKQuDao()) {
    case kChannelQihoo: doQihooQuitJNI(); break;
    case kChannelUC: ucSDKLogOut(); break;
    case kChannelXiaomi: XiaomiOnExit(); break;
    case kChannelMeitu: MeituSDKOnexit(); break;
    case kChannelWandou: WandouSDKLogout(); break;
    case kChannelVivo: VIVOSDKLogout(); break;
    case kChannelLenovo: LianxiangSDKLogout(); break;
    case kChannelAnzhi: AnzhiSDKLogout(); break;
    // These four channels share one native logout. A channel without a case, the game's own
    // included, only logs.
    case kChannelHuawei:
    case kChannelGfan:
    case kChannelCoolpad:
    case kChannelMeizu: SDKLogout(); break;
    default: logInfo("[SDK LOGOUT] Error Qudao");
    }
}

void PaymentInterface::PayStart(int storeId) {
    // The signed size lets one test catch negative ids too. An id outside the table passes price
    // 0: with eight entries, PayStart(8) does so.
    callAnySDKPayment(storeId >= 0 && storeId < std::ssize(kPriceOfRow) ? kPriceOfRow[storeId] : 0, storeId);
}

void PaymentInterface::PayStart(int amount, const std::string&, const std::string&) {
    callPayAmountForAli(amount);
}

void PaymentInterface::callAnySDKPayment(int price, int storeId) {
    // Nothing here chooses between payment plugins, so a purchase goes ahead only when exactly one
    // is loaded.
    if (m_payments.size() != 1) return;
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const RoleFacts& role = purchase->role;
    // In test payment only the charged price changes: for 648, Product_Price is "1" while EXT
    // still carries originalMoney=648.
    m_payments.begin()->second->payForProduct({
        {"Product_Id", std::to_string(storeId)},
        {"Product_Name", purchase->KindName()},
        {"Product_Price", std::to_string(purchase->Charge(1, price))},
        {"Product_Count", "1"},
        {"Role_Id", std::to_string(role.roleId)},
        {"Role_Name", role.roleName},
        {"Role_Grade", std::to_string(role.level)},
        {"Role_Balance", std::to_string(role.diamonds)},
        {"Server_Id", std::to_string(role.server)},
        {"EXT", purchase->LongExtra(price)},
    });
}

// Joins the local time in twelve digits, the account in ten, server and channel in three each and
// the row in two. Account 1234567 on server 12, channel 5, row 2 ends the serial with
// 000123456701200502. The widths are minimums, so a server or channel above 999 or a row above 99
// makes it longer. GNLocalTime gives the full year, hence the subtraction of 2000.
std::string PaymentInterface::GeneratePayOrderSerial(uint16_t channelId, const _tagRES_VIP_STORE& row) {
    const std::tm now = GNLocalTime(WallClock::seconds());
    const RoleFacts role = RoleFacts::Current();
    return StringWithFormat("%02d%02d%02d%02d%02d%02d%010u%03d%03d%02d", now.tm_year - 2000, now.tm_mon, now.tm_mday,
                            now.tm_hour, now.tm_min, now.tm_sec, role.accountId, role.server, channelId, row.id);
}

void PaymentInterface::onPayResult(PayResultCode code, const std::string&, const kits::TextMap&) {
    LogResult(code, kPayResultNames);
    switch (code) {
    case PayResultCode::kPaySuccess:
        // The callback does not name the plugin that paid, so each loaded one reports its order
        // id. callAnySDKPayment needs exactly one plugin, which leaves one id for a purchase made
        // there.
        for (const auto& [name, plugin] : m_payments)
            PackSend::singleton()->SendCreatePayOrder(0, plugin->getOrderId());
        [[fallthrough]];
    case PayResultCode::kPayFail:
    case PayResultCode::kPayCancel:
    case PayResultCode::kPayNetworkError:
    case PayResultCode::kPayProductionInforIncomplete:
    case PayResultCode::kPayRechargeSuccess: screen_hooks::RemovePayMask(); break;
    // Other codes, such as kPayNowPaying, do not end a payment, so the mask stays on the shop
    // screen.
    default: break;
    }
}

void PaymentInterface::onActionResult(kits::ProtocolUser* plugin, UserActionResultCode code, const std::string&) {
    LogResult(code, kActionResultNames);
    switch (code) {
    case UserActionResultCode::kLoginSuccess: OnLoginSuccess(*plugin); break;
    case UserActionResultCode::kLogoutSuccess:
        screen_hooks::RemoveOpeningAnimations();
        // A logout on the launch screen itself needs no way back.
        if (!screen_hooks::IsLaunchScreenOpen()) BackToLaunchScreen();
        break;
    case UserActionResultCode::kExitPage:
        // destroy calls through m_user, which unloadPlugins resets, so it has to run first.
        destroy();
        unloadPlugins();
        Stage::instance().requestQuit();
        break;
    case UserActionResultCode::kAccountSwitchSuccess:
        screen_hooks::RemoveOpeningAnimations();
        screen_hooks::ShowChannelAccount("");
        BackToLaunchScreen();
        break;
    default: break;
    }
}

void PaymentInterface::OnLoginSuccess(const kits::ProtocolUser& plugin) {
    logInfo("[JNI] getPluginId = %s ", plugin.getPluginId().c_str());
    logInfo("[JNI] getUserID = %s ", "(hidden)");  // on some channels it is the login token
    logInfo("[JNI] getPluginName = %s ", plugin.getPluginName().c_str());
    // m_agent is set by the time this runs, since loadPlugins stores it before it registers the
    // listener.
    logInfo("[JNI] getCustomParam = %s ", m_agent->getCustomParam().c_str());
    // The account text joins the user id and the channel, so equal ids from two channels stay
    // apart: user 42 on channel 7 becomes "42_7".
    screen_hooks::ShowChannelAccount(plugin.getUserID() + '_' + std::to_string(getAnySDKQuDao()));
    callAnySDKEnterPlatform();
    callAnySDKShowToolBar();
    screen_hooks::CloseWaitOverlay();
}

void PaymentInterface::BackToLaunchScreen() {
    screen_hooks::BackToLaunchScreen();
    // On this channel the game view is entered again with a short delay, once the launch screen
    // has been asked for.
    if (getAnySDKQuDao() == kChannelReentering) screen_hooks::EnterGameViewShortly();
}
