/*
 * Turns JSON text into a tree of values that each know their line. The reader parses a scratch
 * copy in place and sends events to a builder, which keeps a stack of the lists and objects still
 * open and hangs each new value on the innermost one. Line numbers are counted in the untouched
 * original text. A failure adds one error to the caller's list and gives no tree.
 */
#include "Widgets/LayoutSource.h"

#include "Core/RapidJson.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMaxNesting = 64;

class SourceBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, SourceBuilder> {
public:
    using Type = LayoutSource::Type;

    SourceBuilder(std::string_view json, rapidjson::InsituStringStream& stream, bool isTheme)
        : m_json(json), m_stream(stream), m_isTheme(isTheme) {}

    bool Null() { return addNumber(Type::Null, 0); }
    bool Bool(bool value) { return addNumber(Type::Flag, value); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    bool Int64(int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) { return addNumber(Type::Number, value); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        add(Type::Text).text.assign(text, length);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::List); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    // Offsets must not decrease from call to call.
    int lineAt(size_t offset) {
        // Counting goes on from the last position, so the whole parse scans the text once. An
        // offset behind that position is raised to it and gives the same line again.
        offset = std::clamp(offset, m_counted, m_json.size());
        m_line += static_cast<int>(std::count(m_json.begin() + m_counted, m_json.begin() + offset, '\n'));
        m_counted = offset;
        return m_line;
    }

    LayoutSource root;

private:
    LayoutSource& add(Type type) {
        // The first value has no open parent and becomes the root.
        LayoutSource& value = m_open.empty() ? root : m_open.back()->items.emplace_back();
        value.type = type;
        value.line = lineAt(m_stream.Tell());
        value.inTheme = m_isTheme;
        // Taking the key empties it, so the root and the items of a list get an empty one.
        value.key = std::exchange(m_key, {});
        return value;
    }

    bool addNumber(Type type, double number) {
        add(type).number = number;
        return true;
    }

    bool open(Type type) {
        // The stored pointers stay valid, because items are added only to the innermost open
        // value, and none of its earlier items is still open.
        m_open.push_back(&add(type));
        m_open.back()->items.reserve(type == Type::Object ? 6 : 2);
        // The 64th open level is accepted and the 65th returns false. No other handler does so,
        // which is why parse() can read a termination error as too deep nesting.
        return m_open.size() <= kMaxNesting;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    std::string_view m_json;
    rapidjson::InsituStringStream& m_stream;
    bool m_isTheme;
    std::vector<LayoutSource*> m_open;
    std::string m_key;
    size_t m_counted = 0;
    int m_line = 1;
};

}  // namespace

std::optional<LayoutSource> LayoutSource::parse(std::string_view json, bool isTheme, std::vector<LayoutError>& errors) {
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    // In-place parsing overwrites its buffer with decoded strings, which would spoil the line
    // count if it ran on the caller's text.
    std::string scratch(json);
    rapidjson::InsituStringStream stream(scratch.data());
    SourceBuilder builder(json, stream, isTheme);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        errors.push_back({builder.lineAt(result.Offset()),
                          tooDeep ? "nested too deeply" : rapidjson::GetParseError_En(result.Code()), isTheme});
        return std::nullopt;
    }
    if (builder.root.type != Type::Object) {
        errors.push_back({builder.root.line, "the file must hold one JSON object", isTheme});
        return std::nullopt;
    }
    return std::move(builder.root);
}

// Where a key occurs twice, the first member wins. The pointer leads into items and lasts until
// that vector changes.
const LayoutSource* LayoutSource::find(std::string_view memberKey) const {
    const auto found = std::ranges::find(items, memberKey, &LayoutSource::key);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace engine
