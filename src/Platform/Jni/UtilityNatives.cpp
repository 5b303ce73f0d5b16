/*
 * Lets the Java side report events, sign-ins and orders to the game and fetch the keys of the
 * payment channels. Reports are converted and go directly to host_events on the calling thread;
 * keys come from PaymentInterface and return as Java strings. The Take helpers hold the conversion
 * and the null checks, so the natives of the various channels differ in little but their names and
 * the type of the user id.
 */
#include "Platform/HostEvents.h"
#include "Platform/Jni/JavaText.h"
#include "Platform/Payment/PaymentInterface.h"

// Part of the binding: the pasted name has to be spelled as the Java class declares it, odd
// spellings included. It is the short JNI form without a signature, which does not suffice for
// native methods that are overloaded in Java.
#define UTILITY_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_zarvo_melquin_utils_JNIUtil_##name

// A native that hands the host one of its keys.
#define KEY_NATIVE(name, getter)                                                                                       \
    UTILITY_NATIVE(jstring, name)(JNIEnv * env, jclass) {                                                              \
        return ToJavaText(env, PaymentInterface::getter());                                                            \
    }

namespace {

// A null token is ignored, but an empty one is passed on.
void TakeToken(JNIEnv* env, jstring token) {
    if (const auto text = FromJavaText(env, token)) host_events::SetToken(*text);
}

// Needs both texts: if either is null, no session is set at all.
void TakeSession(JNIEnv* env, jstring token, jstring userId) {
    const auto text = FromJavaText(env, token);
    const auto id = FromJavaText(env, userId);
    if (text && id) host_events::SetSession(*text, *id);
}

// For channels whose user id is a number. The explicit int64_t selects the numeric form of
// SetSession, even where jlong is a different type of the same width.
void TakeSession(JNIEnv* env, jstring token, jlong userId) {
    if (const auto text = FromJavaText(env, token)) host_events::SetSession(*text, int64_t{userId});
}

// Only the low eight bits of value are sent, so it has to lie within 0 to 255; 257 would arrive as
// 1.
void TakeOrder(JNIEnv* env, jstring order, jint value) {
    if (const auto text = FromJavaText(env, order)) host_events::SendOrder(static_cast<uint8_t>(value), *text);
}

}  // namespace

UTILITY_NATIVE(void, setNetworkStateNative)(JNIEnv*, jclass, jint connected) {
    host_events::SetNetworkState(connected);
}

UTILITY_NATIVE(void, resetVersionInSettingsNative)(JNIEnv* env, jclass, jstring version) {
    // A null version changes nothing.
    if (const auto text = FromJavaText(env, version)) host_events::ResetVersion(*text);
}

UTILITY_NATIVE(jboolean, isOpenNoticeNative)(JNIEnv*, jclass) {
    return host_events::IsNoticeOpen();
}

UTILITY_NATIVE(void, onVideoCompletionNative)(JNIEnv*, jclass) {
    host_events::VideoCompleted();
}

UTILITY_NATIVE(void, removeVideoMask)(JNIEnv*, jclass) {
    host_events::RemoveVideoMask();
}

// Removes nothing itself: it only gives Java the answer of IsFirstStart.
UTILITY_NATIVE(jboolean, removeFirstVideo)(JNIEnv*, jclass) {
    return host_events::IsFirstStart();
}

UTILITY_NATIVE(void, removeMask)(JNIEnv*, jclass) {
    host_events::RemovePayMask();
}

UTILITY_NATIVE(void, nativeInitPlugins)(JNIEnv*, jclass) {
    host_events::InitPlugins();
}

UTILITY_NATIVE(jboolean, isFunctionSupported)(JNIEnv* env, jclass, jstring name) {
    const auto text = FromJavaText(env, name);
    // A null name counts as not supported.
    return text && host_events::IsFunctionSupported(*text);
}

