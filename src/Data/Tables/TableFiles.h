#pragma once

#include <functional>
#include <optional>
#include <string>

/// Gives the still enciphered bytes of a table file such as "hero.zy", or nothing.
using TableFiles = std::function<std::optional<std::string>(const std::string& fileName)>;

/// Reads table files from one directory.
TableFiles TableFilesIn(std::string directory);
