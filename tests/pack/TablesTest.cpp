/*
 * Packs game tables as text and as binary and reads them back with the game's own reader, to show
 * that both forms hold the same values. Small tables written by the tests show how fragments are
 * joined and ids are given out, and how faulty sources are refused. packTables hands back only the
 * errors, while the packed files stay in the output folder for the reading helpers.
 */
#include "tools/pack/Tables.h"

#include "Data/Tables/FileTool.h"
#include "Data/Tables/RecordType.h"
#include "Data/Tables/TableSet.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::TempDirectory;

std::vector<std::string> packTables(const fs::path& content, const fs::path& output, TableForm form) {
    Plan plan;
    planTables(content, plan, form);
    return plan.run(output).errors;
}

void writeSource(const TempDirectory& content, const std::string& name, std::string_view text) {
    // A name may include a folder, because a table can be split into fragments in a folder named
    // after it.
    const fs::path file = content.path() / "tables" / name;
    fs::create_directories(file.parent_path());
    writeFile(file, text);
}

/// Every cell of a packed table, as its record takes it.
std::vector<std::string> loadedCells(const TableInfo& table, const fs::path& folder) {
    CTxtReader reader;
    EXPECT_TRUE(reader.OpenFromTXT(std::string(table.name) + ".zy", TableFilesIn(folder))) << table.name;
    std::vector<std::string> cells;
    for (int row = 0; row < reader.GetRowCount(); ++row) {
        const RowCells line(reader, row);
        int column = 0;
        for (const auto& [type, width, isSigned] : table.record.columns) {
            // A column of width 0 is not kept by the record, but it still has its place in the
            // file. The counter therefore moves on for it too, or later cells would be read from
            // the wrong column.
            if (width > 0)
                cells.push_back(type == CTxtReader::kString ? line.Text(column, width)
                                                            : std::to_string(line.Bits(column, width)));
            ++column;
        }
    }
    return cells;
}

TEST(PackTables, EveryTableOfTheGameIsTheSameInBothForms) {
    const TempDirectory text, binary;
    const fs::path content = testing_support::sourceDirectory() / "content";
    ASSERT_THAT(packTables(content, text.path(), TableForm::Text), IsEmpty());
    ASSERT_THAT(packTables(content, binary.path(), TableForm::Binary), IsEmpty());

    // Shows that the two forms really differ on disk, so that the comparison below is not one form
    // against itself.
    EXPECT_THAT(*FileTool::ReadDeFile(text.path() / "player.zy"), testing::StartsWith("INT\t"));
    EXPECT_THAT(*FileTool::ReadDeFile(binary.path() / "player.zy"),
                testing::StartsWith(std::string("\0\xCC\xBB\xDD", 4)));
    for (const TableInfo& table : AllTables())
        EXPECT_EQ(loadedCells(table, text.path()), loadedCells(table, binary.path())) << table.name;
}

TEST(PackTables, FragmentsAreJoinedAndAutomaticIdsFillTheGaps) {
    const TempDirectory content;
    const std::string head = "INT\tSTRING\tFLOAT\tFLOAT\tFLOAT\tFLOAT\nid\tname\ta\tb\tc\td\n";
    // The automatic rows take the lowest free ids, 1 and then 3, because b.tsv claims 2 even
    // though it is read later. This fragment also has no head, and mixes both kinds of line end.
    writeSource(content, "newbie_guide_param/a.tsv", "# no head\n\nauto\tone\t0\t0\t0\t0\r\nauto\t\t0\t0\t0\t-0.1\n");
    writeSource(content, "newbie_guide_param/b.tsv", head + "2\ttwo/nlines\t0\t0\t0\t0");
    // The largest 32-bit id must survive without turning negative.
    writeSource(content, "newbie_guide_param.tsv", head + "4294967295\tlast\t0\t0\t0\t0\n");

    for (const TableForm form : {TableForm::Text, TableForm::Binary}) {
        const TempDirectory output;
        ASSERT_THAT(packTables(content.path(), output.path(), form), IsEmpty());
        const TableSet tables(TableFilesIn(output.path()));
        std::vector<std::string> rows;
        for (const auto& row : tables.newbie_guide_param()) rows.push_back(std::to_string(row.id) + " " + row.name);
        ASSERT_THAT(rows, ElementsAre("1 one", "2 two\nlines", "3 ", "4294967295 last"));
        EXPECT_EQ(tables.newbie_guide_param().FindData(3)->values[3], -0.1f);
    }
}

TEST(PackTables, MistakesAreRefusedWithFileAndLine) {
    const std::string numbers = "INT\tINT\nquality\tprice\n";
    const std::string texts = "INT\tSTRING\nid\tword\n";
    // Lines count from the top of the file, heads and notes included. Quality has to fit in a
    // byte, so 255 passes and 256 does not. In the keyword case /n becomes one byte, so the first
    // text has 1 + 62 = 63 bytes and fits, and only the 64 of the second are refused. A drop_group
    // id is the sum of the first two columns: 11 + 1 repeats the 12 of 10 + 2.
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"makecost.tsv", numbers + "# note\n1\t2\t3", "makecost.tsv:4: has 3 columns instead of 2"},
        {"makecost.tsv", numbers + "1\t2x", "makecost.tsv:3: price: \"2x\""},
        {"makecost.tsv", numbers + "1\t", "makecost.tsv:3: price: \"\""},
        {"makecost.tsv", numbers + "1\t-1", "makecost.tsv:3: price: \"-1\""},
        {"makecost.tsv", numbers + "255\t2\n256\t2", "makecost.tsv:4: quality: \"256\""},
        {"makecost.tsv", texts, "makecost.tsv:1: the types must be INT INT"},
        {"makecost.tsv", "INT\tINT\n1\t2", "makecost.tsv:1: the next line must name"},
        {"makecost.tsv", "1\t2", "makecost.tsv: the lines of column types and names are missing"},
        {"keyword/a.tsv", texts + "1\t/n" + std::string(62, 'x') + "\n2\t" + std::string(64, 'x'),
         "a.tsv:4: word: the text is longer than 63 bytes"},
        {"drop_group.tsv", "INT\tINT\tINT\tINT\tINT\na\tb\tc\td\te\n10\t2\t0\t0\t0\n10\t3\t0\t0\t0\n11\t1\t0\t0\t0",
         "drop_group.tsv:5: the id 12 is taken by"},
        {"heros.tsv", numbers, "heros.tsv: the game has no table \"heros\""},
    };
    for (const auto& mistake : cases) {
        const TempDirectory content, output;
        writeSource(content, mistake.file, mistake.text);
        EXPECT_THAT(packTables(content.path(), output.path(), TableForm::Binary),
                    ElementsAre(HasSubstr(mistake.error)));
    }
}

}  // namespace
}  // namespace pack
