/*
 * Decodes UTF-8 in one pass: the leading one bits of the first byte give the length, and each
 * continuation byte adds six bits.
 */
#include "Text/Utf8.h"

#include <array>
#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Indexed by length, to reject overlong forms: C0 80 decodes to 0, below 0x80.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

    std::u32string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length <= 1 || length > 4) {
            result += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next round: E2 82 41 gives
        // U+FFFD, then "A".
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        if (read < length && at == text.size()) break;
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        const bool valid = read == length && code >= kLeastOfLength[length] && code <= 0x10FFFF && !surrogate;
        result += valid ? code : kReplacement;
    }
    return result;
}

}  // namespace engine
