#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The general services of the host. Each does nothing, and gives no text, "" or false, when the host lacks the method.

std::optional<std::string> appVersionJNI();
std::string getUDIDJNI();
void setActivityIndicatorVisibilityJNI(bool visible);
void openEMailJNI(const std::string& address, const std::string& subject, const std::string& body);
bool networkReachabilityJNI();
std::optional<std::string> getSDCardPathJNI();
void reCreateVerifyXmlJNI(const std::string& text);
void playVideoJNI();
void closeNoticeViewJNI();
void setClickJNI(float x, float y);

// The rectangle is in screen pixels, from the top left.
void showNoticeViewJNI(const std::string& url, int32_t x, int32_t y, int32_t width, int32_t height);

// The text without emoji; "" on a host that cannot filter.
std::string filterEmojiChar(const std::string& text);

void addLocalNotification(const std::string& title, const std::string& text, int32_t delaySeconds, int32_t id);
void removeLocalNotification(int32_t id);
void playOpeningVideoJNI();
void SetCopyTextContentsJNI(const std::string& text);

// The call-back stays in place, for the host's purchase results, until the next purchase replaces it.
using PurchaseCallback = void (*)(int32_t productId, int32_t status);
void purchaseProductJNI(int32_t productId, PurchaseCallback callback);
PurchaseCallback storedPurchaseCallback();
