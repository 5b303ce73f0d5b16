#pragma once

#include "tools/pack/Source.h"

#include <map>

namespace pack {

/// The parameters that a template sees. All values are texts; arithmetic reads them as numbers.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Red, green, blue and alpha from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument.
Colour parseColour(std::string_view text);

/// Replaces every "{expression}" in `text` (see docs/content.md); throws std::invalid_argument.
std::string substitute(std::string_view text, const Parameters& parameters);

/// Removes a parameter and returns its value, or the fallback when it is absent.
std::string take(Parameters& parameters, std::string_view name, const std::string& fallback);
float takeNumber(Parameters& parameters, std::string_view name, double fallback);

/// Adds the space-separated colours in a cell as c1, c2, ...
void addColours(Parameters& parameters, const Row& row, size_t column);
/// Adds the "key=value" cells of `row` from column `first` on.
void addOptions(Parameters& parameters, const Row& row, size_t first);

}  // namespace pack
