/*
 * Holds text settings that are loaded once and then read by section and key, with a fallback for
 * an entry that is missing. Values stay strings and are converted each time they are asked for.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// INI-style text: "[section]" lines, "key = value" lines and "#" comments. Each load replaces what was held.
class ConfigFile {
public:
    ConfigFile() = default;
    // Drops the result of the load, so a file that cannot be opened just leaves the object empty.
    explicit ConfigFile(const std::string& path) { Load(path); }

    bool Load(const std::string& path);
    bool LoadFromString(std::string_view text);
    void Clear() { m_sections.clear(); }

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    int32_t GetInt32(std::string_view section, std::string_view key, int32_t fallback = 0) const;
    int64_t GetInt64(std::string_view section, std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view section, std::string_view key, float fallback = 0) const;
    double GetDouble(std::string_view section, std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view section, std::string_view key, bool fallback = false) const;

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    // Null when missing; the pointer is good only until the next load or clear.
    const std::string* Find(std::string_view section, std::string_view key) const;

    std::map<std::string, Section, std::less<>> m_sections;
};
