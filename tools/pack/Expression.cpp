/*
 * Expands the {expressions} in template texts and fills the parameters that they refer to. Each
 * expression is evaluated while it is parsed, by recursive descent from sums through products to
 * operands, and every value stays a text until an operator or function needs it as a number or
 * colour. That is how colours and word lists pass through unchanged. Problems are thrown as
 * std::invalid_argument; the two functions that read manifest rows throw SourceError with the
 * row's place instead.
 */
#include "tools/pack/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pack {
namespace {

using Arguments = std::vector<std::string>;

// Always gives eight digits, alpha included, and clamps each channel first. The channels 1, 0.5,
// 0, 1 become "#ff8000ff", as 0.5 * 255 rounds to 128.
std::string formatColour(const Colour& colour) {
    std::string text = "#";
    for (const double channel : {colour.r, colour.g, colour.b, colour.a}) {
        const long byte = std::lround(std::clamp(channel, 0.0, 1.0) * 255);
        for (const long digit : {byte / 16, byte % 16}) text += "0123456789abcdef"[digit];
    }
    return text;
}

// An amount of 0 gives the first colour and 1 the second, but the alpha is always the first one's.
// Amounts outside that range overshoot until formatColour clamps the channels.
std::string mix(const std::string& first, const std::string& second, const std::string& amount) {
    const Colour a = parseColour(first), b = parseColour(second);
    const double t = toNumber(amount);
    return formatColour({std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), a.a});
}

std::string fade(const Arguments& arguments) {
    Colour colour = parseColour(arguments[0]);
    colour.a *= toNumber(arguments[1]);
    return formatColour(colour);
}

/// The same seed always gives the same number in [0, 1), so pictures never change between runs.
std::string noise(const Arguments& arguments) {
    // Seeds are told apart in steps of 1/16. The 1 is added because zero would stay zero through
    // every round, so seed 0 would always give 0.
    auto bits = static_cast<uint32_t>(std::llround(toNumber(arguments[0]) * 16) + 1);
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    // The low bits of a product depend only on the low bits of its factors, so the eight least
    // mixed ones are dropped.
    return formatNumber((bits >> 8) % 10000 / 10000.0);
}

std::string pick(const Arguments& arguments) {
    const std::vector<std::string> choices = words(arguments[0]);
    return choices.empty() ? "" : choices[static_cast<size_t>(std::abs(toNumber(arguments[1]))) % choices.size()];
}

double radians(const std::string& degrees) {
    return toNumber(degrees) * std::numbers::pi / 180;
}

// A call must match both name and arity, so `call` may index the arguments without checking how
// many there are.
struct Function {
    std::string_view name;
    size_t arity;
    std::string (*call)(const Arguments&);
};

