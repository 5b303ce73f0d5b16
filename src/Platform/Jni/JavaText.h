#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// Texts cross as UTF-16, because JNI's own UTF-8 is not the standard one: it has no four-byte characters, and a VM
// may abort on bytes that it does not expect. What is malformed becomes U+FFFD.

jstring ToJavaText(JNIEnv* env, std::string_view utf8);
// Nothing for null.
std::optional<std::string> FromJavaText(JNIEnv* env, jstring text);
