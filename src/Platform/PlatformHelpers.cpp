/*
 * Passes small requests from the game to the host through JNI or to the file service, adjusting a
 * few results on the way, such as a missing version or the fields of a date.
 */
#include "Platform/PlatformHelpers.h"

#include "Common/Engine.h"
#include "Platform/HostEvents.h"
#include "Platform/JNIUtil.h"
#include "Services/Files.h"

namespace {
constexpr char kDefaultAppVersion[] = "1.0.0.0";
constexpr int kDeviceModel = 200;
}  // namespace

std::string GNAppVersion() {
    // A host that gives no version and one that gives an empty text are treated alike.
    const std::string version = appVersionJNI().value_or("");
    return version.empty() ? kDefaultAppVersion : version;
}

void GNShowActivityIndicator() {
    setActivityIndicatorVisibilityJNI(true);
}

void GNHideActivityIndicator() {
    setActivityIndicatorVisibilityJNI(false);
}

int GNGetDeviceModel() {
    return kDeviceModel;
}

std::tm GNLocalTime(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0, so 124 becomes 2024 and month 0
    // becomes 1. Do not hand the result to mktime or strftime, which expect the raw counts.
    local.tm_year += 1900;
    local.tm_mon += 1;
    return local;
}

std::string GetFullPath(std::string_view name) {
    // No separator is added between the two parts, so the directory has to end with one.
    return Files::instance().writableDirectory() + std::string(name);
}

std::string GetArchiveFullPath(std::string_view name) {
    return GetFullPath(name);
}

bool FileExist(std::string_view name) {
    return Files::instance().exists(name);
}

bool networkReachabilityForPlatform() {
    const bool reachable = host_events::IsNetworkReachable();
    logInfo("networkReachabilityForPlatform------%d", reachable);
    return reachable;
}

std::string getUDIDForPlatform() {
    return getUDIDJNI();
}

void SetCopyTextContents(const std::string& text) {
    SetCopyTextContentsJNI(text);
}
