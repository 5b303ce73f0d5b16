#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

/// Replaces a file all at once, readable by its owner only. On failure the old file is untouched.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace engine
