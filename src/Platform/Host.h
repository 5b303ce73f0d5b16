#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Platform/Export.h"

// An argument or result of a host method. The empty alternative is a null text, or no result at all.
using HostValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

struct HostCall {
    std::string className;  // slash-separated
    std::string method;
    std::string signature;  // in JNI notation
    std::vector<HostValue> arguments;
};

// The program that has loaded the library, seen as a set of static methods.
class MELQUIN_EXPORT Host {
public:
    virtual ~Host();

    // Runs on the main thread. A method that the host lacks does nothing and gives the empty value.
    virtual HostValue Call(const HostCall& call) = 0;

    // Not owned. Without a host, every method counts as missing.
    static void Install(Host* host);
    static Host* Current();
};

namespace host_detail {

template <class T>
constexpr const char* TypeCode() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "I";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "J";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, double>)
        return "D";
    else {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>);
        return "Ljava/lang/String;";
    }
}

template <class T>
HostValue ToValue(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return value ? HostValue(*value) : HostValue();
    else
        return value;
}

}  // namespace host_detail

// The signature is spelt from the C++ types, so it cannot disagree with the arguments. A missing method or a null
// text gives Result{}.
template <class Result = void, class... Arguments>
Result CallHost(const char* className, const char* method, const Arguments&... arguments) {
    using namespace host_detail;
    const std::string signature = (std::string("(") + ... + TypeCode<Arguments>()) + ")" + TypeCode<Result>();
    Host* host = Host::Current();
    const HostValue result = host ? host->Call({className, method, signature, {ToValue(arguments)...}}) : HostValue();
    if constexpr (!std::is_void_v<Result>) {
        using Stored = std::conditional_t<std::is_same_v<Result, std::optional<std::string>>, std::string, Result>;
        const Stored* value = std::get_if<Stored>(&result);
        return value ? Result(*value) : Result{};
    }
}
