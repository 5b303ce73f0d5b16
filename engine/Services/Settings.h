#pragma once

#include "Core/Value.h"

namespace engine {

/// The key-value store in the writable directory. Every change is written at once. Main thread only.
class Settings {
public:
    /// The game's clean-up of downloaded files spares names with ".xml".
    static constexpr const char* kFileName = "Settings.xml";

    static Settings& instance();

    bool getBool(std::string_view key, bool fallback = false);
    int32_t getInt(std::string_view key, int32_t fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }
    void setInt(std::string_view key, int32_t value) { setString(key, std::to_string(value)); }
    void setString(std::string_view key, std::string value);

private:
    /// Reads the file on first use, and again when the writable directory has changed.
    Value::Dictionary& values();
    const Value* find(std::string_view key);

    std::string m_path;
    Value::Dictionary m_values;
};

}  // namespace engine
