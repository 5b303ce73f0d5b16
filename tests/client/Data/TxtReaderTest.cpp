/*
 * Checks the table reader on both forms it accepts: tab-separated text and a binary block that
 * starts with a magic number. Grid opens the bytes and prints the cells by column type, so a whole
 * table can be compared as one string. The last test looks at the searches, which return the
 * address of a row's first cell.
 */
#include "Data/Tables/TxtReader.h"

#include "tests/client/Data/TableFixtures.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using namespace std::string_literals;

constexpr uint32_t kMagic = 0xDDBBCC00;

/// The grid as "cell,cell;cell,cell;", or "refused".
std::string Grid(const std::string& bytes) {
    CTxtReader reader;
    // A refused input must also leave no rows behind, so that case gets a text of its own and
    // fails the comparison.
    if (!reader.OpenFromMemory(bytes)) return reader.GetRowCount() == 0 ? "refused" : "refused with rows";
    std::ostringstream grid;
    for (int row = 0; row < reader.GetRowCount(); ++row) {
        for (int column = 0; column < reader.GetColumnCount(); ++column) {
            const uint32_t cell = *reader.Search_Posistion(row, column);
            switch (reader.Search_Posistion_FieldType(column)) {
            case CTxtReader::kInt: grid << static_cast<int32_t>(cell); break;
            case CTxtReader::kFloat: grid << std::bit_cast<float>(cell); break;
            default: grid << reader.GetText(cell);
            }
            grid << (column + 1 < reader.GetColumnCount() ? ',' : ';');
        }
    }
    return grid.str();
}

TEST(TxtReader, TextForm) {
    // In order: the mark at the start and the line ends are dropped, a number stops at its first
    // odd character, an empty number is 0 and cells beyond the header are ignored. Unnamed columns
    // vanish, and blank lines, # lines and rows without a first cell are skipped. A zero byte ends
    // the input, and a line longer than 10239 characters continues as a new row. The type and name
    // lines are both required, rows are not.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFINT\tFLOAT\tSTRING\r\nnames\r\n-7x\t2.5\tsame\r8\t\tsame\textra", "-7,2.5,same;8,0,same;"},
        {"INT\t\tSTRING\t\nnames\n1\n\n#2\tcomment\n\tno id\n3\tx\n", "1,;3,x;"},
        {"INT\nnames\n1\n\0002\n"s, "1;"},
        {"STRING\nnames\n" + std::string(10239, 'a') + "rest", std::string(10239, 'a') + ";rest;"},
        {"INT\nnames", ""},
        {"INT\n", "refused"},
        {"int\nnames\n1", "refused"},
        {"\t\nnames\n1", "refused"},
        {"", "refused"},
    };
    for (const auto& [text, grid] : cases) EXPECT_EQ(Grid(text), grid) << text.substr(0, 60);
}

TEST(TxtReader, BinaryFormIsCheckedAgainstItsLength) {
    // After the magic come 3 columns, 1 row, 4 bytes of text, the column types and the cells. The
    // last cell is an offset: 1 points past the leading zero to "ab".
    const std::string sound = Words({kMagic, 3, 1, 4, 0, 1, 2, 5, 0x40200000, 1}) + "\0ab\0"s;
    EXPECT_EQ(Grid(sound), "5,2.5,ab;");
    // The block's last byte counts as zero whatever it is, so it may be absent or a "c" without
    // changing the text. One byte less and the input is refused.
    EXPECT_EQ(Grid(sound.substr(0, sound.size() - 1)), "5,2.5,ab;");
    EXPECT_EQ(Grid(sound.substr(0, sound.size() - 1) + "cd"), "5,2.5,ab;");
    for (size_t length = 0; length < sound.size() - 1; ++length) EXPECT_EQ(Grid(sound.substr(0, length)), "refused");

    // Sizes must be worked out in more than 32 bits: 0x40000000 cells of 4 bytes would wrap to 0,
    // and 24 bytes plus 0xFFFFFFF0 would wrap to 8, so both would seem to fit.
    const std::pair<const char*, std::string> damaged[] = {
        {"unknown type", Words({kMagic, 1, 1, 0, 3, 5})},
        {"offset at the block's end", Words({kMagic, 1, 1, 2, 2, 2}) + "a\0"s},
        {"a text but no block", Words({kMagic, 1, 1, 0, 2, 0})},
        {"cell bytes wrap to 0", Words({kMagic, 1, 0x40000000, 0, 0, 0})},
        {"total wraps", Words({kMagic, 1, 1, 0xFFFFFFF0, 0, 0})},
        {"both counts at their largest", Words({kMagic, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0})},
        {"rows without columns", Words({kMagic, 0, 0x7FFFFFFF, 0})},
    };
    for (const auto& [name, bytes] : damaged) EXPECT_EQ(Grid(bytes), "refused") << name;
    EXPECT_EQ(Grid(Words({kMagic, 1, 1, 0, 0, 9})), "9;");
}

TEST(TxtReader, Searches) {
    CTxtReader reader;
    ASSERT_TRUE(reader.OpenFromMemory("INT\tFLOAT\tSTRING\nnames\n4\t1\ta\n2\t.5\tb\n4\t.5\tb\n9\t3\tc\n"));
    const auto row = [&](int number) { return reader.Search_Posistion(number, 0); };

    EXPECT_EQ(reader.Search_Index_EQU(4), row(0));
    EXPECT_EQ(reader.Search_Index_EQU(2), row(1));
    // The third row repeats id 4, so the index never gets to 9, while the column search below
    // scans on and finds it.
    EXPECT_EQ(reader.Search_Index_EQU(9), nullptr) << "the index stops at the first repeated id";
    EXPECT_EQ(reader.Search_First_Column_Equ(0, 9), row(3));
    EXPECT_EQ(reader.Search_First_Column_Equ(1, 0.5f), row(1));
    EXPECT_EQ(reader.Search_First_Column_Equ(2, "c"), row(3));
    EXPECT_EQ(reader.Search_First_Column_Equ(3, 9), nullptr);
    // A position is row * 3 + column, so column 3 of row 0 is the first cell of row 1. Only
    // results outside the 12 cells give null.
    EXPECT_EQ(reader.Search_Posistion(0, 3), row(1));
    EXPECT_EQ(reader.Search_Posistion(3, 3), nullptr);
    EXPECT_EQ(reader.Search_Posistion(0, -1), nullptr);
}

}  // namespace
