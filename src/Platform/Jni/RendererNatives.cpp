/*
 * Holds the native methods of the Java renderer class and the set-up that runs when the VM loads
 * the library. Start, surface, frame and stop calls go straight to the game's entry functions on
 * the calling thread. Touches, keys and texts arrive on another thread and are therefore queued
 * with host_events::Post, as closures that own copies of all they need.
 */
#include "Platform/Entry.h"
#include "Platform/HostEvents.h"
#include "Platform/Jni/JavaHost.h"
#include "Platform/Jni/JavaText.h"
#include "kits/Analytics.h"
#include "kits/Plugins.h"

// The VM finds a native by this exported name, so it must match the Java package, class and method
// exactly; a mismatch shows only when the method is called.
#define RENDERER_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_zarvo_melquin_GameRenderer_##name

namespace {

template <class Enum>
bool IsUpTo(jint value, Enum last) {
    // Presumes that the enumerators run from 0 to last without gaps.
    return value >= 0 && value <= static_cast<jint>(last);
}

}  // namespace

// The VM runs this before any other native of the library, so the host is in place when they need
// it. The returned number is the JNI version that the library asks for.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Static, because Host keeps using the pointer after this function returns.
    static JavaHost host(vm);
    Host::Install(&host);
    kits::setPluginJavaVM(vm);
    kits::setAnalyticsJavaVM(vm);
    return JNI_VERSION_1_4;
}

RENDERER_NATIVE(jboolean, nativeStart)(JNIEnv* env, jclass, jstring contentDirectory, jstring dataDirectory) {
    // A null directory is passed on as "".
    return melquin::start({.contentDirectory = FromJavaText(env, contentDirectory).value_or(""),
                           .dataDirectory = FromJavaText(env, dataDirectory).value_or("")});
}

RENDERER_NATIVE(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    melquin::surfaceCreated(width, height);
}

RENDERER_NATIVE(void, nativeResize)(JNIEnv*, jclass, jint width, jint height) {
    melquin::surfaceResized(width, height);
}

RENDERER_NATIVE(void, nativeStep)(JNIEnv*, jclass) {
    melquin::step();
}

RENDERER_NATIVE(void, nativeDraw)(JNIEnv*, jclass) {
    melquin::draw();
}

RENDERER_NATIVE(jboolean, nativeHasEnded)(JNIEnv*, jclass) {
    return melquin::hasEnded();
}

RENDERER_NATIVE(jboolean, nativeWantsText)(JNIEnv*, jclass) {
    return melquin::textInputArea().has_value();
}

RENDERER_NATIVE(void, nativeEnterBackground)(JNIEnv*, jclass) {
    melquin::enterBackground();
}

RENDERER_NATIVE(void, nativeEnterForeground)(JNIEnv*, jclass) {
    melquin::enterForeground();
}

RENDERER_NATIVE(void, nativeStop)(JNIEnv*, jclass) {
    // Fetched before stop and installed again after it, since JNI_OnLoad does not run a second
    // time while the library stays loaded.
    Host* host = Host::Current();
    melquin::stop();
    // The process, and with it the library, may outlive the activity.
    Host::Install(host);
}

// Input arrives on the host's own thread.

RENDERER_NATIVE(void, nativeTouch)(JNIEnv*, jclass, jint action, jint id, jfloat x, jfloat y) {
    // The check comes before the cast, so an action outside the enum is dropped and never queued.
    if (IsUpTo(action, melquin::TouchAction::Cancel))
        host_events::Post([=] { melquin::touch(static_cast<melquin::TouchAction>(action), id, x, y); });
}

RENDERER_NATIVE(void, nativeKey)(JNIEnv*, jclass, jint code) {
    if (IsUpTo(code, melquin::KeyCode::Return))
        host_events::Post([code] { melquin::key(static_cast<melquin::KeyCode>(code)); });
}

RENDERER_NATIVE(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    // The capture converts the text at once, on the calling thread: env and the jstring are not
    // valid any more when the closure runs.
    host_events::Post([utf8 = FromJavaText(env, text).value_or("")] { melquin::insertText(utf8); });
}

RENDERER_NATIVE(void, nativeComposeText)(JNIEnv* env, jclass, jstring text) {
    host_events::Post([utf8 = FromJavaText(env, text).value_or("")] { melquin::composeText(utf8); });
}
