#include "Model/Protocol/Version.h"

#include <algorithm>
#include <cstdlib>

uint32_t global::VersionString2VersionID(std::string_view version) {
    uint32_t id = 0;
    for (const uint32_t weight : {100000000u, 1000000u, 1000u, 1u}) {
        const std::string part(version.substr(0, version.find('.')));
        id += weight * static_cast<uint32_t>(std::strtol(part.c_str(), nullptr, 10));
        // The last part has no dot after it, so its size plus one would pass the end, which
        // remove_prefix does not allow.
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    return id;
}

std::string global::VersionID2VersionString(uint32_t id) {
    return std::to_string(id / 100000000) + '.' + std::to_string(id % 100000000 / 1000000) + '.' +
           std::to_string(id % 1000000 / 1000) + '.' + std::to_string(id % 1000);
}