// Shuts the plugins down; it is no test for existence, whatever the name suggests.
UTILITY_NATIVE(void, nativeExist)(JNIEnv*, jclass) {
    host_events::ExitPlugins();
}

UTILITY_NATIVE(void, SDKLogout)(JNIEnv*, jclass) {
    host_events::ChannelLoggedOut();
}

UTILITY_NATIVE(void, getQihooTokenken)(JNIEnv* env, jclass, jstring token) {
    TakeToken(env, token);
}

UTILITY_NATIVE(void, gethuaweiTokenken)(JNIEnv* env, jclass, jstring token) {
    TakeToken(env, token);
}

UTILITY_NATIVE(void, getSDKTokenken)(JNIEnv* env, jclass, jstring token) {
    TakeToken(env, token);
}

UTILITY_NATIVE(void, getTokenken)(JNIEnv* env, jclass, jstring token, jstring id) {
    TakeSession(env, token, id);
}

UTILITY_NATIVE(void, GetWandouSession)(JNIEnv* env, jclass, jstring token, jstring id) {
    TakeSession(env, token, id);
}

UTILITY_NATIVE(void, GetAnzhiSession)(JNIEnv* env, jclass, jstring token, jstring id) {
    TakeSession(env, token, id);
}

// The jlong id selects the numeric TakeSession, while the natives above, with a jstring id, get
// the one that takes two texts.
UTILITY_NATIVE(void, GetXiaomiSession)(JNIEnv* env, jclass, jstring token, jlong id) {
    TakeSession(env, token, id);
}

UTILITY_NATIVE(void, GetMeituSession)(JNIEnv* env, jclass, jstring token, jlong id) {
    TakeSession(env, token, id);
}

// Product first, then status, the same order in which PurchaseCallback takes them.
UTILITY_NATIVE(void, y1)(JNIEnv*, jclass, jint productId, jint status) {
    host_events::PurchaseResult(productId, status);
}

// Takes the same path as sendOrderInfo, with the value fixed at 0. The order is the second string.
UTILITY_NATIVE(void, SendorderID)(JNIEnv* env, jclass, jstring, jstring order) {
    TakeOrder(env, order, 0);
}

// Written out in full because it is bound to a different Java class than UTILITY_NATIVE names.
extern "C" JNIEXPORT void JNICALL Java_com_zarvo_melquin_ali_MyAlipay_sendOrderInfo(JNIEnv* env, jclass, jstring order,
                                                                                    jint value) {
    TakeOrder(env, order, value);
}

// The first name is the Java method's, the second the getter's. Both are given because they differ
// in places, often only by a capital letter: setHuaweiSDKAppID is served by SetHuaweiSDKAppID, and
// SetCoolpadSDKPayPrivateKey by SetCoolPadSDKPrivateKey.
KEY_NATIVE(setAnzhiSDKAPPkey, setAnzhiSDKAPPkey)
KEY_NATIVE(setAnzhiSDKAppSecret, setAnzhiSDKAppSecret)
KEY_NATIVE(setHuaweiSDKAppID, SetHuaweiSDKAppID)
KEY_NATIVE(setHuaweiSDKcpID, SetHuaweiSDKcpID)
KEY_NATIVE(SetHuaweiSDKPayID, SetHuaweiSDKPayID)
KEY_NATIVE(SetHuaweiSDKPublicKey, SetHuaweiSDKPublicKey)
KEY_NATIVE(setHuaweiSDKPrivateKey, SetHuaweiSDKPrivateKey)
KEY_NATIVE(SetHuaweiSDKPayPrivateKey, SetHuaweiSDKPayPrivateKey)
KEY_NATIVE(SetCoolpadSDKPayPrivateKey, SetCoolPadSDKPrivateKey)
KEY_NATIVE(SetMeizuSDKAppkey, SetMeizuSDKAppkey)
KEY_NATIVE(SetMeizuSDKSecretKey, SetMeizuSDKSecretKey)
