#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of a format, with the type information that printf lacks.
struct FormatArg {
    enum class Kind { Integer32, Integer64, Real, Text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind(sizeof(T) > 4 ? Kind::Integer64 : Kind::Integer32), integer(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}

    Kind kind;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

inline constexpr size_t kMaxFormattedBytes = 1023;

std::string FormatChecked(std::string_view format, std::initializer_list<FormatArg> args);

// printf for formats that cannot be trusted. A conversion that does not suit its argument, lacks one or is %n logs an
// error and gives the format unchanged; spare arguments are fine. An integer's width comes from the argument, so
// "%d", "%ld" and "%lld" are alike. The result is cut to kMaxFormattedBytes.
template <class... Args>
std::string StringWithFormat(std::string_view format, Args... args) {
    return FormatChecked(format, {FormatArg(args)...});
}
