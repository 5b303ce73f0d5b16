/*
 * Reads INI-style text into a map of sections and answers typed lookups from it. Load() fetches
 * the file and drops a byte order mark, then LoadFromString() cuts the text into lines and stores
 * trimmed strings. Conversion happens at each lookup: the getters share Find(), and the narrower
 * number types go through the wider ones.
 */
#include "Common/ConfigFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
// The length is given because the zero byte, which also ends a line, would otherwise end the
// literal.
constexpr std::string_view kLineEnds{"\r\n\0", 3};

std::string_view TrimLeft(std::string_view text) {
    // Text of blanks alone finds nothing, and the smaller value, its size, then yields an empty
    // view.
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view Trim(std::string_view text) {
    // When nothing but blanks is found, npos + 1 wraps to 0 and the result is empty.
    return TrimLeft(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

}  // namespace

bool ConfigFile::Load(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    // Leaves before anything is cleared, so a file that cannot be opened keeps the earlier values.
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    const std::string_view text = content.view();
    return LoadFromString(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
}

bool ConfigFile::LoadFromString(std::string_view text) {
    Clear();

    std::string section;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find_first_of(kLineEnds));
        // Skips one line end, or nothing after the last line. The "\r\n" pair therefore gives an
        // extra empty line, which matches nothing below.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Tested before trimming, so a comment must start in the first column: " # a=b" is stored
        // under the key "# a".
        if (line.starts_with('#')) continue;
        line = TrimLeft(line);
        if (line.starts_with('[')) {
            // Without a closing bracket the rest of the line is the name.
            section = line.substr(0, line.find(']')).substr(1);
        } else if (const size_t equals = line.find('='); equals != std::string_view::npos) {
            // Splits at the first "=", so "k = a=b" stores "a=b". A repeated key takes the last
            // value, and keys ahead of any section belong to the empty name.
            m_sections[section][std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
        }
    }
    return true;
}

const std::string* ConfigFile::Find(std::string_view section, std::string_view key) const {
    const auto entries = m_sections.find(section);
    if (entries == m_sections.end()) return nullptr;
    const auto entry = entries->second.find(key);
    return entry == entries->second.end() ? nullptr : &entry->second;
}

std::string ConfigFile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = Find(section, key);
    return value ? *value : std::string(fallback);
}

int32_t ConfigFile::GetInt32(std::string_view section, std::string_view key, int32_t fallback) const {
    return static_cast<int32_t>(GetInt64(section, key, fallback));
}

int64_t ConfigFile::GetInt64(std::string_view section, std::string_view key, int64_t fallback) const {
    const std::string* value = Find(section, key);
    // The fallback is for missing keys only: "12ab" reads as 12, and text without a number as 0.
    return value ? std::strtoll(value->c_str(), nullptr, 10) : fallback;
}

float ConfigFile::GetFloat(std::string_view section, std::string_view key, float fallback) const {
    return static_cast<float>(GetDouble(section, key, fallback));
}

double ConfigFile::GetDouble(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = Find(section, key);
    return value ? std::strtod(value->c_str(), nullptr) : fallback;
}

bool ConfigFile::GetBool(std::string_view section, std::string_view key, bool fallback) const {
    const std::string* value = Find(section, key);
    // Only the exact word "true" or a number other than 0 counts, so "yes" and "TRUE" are false.
    return value ? *value == "true" || GetInt64(section, key) != 0 : fallback;
}
