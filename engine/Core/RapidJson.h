#pragma once

// Include RapidJSON through this header only. Its stack adds an offset to a null pointer before the first allocation,
// which is harmless but stops a build with clang's undefined-behaviour sanitizer.

#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/internal/stack.h>
#ifdef __clang__
#pragma clang attribute pop
#endif

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
