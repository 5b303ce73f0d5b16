/*
 * Steps through UTF-8 text by the length its lead bytes announce. A character is accepted when
 * that many bytes fit before the end and the ones after the lead are continuation bytes. Decoding
 * relies on the length check, and counting relies on decoding.
 */
#include "Common/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsContinuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// The length that a lead byte announces, including the obsolete five- and six-byte forms; 0 for a continuation byte.
int AnnouncedLength(char byte) {
    const auto lead = static_cast<uint8_t>(byte);
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return lead == 0xFC || lead == 0xFD ? 6 : 5;
}

// The size is compared before the bytes are read, so the scan stays inside the text. Length 0
// turns down a continuation byte in lead position.
bool IsComplete(const char* lead, const char* end, int length) {
    return length > 0 && end - lead >= length && std::all_of(lead + 1, lead + length, IsContinuation);
}

}  // namespace

int SY_utf8_next_length(const char* const* cursor, const char* end) {
    if (*cursor >= end) return -1;
    const int length = std::min(AnnouncedLength(**cursor), 4);
    return IsComplete(*cursor, end, length) ? length : -1;
}

int SY_utf8_next(const char** cursor, const char* end) {
    const int length = SY_utf8_next_length(cursor, end);
    if (length < 0) return -1;
    // The mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2 82 AC
    // gives 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    int code = static_cast<uint8_t>(**cursor) & (length == 1 ? 0x7F : 0x7F >> length);
    for (int i = 1; i < length; ++i) code = code << 6 | ((*cursor)[i] & 0x3F);
    *cursor += length;
    return code;
}

int SY_utf8_strlen(const char* text, size_t length) {
    const char* const end = text + length;
    int count = 0;
    while (SY_utf8_next(&text, end) >= 0) ++count;
    return count;
}

int GetCharNumInString(std::string_view text) {
    return SY_utf8_strlen(text.data(), text.size());
}

// The byte at maxBytes is the first one dropped, so a continuation byte there means the cut splits
// a character. For 61 E2 82 AC and a limit of 3, the cut moves back from 3 to 1 and leaves "a".
std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

bool Utf8String::IsTextUTF8(std::string_view text) {
    bool multiByte = false;
    while (!text.empty()) {
        const int length = AnnouncedLength(text.front());
        if (!IsComplete(text.data(), text.data() + text.size(), length)) return false;
        multiByte |= length > 1;
        // IsComplete has refused length 0, so the text shrinks on each pass and the loop ends.
        text.remove_prefix(length);
    }
    return multiByte;
}
