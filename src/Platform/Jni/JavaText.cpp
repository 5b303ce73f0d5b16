/*
 * Converts texts between standard UTF-8 and the UTF-16 of Java strings. ToJavaText decodes code
 * points and splits those from U+10000 up into surrogate pairs; FromJavaText joins such pairs
 * again and encodes the outcome with AppendUtf8. Neither keeps any state.
 */
#include "Platform/Jni/JavaText.h"

#include <vector>

#include "Common/Utf8.h"

namespace {

constexpr int kReplacement = 0xFFFD;
constexpr int kFirstHighSurrogate = 0xD800;
constexpr int kFirstLowSurrogate = 0xDC00;
constexpr int kSurrogateCount = 0x400;  // of each kind
constexpr int kFirstPaired = 0x10000;
constexpr int kLastCodePoint = 0x10FFFF;

bool IsHigh(int unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLow(int unit) {
    return unit >= kFirstLowSurrogate && unit < kFirstLowSurrogate + kSurrogateCount;
}

// Counts the continuation bytes first, then writes the lead byte and six bits per further byte.
// U+20AC needs two: E2, then 82 and AC.
void AppendUtf8(std::string& text, int code) {
    constexpr int kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
    text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

jstring ToJavaText(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size() + 1);  // never a null buffer
    const char* end = utf8.data() + utf8.size();
    for (const char* cursor = utf8.data(); cursor != end;) {
        int code = SY_utf8_next(&cursor, end);
        // A failed decode costs one byte and yields one replacement character, and decoding
        // resumes at the next byte.
        if (code < 0) ++cursor;
        if (code < 0 || code > kLastCodePoint) code = kReplacement;
        if (code >= kFirstPaired) {
            // U+1F600 gives D83D here, from 0xF600 / 0x400 = 0x3D, and DE00 below. The low half
            // needs no subtraction, as 0x10000 is a multiple of 0x400.
            units.push_back(static_cast<jchar>(kFirstHighSurrogate + (code - kFirstPaired) / kSurrogateCount));
            code = kFirstLowSurrogate + code % kSurrogateCount;
        }
        units.push_back(static_cast<jchar>(code));
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> FromJavaText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const auto length = static_cast<size_t>(env->GetStringLength(text));
    std::vector<jchar> units(length + 1);  // the spare one lets a last unit look ahead
    env->GetStringRegion(text, 0, static_cast<jsize>(length), units.data());

    std::string utf8;
    for (size_t index = 0; index < length; ++index) {
        int code = units[index];
        if (IsHigh(code) && IsLow(units[index + 1]))
            code =
                kFirstPaired + (code - kFirstHighSurrogate) * kSurrogateCount + (units[++index] - kFirstLowSurrogate);
        // A joined pair lies above the surrogate range, so only a surrogate without its partner is
        // replaced here.
        AppendUtf8(utf8, IsHigh(code) || IsLow(code) ? kReplacement : code);
    }
    return utf8;
}
