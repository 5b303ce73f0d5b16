#pragma once

#include <string>
#include <string_view>

// The banned words of the "keyword" table, matched byte for byte.
class KeyWordFilter {
public:
    static KeyWordFilter* singleton();

    bool IsStringValid(std::string_view text) const;
    // Masks the first occurrence of each word, one mask for each character. Returns whether it masked any.
    bool Filter(std::string& text, char mask = '*') const;
};
