#include "Platform/HostEvents.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Common/Engine.h"
#include "Model/Requests/PackSend.h"
#include "Model/Setting/SettingSyn.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/JNIUtil.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/ScreenHooks.h"
#include "Platform/Update/PackageFiles.h"
#include "Platform/Video.h"
#include "Services/Settings.h"

namespace host_events {
namespace {

struct Answers {
    bool noticeOpen = true;
    bool firstStart = false;
    std::shared_ptr<const kits::ProtocolUser> functions;
};

std::atomic<bool> g_networkReachable = false;
std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
Answers g_answers;

std::vector<std::function<void()>> TakePending() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_pending, {});
}

Answers LastAnswers() {
    const std::lock_guard lock(g_mutex);
    return g_answers;
}

Answers CurrentAnswers() {
    Answers answers;
    answers.noticeOpen = SettingSyn::singleton()->isOpenNotice();
    answers.firstStart = screen_hooks::IsFirstStart();
    const PaymentInterface* payment = PaymentInterface::singleton();
    if (payment->GetChannel() != kChannelWithoutFunctions) answers.functions = payment->GetUserPlugin();
    return answers;
}

}  // namespace

void Post(std::function<void()> effect) {
    const std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(effect));
}

void SetNetworkState(int connected) {
    g_networkReachable = connected != 0;
    logInfo("Java_com_zarvo_melquin_utils_JNIUtil_setNetworkStateNative -- isNetworkReachable=%d, isConnect=%d",
            connected != 0, connected);
}

bool IsNetworkReachable() {
    return g_networkReachable;
}

void ScriptPlugins(const kits::PluginScript& script) {
    Post([script] { kits::AgentManager::getInstance()->setScript(script); });
}

void InitPlugins() {
    Post([] { PaymentInterface::singleton()->loadPlugins(); });
}

void RemoveVideoMask() {
    Post([] {
        logInfo("[Video] removeVideoMask JNI, FirstStart = %d", screen_hooks::IsFirstStart());
        screen_hooks::RemoveVideoMask();
        Settings::instance().setBool("isNoFitstStart", true);
    });
}

void ResetVersion(std::string version) {
    Post([version = std::move(version)] { Settings::instance().setString(kCurrentVersionKey, version); });
}

void VideoCompleted() {
    Post(PlayVideoView::onVideoCompletion);
}

void PurchaseResult(int32_t productId, int32_t status) {
    Post([productId, status] {
        if (const PurchaseCallback callback = storedPurchaseCallback()) callback(productId, status);
    });
}

void RemovePayMask() {
    Post(screen_hooks::RemovePayMask);
}

void ExitPlugins() {
    Post([] { PaymentInterface::singleton()->callAnySDKExit(); });
}

void SetToken(std::string token) {
    Post([token = std::move(token)] { PaymentInterface::singleton()->setToken(token); });
}

void SetSession(std::string token, std::string userId) {
    Post([token = std::move(token), userId = std::move(userId)] {
        PaymentInterface::singleton()->setToken(token);
        PaymentInterface::singleton()->setUid(userId);
    });
}

void SetSession(std::string token, int64_t userId) {
    SetSession(std::move(token), std::to_string(static_cast<int32_t>(userId)));
}

void SendOrder(uint8_t value, std::string order) {
    Post([value, order = std::move(order)] { PackSend::singleton()->SendCreatePayOrder(value, order); });
}

void ChannelLoggedOut() {
    Post([] {
        PaymentInterface::singleton()->accountSwitch();
        if (auto* controller = ChannelPlatformSelector::singleton()->GetController())
            controller->setGameStatusLj(false);
        screen_hooks::BackToLaunchScreen();
    });
}

bool IsNoticeOpen() {
    const bool open = LastAnswers().noticeOpen;
    logInfo("Java_com_zarvo_melquin_utils_JNIUtil_isOpenNoticeNative ---------%d", open);
    return open;
}

bool IsFirstStart() {
    return LastAnswers().firstStart;
}

bool IsFunctionSupported(const std::string& name) {
    const auto functions = LastAnswers().functions;
    return functions && functions->supports(name);
}

void Deliver() {
    for (const auto& effect : TakePending()) effect();
    Answers answers = CurrentAnswers();
    const std::lock_guard lock(g_mutex);
    g_answers = std::move(answers);
}

}  // namespace host_events
