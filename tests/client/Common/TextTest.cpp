/*
 * Checks the text helpers: printf-like formatting, stepping through UTF-8, colours packed into
 * decimal digits, and reading of sectioned configuration text. Bad input gets as much room as good
 * input: a format that does not fit its arguments comes back unchanged with one logged error,
 * broken UTF-8 yields -1 without moving the cursor, and configuration lines that hold no pair are
 * passed over. The tests are independent of each other, and those concerned with errors capture
 * the log.
 */
#include <gmock/gmock.h>

#include "Common/ConfigFile.h"
#include "Common/Format.h"
#include "Common/Global.h"
#include "Common/Utf8.h"
#include "Core/FileIo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

namespace {

TEST(Format, SoundFormatsReadAsWithPrintf) {
    const testing_support::LogCapture log;
    enum Colour { kRed = 7 };
    EXPECT_EQ(StringWithFormat("%d%s", 12, "a"), "12a");
    EXPECT_EQ(StringWithFormat("%02d:%-3u|%+ld%%", uint8_t{5}, kRed, 9), "05:7  |+9%");
    // Arguments are converted to the width that the format names, and a plain l means 32 bits here
    // whatever the host's long is.
    EXPECT_EQ(StringWithFormat("%d %u %lu", 0xFFFFFFFFu, -1, -1), "-1 4294967295 4294967295");
    // 511 is 0x1FF; hhd keeps the low byte 0xFF, which reads as -1.
    EXPECT_EQ(StringWithFormat("%lld %#x %hhd %c", int64_t{-5000000000}, 255, 511, 'z'), "-5000000000 0xff -1 z");
    EXPECT_EQ(StringWithFormat("%.1f %f %*d", 2.26f, 2.5, 4, 7), "2.3 2.500000    7");
    EXPECT_EQ(StringWithFormat("%2$.2s %1$d", 3, std::string("abc")), "ab 3");
    // The view ends without a terminator, so its length must be honoured. Inserted text is not
    // searched for formats, and a spare argument is no error.
    EXPECT_EQ(StringWithFormat("%s", std::string_view("50%sx").substr(0, 4), "spare"), "50%s");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Format, AMismatchShowsTheTextAndLogs) {
    // With an int and a string to hand, these fail by wrong type, missing argument, unfinished or
    // unsupported conversion, or a string given as width.
    for (const char* format : {"%s%s%n", "%d%s%n", "%d%d", "%f", "%d%s%d", "100%", "%p", "%9$d", "%d%*d"}) {
        const testing_support::LogCapture log;
        EXPECT_EQ(StringWithFormat(format, 1, "a"), format);
        EXPECT_EQ(log.errors.size(), 1u) << format;
    }
}

TEST(Format, LongResultsAreCutBetweenCharacters) {
    EXPECT_EQ(StringWithFormat("%s%s", std::string(5000, 'x'), "y"), std::string(1023, 'x'));
    EXPECT_EQ(StringWithFormat("%99999999999d", 1).size(), 1023u);
    // 1021 bytes and a three-byte character make 1024, one over the limit of 1023, so the
    // character is dropped whole.
    EXPECT_EQ(StringWithFormat("%s\xE4\xB8\xAD", std::string(1021, 'x')), std::string(1021, 'x'));
}

TEST(Utf8, StepsAndCounts) {
    // Counting stops at the first malformed byte, hence 1 for the text with a stray 0x80. Plain
    // ASCII does not count as UTF-8: at least one longer character is needed.
    const struct {
        std::string text;
        int first, firstLength, count;
        bool isUtf8;
    } cases[] = {
        {"", -1, -1, 0, false},
        {"ab", 'a', 1, 2, false},
        {"\xC3\xA9", 0xE9, 2, 1, true},
        {"\xE4\xB8\xADxy", 0x4E2D, 3, 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, 1, true},
        {"\xE4\xB8", -1, -1, 0, false},
        {"\xE4xy", -1, -1, 0, false},
        {"a\x80z", 'a', 1, 1, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const char* cursor = each.text.data();
        const char* end = cursor + each.text.size();
        EXPECT_EQ(SY_utf8_next_length(&cursor, end), each.firstLength);
        EXPECT_EQ(SY_utf8_next(&cursor, end), each.first);
        EXPECT_EQ(cursor - each.text.data(), std::max(each.firstLength, 0));
        EXPECT_EQ(GetCharNumInString(each.text), each.count);
        EXPECT_EQ(Utf8String::IsTextUTF8(each.text), each.isUtf8);
    }
}

TEST(ColorXColor, TakesEachChannelFromItsThreeDigits) {
    EXPECT_EQ(ColorXColor(kWhite, 128064255), (Color3{128, 64, 255}));
    // The digits read as 051, 510 and 255, and each channel is multiplied by its group over 255:
    // 100 gives 20, while 200 gives 400, which wraps in a byte to 144.
    EXPECT_EQ(ColorXColor({100, 200, 0}, 51510255), (Color3{20, 144, 0}));
}

TEST(ConfigFile, ReadsSectionsCommentsAndConversions) {
    ConfigFile config;
    // A # marks a comment only at the very start of a line, so the indented one is a key. Text
    // after a heading's bracket is ignored, a missing bracket is tolerated, and the later of two
    // equal keys wins.
    config.LoadFromString("top=1.5\n#gone=1\n #kept=2\r\n\n [a] x\n  name =  two words  \nno pair\nn=1\nn=-7\n"
                          "[b\nyes=yes\ntrue=true\nbig=5000000000");
    EXPECT_EQ(config.GetFloat("", "top"), 1.5f);
    EXPECT_EQ(config.GetInt32("", "#gone", 9), 9);
    EXPECT_TRUE(config.GetBool("", "#kept"));
    EXPECT_EQ(config.GetString("a", "name"), "two words");
    EXPECT_EQ(config.GetInt32("a", "n"), -7);
    // The default is for missing keys only; a value that is present but not understood gives
    // false.
    EXPECT_FALSE(config.GetBool("b", "yes", true));
    EXPECT_TRUE(config.GetBool("b", "true"));
    EXPECT_EQ(config.GetInt64("b", "big"), 5000000000);
}

TEST(ConfigFile, LoadsALongLineWithoutLineEndInPlaceOfWhatItHeld) {
    const testing_support::TempDirectory folder;
    const std::string path = folder.path() / "one.ini";
    const std::string value(600, 'v');
    ConfigFile config;
    config.LoadFromString("old=1");
    // The file does not exist yet, so loading must fail.
    EXPECT_FALSE(config.Load(path));
    // The three leading bytes are the UTF-8 byte order mark, which must not become part of the
    // first key.
    ASSERT_TRUE(replaceFile(path, "\xEF\xBB\xBFkey=" + value));
    EXPECT_TRUE(config.Load(path));
    EXPECT_EQ(config.GetString("", "key"), value);
    EXPECT_EQ(config.GetInt32("", "old"), 0);
}

}  // namespace
