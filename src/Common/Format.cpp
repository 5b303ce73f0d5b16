/*
 * Fills in a printf-style format while checking each conversion against the kind of its argument.
 * Run() walks the format once, copies the literal text and hands what follows a percent sign to
 * Convert(), which picks an argument and has it printed. The first mismatch ends the run without a
 * result, and FormatChecked() then logs it and falls back to the bare format. Output is capped
 * along the way and cut to its final length at the end.
 */
#include "Common/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Common/Utf8.h"
#include "Core/Log.h"

namespace {

// A few bytes more than is kept, so that the final cut can see where a character ends.
constexpr int kRoom = kMaxFormattedBytes + 4;

class Formatter {
public:
    Formatter(std::string_view format, std::initializer_list<FormatArg> args) : m_rest(format), m_args(args) {}

    std::optional<std::string> Run() {
        while (!m_rest.empty()) {
            const std::string_view literal = m_rest.substr(0, m_rest.find('%'));
            Append(literal);
            m_rest.remove_prefix(literal.size());
            if (Take("%") && !Convert()) return std::nullopt;
        }
        return std::move(m_out);
    }

private:
    struct Field {
        std::string flags;
        int width = 0;
        // A negative precision counts as none given, which is how printf treats it.
        int precision = -1;
        int shorts = 0;  // "h" modifiers
    };

    // Consumes the next byte if it is one of `choices`.
    char Take(std::string_view choices) {
        if (m_rest.empty() || choices.find(m_rest.front()) == std::string_view::npos) return 0;
        const char taken = m_rest.front();
        m_rest.remove_prefix(1);
        return taken;
    }

    int TakeDigits() {
        // The cap in the loop keeps a long row of digits from overflowing: "99999999" gives kRoom.
        int value = 0;
        while (const char digit = Take("0123456789")) value = std::min(value * 10 + (digit - '0'), kRoom);
        return value;
    }

    const FormatArg* Argument(size_t index) const { return index < m_args.size() ? m_args.begin() + index : nullptr; }

    static bool IsInteger(const FormatArg* arg) {
        return arg && (arg->kind == FormatArg::Kind::Integer32 || arg->kind == FormatArg::Kind::Integer64);
    }

    // The "2$" of "%2$s", with which a translation reorders its arguments; 0 when there is none.
    int TakePosition() {
        const std::string_view start = m_rest;
        const int position = TakeDigits();
        if (position > 0 && Take("$")) return position;
        // Digits without a "$" are flags or a width, so they are put back: the "05" of "%05d" is
        // read again as the flag 0 and the width 5.
        m_rest = start;
        return 0;
    }

    bool TakeSize(int& size) {
        if (!Take("*")) {
            size = TakeDigits();
            return true;
        }
        // A size given as "*" uses up the next argument, ahead of the value itself.
        const FormatArg* arg = Argument(m_next++);
        if (!IsInteger(arg)) return false;
        // A negative width stays negative, as printf then aligns to the left.
        size = static_cast<int>(std::clamp<int64_t>(arg->integer, -kRoom, kRoom));
        return true;
    }

    bool Convert() {
        if (Take("%")) {
            Append("%");
            return true;
        }
        const int position = TakePosition();
        Field field;
        while (const char flag = Take("-+ #0")) field.flags += flag;
        if (!TakeSize(field.width)) return false;
        if (Take(".") && !TakeSize(field.precision)) return false;
        while (const char modifier = Take("hljzt")) field.shorts += modifier == 'h';

        // Positions count from 1, and one that is given leaves the running index where it was.
        const FormatArg* arg = Argument(position > 0 ? position - 1 : m_next++);
        if (!arg) return false;
        if (IsInteger(arg)) return AppendInteger(field, *arg);
        if (arg->kind == FormatArg::Kind::Text) {
            if (!Take("s")) return false;
            // The copy supplies the terminating zero that a view may lack.
            Print(field, "s", std::string(arg->text).c_str());
            return true;
        }
        const char conversion = Take("fFeEgGaA");
        if (conversion) Print(field, {conversion}, arg->real);
        return conversion != 0;
    }

    bool AppendInteger(const Field& field, const FormatArg& arg) {
        const int ownBits = arg.kind == FormatArg::Kind::Integer64 ? 64 : 32;
        // The bits above the value's width are shifted out and back, which drops them and fills
        // with zeros or the sign. A 32-bit -1 has 32 to spare, so "%x" gives ffffffff and not
        // sixteen digits; 200 with "%hhd" has 56 to spare and gives -56.
        const int spareBits = 64 - (field.shorts > 1 ? 8 : field.shorts == 1 ? 16 : ownBits);
        const unsigned long long high = static_cast<unsigned long long>(arg.integer) << spareBits;
        if (Take("di")) {
            Print(field, "lld", static_cast<long long>(high) >> spareBits);
        } else if (const char conversion = Take("uxXo")) {
            Print(field, {'l', 'l', conversion}, high >> spareBits);
        } else if (Take("c")) {
            // Printed as a string of one character, so the precision in Print()'s pattern suits
            // it.
            Print(field, "s", std::string(1, static_cast<char>(arg.integer)).c_str());
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    void Print(const Field& field, const std::string& conversion, T value) {
        // Width and precision travel as arguments, so "%-5.2f" becomes "%-*.*f" with 5 and 2. Only
        // flags and conversions accepted by the parser get into the pattern.
        const std::string pattern = "%" + field.flags + "*.*" + conversion;
        char text[kRoom + 1] = {};
        std::snprintf(text, sizeof text, pattern.c_str(), field.width, field.precision, value);
        Append(text);
    }

    // The output never grows past kRoom, so the subtraction cannot wrap, and whatever exceeds it
    // is dropped.
    void Append(std::string_view text) { m_out += text.substr(0, kRoom - m_out.size()); }

    std::string_view m_rest;
    // Refers to the caller's array, so a Formatter must not outlive the call that made it.
    std::initializer_list<FormatArg> m_args;
    size_t m_next = 0;
    std::string m_out;
};

}  // namespace

std::string FormatChecked(std::string_view format, std::initializer_list<FormatArg> args) {
    const std::optional<std::string> text = Formatter(format, args).Run();
    if (!text) engine::logError("format does not match its arguments: %s", std::string(format).c_str());
    // Cuts the fallback too, since a format can itself be longer than the limit.
    return std::string(CutUtf8(text ? std::string_view(*text) : format, kMaxFormattedBytes));
}
