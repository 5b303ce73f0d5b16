#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayoutError {
    int line = 0;
    std::string message;
    bool inTheme = false;  ///< the line is the theme's, not the layout's
};

/// A JSON value that remembers where it was written, so that a mistake can be reported by line.
struct LayoutSource {
    enum class Type { Null, Flag, Number, Text, List, Object };

    /// Comments and trailing commas are allowed.
    static std::optional<LayoutSource> parse(std::string_view json, bool isTheme, std::vector<LayoutError>& errors);

    const LayoutSource* find(std::string_view memberKey) const;

    Type type = Type::Null;
    int line = 0;
    bool inTheme = false;
    double number = 0;  ///< a flag is 0 or 1
    std::string key;    // set on the members of an object
    std::string text;
    std::vector<LayoutSource> items;  ///< a list's items or an object's members
};

}  // namespace engine
