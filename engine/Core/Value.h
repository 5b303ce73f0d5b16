#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text, an array or a dictionary, as a property list holds them. Numbers and switches are kept as text.
/// Reading is forgiving: what is absent or of another kind reads as empty, 0 or false.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::string text) : m_text(std::move(text)) {}
    Value(Array array) : m_array(std::move(array)) {}
    Value(Dictionary dictionary) : m_dictionary(std::move(dictionary)) {}

    const std::string& text() const { return m_text; }
    int32_t toInt() const;
    uint32_t toUnsigned() const { return static_cast<uint32_t>(toInt()); }
    float toFloat() const;
    /// False for "", "0" and "false".
    bool toBool() const;

    const Array& array() const { return m_array; }
    const Dictionary& dictionary() const { return m_dictionary; }
    const Value& operator[](std::string_view key) const;

private:
    std::string m_text;
    Array m_array;
    Dictionary m_dictionary;
};

}  // namespace engine
