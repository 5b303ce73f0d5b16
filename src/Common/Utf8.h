#pragma once

#include <string>
#include <string_view>

// The code point at the cursor, which moves past it; -1, with the cursor unmoved, at the end or at a broken sequence.
int SY_utf8_next(const char** cursor, const char* end);
// The byte length of the character at the cursor, or -1 as above.
int SY_utf8_next_length(const char* const* cursor, const char* end);
// The number of characters before the end or the first broken sequence.
int SY_utf8_strlen(const char* text, size_t length);
int GetCharNumInString(std::string_view text);

// The longest start of the text that has at most maxBytes and does not end inside a character.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

class Utf8String {
public:
    explicit Utf8String(std::string text) : m_text(std::move(text)), m_isUtf8(IsTextUTF8(m_text)) {}

    // Whether the text has multi-byte characters, all of them complete. Pure ASCII gives false.
    static bool IsTextUTF8(std::string_view text);

    const std::string& utf8Str() const { return m_text; }
    bool isUtf8() const { return m_isUtf8; }

private:
    std::string m_text;
    bool m_isUtf8;
};
