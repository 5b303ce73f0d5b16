/*
 * Forwards requests for device, screen and clipboard services to static methods of the host's
 * classes through CallHost. A wrapper supplies the class, the host method's name as text and the
 * arguments, and its template argument states which type of answer it expects. The only state is
 * the purchase call-back, kept because a purchase's outcome comes later than the return of the
 * call that starts it.
 */
#include "Platform/JNIUtil.h"

#include "Core/Log.h"
#include "Platform/Host.h"
#include "Platform/HostClasses.h"

using namespace host_class;

namespace {
// Null until the first purchase, so whoever reads it through storedPurchaseCallback must expect
// null.
PurchaseCallback g_purchaseCallback = nullptr;
}

std::optional<std::string> appVersionJNI() {
    return CallHost<std::optional<std::string>>(kUtility, "getAppVersionJNI");
}

std::string getUDIDJNI() {
    return CallHost<std::string>(kUtility, "getUDIDJNI");
}

void setActivityIndicatorVisibilityJNI(bool visible) {
    CallHost(kUtility, "setActivityIndicatorVisibilityJNI", visible);
}

void openEMailJNI(const std::string& address, const std::string& subject, const std::string& body) {
    CallHost(kUtility, "openEMailJNI", address, subject, body);
}

bool networkReachabilityJNI() {
    return CallHost<bool>(kUtility, "networkReachabilityJNI");
}

std::optional<std::string> getSDCardPathJNI() {
    return CallHost<std::optional<std::string>>(kUtility, "getSDCardPathJNI");
}

void reCreateVerifyXmlJNI(const std::string& text) {
    CallHost(kUtility, "reCreateVerifyXmlJNI", text);
}

void playVideoJNI() {
    CallHost(kUtility, "playVideoJNI");
}

void closeNoticeViewJNI() {
    CallHost(kUtility, "closeNoticeViewJNI");
}

void setClickJNI(float x, float y) {
    engine::logInfo("[ITEM]  setClickJNI");
    // The host's method has no JNI suffix, unlike most names here, so it can't be derived from the
    // wrapper's name.
    CallHost(kUtility, "setClick", x, y);
}

void showNoticeViewJNI(const std::string& url, int32_t x, int32_t y, int32_t width, int32_t height) {
    CallHost(kUtility, "showNoticeViewJNI", url, x, y, width, height);
}

// An optional is asked for so that a text of nothing but emoji, filtered down to "", is not
// mistaken for a missing answer.
std::string filterEmojiChar(const std::string& text) {
    // Without the host's filter the text stays as it was typed.
    return CallHost<std::optional<std::string>>(kUtility, "filterEmojiCharJNI", text).value_or(text);
}

void addLocalNotification(const std::string& title, const std::string& text, int32_t delaySeconds, int32_t id) {
    CallHost(kGameActivity, "addLocalNotification", title, text, delaySeconds, id);
}

void removeLocalNotification(int32_t id) {
    CallHost(kGameActivity, "removeLocalNotification", id);
}

// Not the method behind playVideoJNI: this one belongs to the activity class.
void playOpeningVideoJNI() {
    CallHost(kGameActivity, "playVideo");
}

void SetCopyTextContentsJNI(const std::string& text) {
    CallHost(kClipboard, "SetCopyTextContents", text);
}

void purchaseProductJNI(int32_t productId, PurchaseCallback callback) {
    // Stored before the call, so that a result reported while the host method still runs already
    // finds the new call-back.
    g_purchaseCallback = callback;
    CallHost(kUtility, "x1", productId);
}

PurchaseCallback storedPurchaseCallback() {
    return g_purchaseCallback;
}
