/*
 * Serves settings from a dictionary in memory that mirrors one property list file. Reads and
 * writes go through values(), which loads the file when its path has changed. A change rewrites
 * the whole file.
 */
#include "Services/Settings.h"

#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"

namespace engine {

Settings& Settings::instance() {
    static auto* settings = new Settings;
    return *settings;
}

Value::Dictionary& Settings::values() {
    std::string path = Files::instance().writableDirectory() + kFileName;
    // m_path starts empty, so the first call always loads.
    if (path == m_path) return m_values;
    m_path = std::move(path);
    m_values.clear();
    // A missing file is no error and leaves the settings empty.
    if (const auto bytes = readWholeFile(m_path)) {
        const auto stored = parsePropertyList(*bytes);
        if (stored) m_values = stored->dictionary();
        if (!stored) logWarning("%s is damaged; the settings start afresh", m_path.c_str());
    }
    return m_values;
}

const Value* Settings::find(std::string_view key) {
    const auto found = values().find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

bool Settings::getBool(std::string_view key, bool fallback) {
    const Value* value = find(key);
    return value ? value->toBool() : fallback;
}

int32_t Settings::getInt(std::string_view key, int32_t fallback) {
    const Value* value = find(key);
    return value ? value->toInt() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const Value* value = find(key);
    return value ? value->text() : std::string(fallback);
}

void Settings::setString(std::string_view key, std::string value) {
    // An unchanged value costs no write. The call to find() also brings m_path and m_values up to
    // date for the lines below.
    if (const Value* old = find(key); old && old->text() == value) return;
    m_values.insert_or_assign(std::string(key), Value(std::move(value)));
    // When this fails, the new value still holds in memory.
    if (!replaceFile(m_path, printPropertyList(m_values))) logError("cannot write %s", m_path.c_str());
}

}  // namespace engine
