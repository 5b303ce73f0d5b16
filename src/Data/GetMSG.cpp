/*
 * Finds a message's text by number in the message table, and cuts a text key down to that number
 * first.
 */
#include "Data/GetMSG.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "Core/Log.h"
#include "Data/ParserManager.h"

const std::string& GetMSG(uint32_t id) {
    if (const auto* row = ParserManager::singleton()->Get_RES_MESSAGEINFO_Data(id)) return row->text;

    static std::map<uint32_t, std::string> standIns;
    // Shown as signed: 4294967295 gives "-1". Map nodes stay put, so references returned earlier
    // survive new entries.
    const auto [standIn, isNew] = standIns.try_emplace(id, std::to_string(static_cast<int32_t>(id)));
    if (isNew) engine::logError("missing message text %u", id);
    return standIn->second;
}

const std::string& GetMSG(std::string_view key) {
    constexpr size_t kPrefixLength = 3;
    const std::string number(key.substr(std::min(kPrefixLength, key.size())));
    return GetMSG(static_cast<uint32_t>(std::strtoll(number.c_str(), nullptr, 10)));
}
