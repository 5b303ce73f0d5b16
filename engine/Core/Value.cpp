/*
 * Converts the stored text each time it is asked, and looks keys up without inserting them.
 */
#include "Core/Value.h"

#include <cstdlib>

namespace engine {

int32_t Value::toInt() const {
    // Parsing stops at the first non-digit, so "12px" gives 12. The cast keeps the low 32 bits,
    // which lets toUnsigned() read "4294967295" in full.
    return static_cast<int32_t>(std::strtoll(m_text.c_str(), nullptr, 10));
}

float Value::toFloat() const {
    return std::strtof(m_text.c_str(), nullptr);
}

bool Value::toBool() const {
    return !m_text.empty() && m_text != "0" && m_text != "false";
}

const Value& Value::operator[](std::string_view key) const {
    static const Value absent;
    const auto found = m_dictionary.find(key);
    return found == m_dictionary.end() ? absent : found->second;
}

}  // namespace engine
