#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace global {

// "a.b.c.d" as a * 100000000 + b * 1000000 + c * 1000 + d; a missing or empty part counts as 0.
uint32_t VersionString2VersionID(std::string_view version);
std::string VersionID2VersionString(uint32_t id);

}  // namespace global
