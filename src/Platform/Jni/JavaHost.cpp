/*
 * Carries out a HostCall as a call of a static Java method and turns the answer back into a
 * HostValue. Call fetches the thread's JNIEnv and opens a local frame, Invoke looks up the method
 * and runs it, and Call then clears any exception and closes the frame. Failures, void methods and
 * null strings all end as an empty HostValue, so the caller can't tell them apart.
 */
#include "Platform/Jni/JavaHost.h"

#include "Common/Engine.h"
#include "Platform/Jni/JavaText.h"

namespace {

// Picks the jvalue member by the type that the argument holds. The string case creates a local
// reference, which the caller's frame must have room for.
struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = ToJavaText(env, value)}; }

    JNIEnv* env;
};

// May leave an exception pending.
HostValue Invoke(JNIEnv* env, const HostCall& call) {
    const jclass type = env->FindClass(call.className.c_str());
    const jmethodID method = type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // A failed lookup leaves its exception pending, and Call clears it.
    if (!method) return {};

    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        // Creating a string can run out of memory, and a Java method must not be called while an
        // exception is pending.
        if (env->ExceptionCheck()) return {};
    }

    // The return type follows the closing bracket of the signature: (FF)V ends up here, (I)Z in
    // the next branch.
    if (call.signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(type, method, arguments.data());
        return {};
    }
    if (call.signature.ends_with(")Z"))
        return env->CallStaticBooleanMethodA(type, method, arguments.data()) != JNI_FALSE;
    if (!ENGINE_CHECK(call.signature.ends_with(")Ljava/lang/String;"))) return {};
    const auto result = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments.data()));
    // After an exception the result is undefined and must not be read.
    if (env->ExceptionCheck()) return {};
    const std::optional<std::string> text = FromJavaText(env, result);
    return text ? HostValue(*text) : HostValue();
}

}  // namespace

HostValue JavaHost::Call(const HostCall& call) {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the VM; the call is then dropped.
    if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return {};

    // The frame frees the class, the result and a text per argument.
    const bool framed = env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK;
    HostValue result = framed ? Invoke(env, call) : HostValue();
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logInfo("the host does not answer %s.%s", call.className.c_str(), call.method.c_str());
        result = {};
    }
    // The result is already a C++ value, so no reference has to survive the frame.
    if (framed) env->PopLocalFrame(nullptr);
    return result;
}