// Shades lean towards a warm black, which keeps them from looking muddy.
constexpr Function kFunctions[] = {
    {"light", 2, [](const Arguments& a) { return mix(a[0], "#fff", a[1]); }},
    {"dark", 2, [](const Arguments& a) { return mix(a[0], "#140604", a[1]); }},
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
    {"fade", 2, fade},
    {"min", 2, [](const Arguments& a) { return formatNumber(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return formatNumber(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"sin", 1, [](const Arguments& a) { return formatNumber(std::sin(radians(a[0]))); }},
    {"cos", 1, [](const Arguments& a) { return formatNumber(std::cos(radians(a[0]))); }},
    {"rand", 1, noise},
    {"pick", 2, pick},
    {"count", 1, [](const Arguments& a) { return std::to_string(words(a[0]).size()); }},
};

// Keeps only a view of the text and a reference to the parameters, so it must not outlive either.
// Each object is good for one evaluation, as m_at only moves forward.
class Evaluator {
public:
    Evaluator(std::string_view text, const Parameters& parameters) : m_text(text), m_parameters(parameters) {}

    std::string evaluate() {
        std::string value = sum();
        // The failed attempts to take an operator have already skipped trailing spaces, so
        // whatever is left is a real leftover, such as the b in "a b".
        if (m_at < m_text.size()) fail("cannot be read");
        return value;
    }

private:
    // Works from left to right, so 10-4-3 is 6-3. Each term is a whole product, so 2+3*4 adds 12
    // to 2.
    std::string sum() {
        std::string value = product();
        for (;;) {
            if (take('+'))
                value = formatNumber(toNumber(value) + toNumber(product()));
            else if (take('-'))
                value = formatNumber(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    std::string product() {
        std::string value = operand();
        for (;;) {
            if (take('*'))
                value = formatNumber(toNumber(value) * toNumber(operand()));
            else if (take('/'))
                value = formatNumber(toNumber(value) / divisor());
            else if (take('%'))
                value = formatNumber(std::fmod(toNumber(value), divisor()));
            else
                return value;
        }
    }

    // Serves both / and %, so neither ever sees a zero. The remainder comes from fmod and takes
    // the sign of the dividend: -7 % 3 is -1.
    double divisor() {
        const double value = toNumber(operand());
        if (value == 0) fail("divides by zero");
        return value;
    }

    // A leading minus binds tighter than any operator between two operands. The two attempts to
    // take a symbol also skip spaces, so the word below starts at m_at exactly.
    std::string operand() {
        if (take('-')) return formatNumber(-toNumber(operand()));
        if (take('(')) {
            std::string value = sum();
            if (!take(')')) fail("lacks a ')'");
            return value;
        }
        const size_t start = m_at;
        m_at = std::min(m_text.find_first_of(" +-*/%(),", m_at), m_text.size());
        const std::string_view word = m_text.substr(start, m_at - start);
        if (word.empty()) fail("lacks a value");
        // Numbers are recognised before parameters, so a parameter whose name reads as a number
        // cannot be reached. A word with '#' is passed on unchecked; parseColour judges it if a
        // function uses it as a colour.
        if (word[0] == '#' || parseNumber(word)) return std::string(word);
        if (take('(')) return call(word);
        const auto parameter = m_parameters.find(word);
        if (parameter == m_parameters.end()) fail("uses the unknown parameter '" + std::string(word) + "'");
        return parameter->second;
    }

    std::string call(std::string_view name) {
        // The first argument is mandatory: "f()" fails here for lack of a value.
        Arguments arguments = {sum()};
        while (take(',')) arguments.push_back(sum());
        if (!take(')')) fail("lacks a ')'");
        for (const Function& function : kFunctions)
            if (function.name == name && function.arity == arguments.size()) return function.call(arguments);
        fail("has no function '" + std::string(name) + "' of " + std::to_string(arguments.size()) + " arguments");
    }

    // Skips spaces even when the symbol does not match, which the callers rely on. Moves past the
    // symbol only on a match.
    bool take(char symbol) {
        while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
        if (m_at == m_text.size() || m_text[m_at] != symbol) return false;
        ++m_at;
        return true;
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw std::invalid_argument("{" + std::string(m_text) + "} " + problem);
    }

    std::string_view m_text;
    const Parameters& m_parameters;
    size_t m_at = 0;
};

}  // namespace

Colour parseColour(std::string_view text) {
    // For an empty text this wraps round to a huge number, but the check for '#' then rejects the
    // text before the count is used.
    const size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not a colour");
    const size_t width = digits > 4 ? 2 : 1;
    const auto channel = [&](size_t index) {
        // Only alpha can be absent, and it then counts as opaque. In "#f80" the green is 8 / 15,
        // and index 3 lies past the three digits, so alpha is 1.
        if (index * width >= digits) return 1.0;
        return std::stoi(std::string(text.substr(1 + index * width, width)), nullptr, 16) / (width == 2 ? 255.0 : 15.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    // Only the remaining text is searched, so braces inside an inserted value are not expanded
    // again. The first '}' ends an expression, which therefore cannot contain one, and a '}'
    // outside any expression is copied as it is.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("a '{' is not closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), parameters).evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string take(Parameters& parameters, std::string_view name, const std::string& fallback) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? fallback : parameters.extract(found).mapped();
}

float takeNumber(Parameters& parameters, std::string_view name, double fallback) {
    return toNumber(take(parameters, name, formatNumber(fallback)));
}

void addColours(Parameters& parameters, const Row& row, size_t column) {
    int index = 0;
    for (const std::string& colour : words(row.cell(column))) {
        // Parsed only to report a bad colour with its row; the parameter keeps the text as
        // written.
        try {
            parseColour(colour);
        } catch (const std::invalid_argument& error) {
            throw SourceError(row.place, error.what());
        }
        parameters["c" + std::to_string(++index)] = colour;
    }
}

void addOptions(Parameters& parameters, const Row& row, size_t first) {
    for (size_t index = first; index < row.cells.size(); ++index) {
        const std::string option = row.cell(index);
        if (option.empty()) continue;
        // Splits at the first '=', so the value may contain more of them. A repeated key keeps its
        // last value.
        const size_t equals = option.find('=');
        if (equals == std::string::npos) throw SourceError(row.place, "'" + option + "' should be key=value");
        parameters[option.substr(0, equals)] = option.substr(equals + 1);
    }
}

}  // namespace pack
