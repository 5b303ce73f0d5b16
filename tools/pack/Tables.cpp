/*
 * Builds one encrypted .zy file for each table out of the .tsv sources that share its name.
 * planTables groups the sources, and planTable reads each group into one TableBuilder, which takes
 * off the head lines, then checks and encodes the rows. An accepted row is kept both as text and
 * as 32-bit words, and the form asked for is picked only at the end, so both forms pass the same
 * checks. The head must be taken before rows are added, because error messages and the text form
 * use its column names.
 */
#include "tools/pack/Tables.h"

#include "Data/Tables/FileTool.h"
#include "Data/Tables/RecordType.h"
#include "Data/Tables/TableSet.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace pack {
namespace {

constexpr std::string_view kAutomaticId = "auto";

using Column = RecordType::Column;
using Cells = std::vector<std::string>;

// Puts the separator after each cell and then drops the last one, so the list must hold at least
// one cell.
std::string join(const Cells& cells, char separator) {
    std::string line;
    for (const std::string& cell : cells) line += cell + separator;
    line.pop_back();
    return line;
}

// The number must fill the cell to its end and fit the column. A signed column of width 1 has the
// range 256 and the lowest value -128, so it takes -128 to 127; an unsigned one takes 0 to 255. An
// empty cell, a leading blank or plus sign, or trailing text gives nullopt.
std::optional<uint32_t> integerBits(std::string_view cell, const Column& column) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    const int64_t range = int64_t{1} << 8 * column.width;
    const int64_t lowest = column.isSigned ? -range / 2 : 0;
    if (error != std::errc() || end != cell.data() + cell.size() || value < lowest || value >= lowest + range)
        return std::nullopt;
    // A negative value keeps its two's complement bits: -1 becomes 0xFFFFFFFF, whatever the width
    // of the column.
    return static_cast<uint32_t>(value);
}

// Counts each pair of a slash and an n as one byte: "ab/ncd" has six characters and gives 5.
size_t loadedLength(std::string_view text) {
    size_t lineBreaks = 0;
    for (size_t at = 0; (at = text.find("/n", at)) != std::string_view::npos; ++at) ++lineBreaks;
    return text.size() - lineBreaks;
}

/// Checks the source lines of one table against its record and writes them in either form.
class TableBuilder {
public:
    explicit TableBuilder(const RecordType& record) : m_record(record) {
        for (const Column& column : record.columns) m_types.emplace_back(CTxtReader::kTypeNames[column.type]);
    }

    /// Takes the two head lines off a source that starts with them.
    void takeHead(std::vector<Row>& lines) {
        // A source that does not start with a type name is left as it is, so one head is enough
        // for all sources of a table.
        if (lines.empty() || std::ranges::count(CTxtReader::kTypeNames, lines[0].cells[0]) == 0) return;
        if (lines[0].cells != m_types) throw SourceError(lines[0].place, "the types must be " + join(m_types, ' '));
        // A first cell that is a number or the automatic id belongs to a row of data, which means
        // that the line of names was left out.
        if (lines.size() < 2 || lines[1].cells.size() != m_types.size() || parseNumber(lines[1].cells[0]) ||
            lines[1].cells[0] == kAutomaticId)
            throw SourceError(lines[0].place, "the next line must name each of these columns");
        // The names of the first head serve the whole table; those in later heads are dropped.
        if (m_names.empty()) m_names = lines[1].cells;
        lines.erase(lines.begin(), lines.begin() + 2);
    }

    bool hasHead() const { return !m_names.empty(); }

    /// A row with an automatic id takes the lowest one that no earlier row has.
    void add(Row row) {
        if (row.cells.size() != m_types.size())
            throw SourceError(row.place, "has " + std::to_string(row.cells.size()) + " columns instead of " +
                                             std::to_string(m_types.size()));
        // The counter only moves forward and skips the keys already taken. Where the key is the id
        // itself and 1, 2 and 4 are taken, the next two automatic rows get 3 and 5. The number
        // replaces the cell, so it is encoded and written like one given in the source.
        if (row.cells[0] == kAutomaticId) {
            while (m_keys.contains(m_automaticId)) ++m_automaticId;
            row.cells[0] = std::to_string(m_automaticId);
        }

        // All cells are encoded before the row is stored, so a refused row leaves no key, words or
        // line behind.
        std::vector<uint32_t> words;
        for (size_t column = 0; column < m_types.size(); ++column) words.push_back(encode(row, column));
        // Two rows clash when the record makes the same key of their first two words. The earlier
        // row then keeps the key, and its place goes into the message.
        const auto [first, isNew] = m_keys.emplace(m_record.key(words[0], words[1]), row.place);
        if (!isNew)
            throw SourceError(row.place,
                              "the id " + std::to_string(first->first) + " is taken by " + first->second.describe());
        m_words.insert(m_words.end(), words.begin(), words.end());
        m_lines += join(row.cells, '\t') + '\n';
    }

    std::string text() const { return join(m_types, '\t') + '\n' + join(m_names, '\t') + '\n' + m_lines; }

    // Lays out the header, one type for each column, the words row by row and last the block of
    // strings; the column names are left out. The number of keys serves as the row count, because
    // each stored row adds exactly one.
    std::string binary() const {
        const CTxtReader::BinaryHeader header{CTxtReader::BinaryHeader::kMagic, static_cast<uint32_t>(m_types.size()),
                                              static_cast<uint32_t>(m_keys.size()),
                                              static_cast<uint32_t>(m_pool.Block().size())};
        std::string bytes;
        // Copies a value as it lies in memory, so numbers get the byte order of the machine that
        // packs.
        const auto append = [&](const auto& value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        append(header);
        for (const Column& column : m_record.columns) append(column.type);
        for (const uint32_t word : m_words) append(word);
        return bytes + m_pool.Block();
    }

private:
    // Gives the word for one cell: the bits of an integer or a float, or the place of a text in
    // the pool. The text form needs this call too, since the cells are checked here.
    uint32_t encode(const Row& row, size_t index) {
        const Column& column = m_record.columns[index];
        const std::string& cell = row.cells[index];
        const auto refusal = [&](const std::string& why) {
            return SourceError(row.place, m_names[index] + ": " + why);
        };

        if (column.type == CTxtReader::kInt) {
            if (const auto bits = integerBits(cell, column)) return *bits;
            throw refusal('"' + cell + "\" is not " + (column.isSigned ? "a signed " : "an unsigned ") +
                          std::to_string(8 * column.width) + "-bit integer");
        }
        if (column.type == CTxtReader::kFloat) {
            if (const auto value = parseNumber(cell)) return std::bit_cast<uint32_t>(*value);
            throw refusal('"' + cell + "\" is not a number");
        }
        // Tabs and line breaks are among these, and either would split a row of the text form. The
        // byte is taken as unsigned so that values from 0x80 up, as in UTF-8, do not count as
        // negative.
        if (std::ranges::any_of(cell, [](unsigned char byte) { return byte < ' '; }))
            throw refusal("the text holds a control character");
        // A width of 0 sets no limit. Otherwise one byte stays free, so a width of 32 takes up to
        // 31 bytes.
        if (column.width > 0 && loadedLength(cell) >= column.width)
            throw refusal("the text is longer than " + std::to_string(column.width - 1) + " bytes");
        return m_pool.PlaceOf(cell);
    }

    // Only a reference, so the record must outlive the builder.
    const RecordType& m_record;
    Cells m_types;
    Cells m_names;
    std::map<uint32_t, Place> m_keys;
    uint32_t m_automaticId = 1;
    std::string m_lines;            // the rows in text form
    std::vector<uint32_t> m_words;  // and in binary form
    StringPool m_pool;
};

void planTable(const TableInfo& table, const std::vector<fs::path>& sources, Plan& plan, TableForm form) {
    TableBuilder builder(table.record);
    std::vector<Row> rows;
    for (const fs::path& source : sources) {
        std::vector<Row> lines = readManifest(source);
        builder.takeHead(lines);
        rows.insert(rows.end(), lines.begin(), lines.end());
    }
    if (!builder.hasHead()) throw SourceError({sources.front()}, "the lines of column types and names are missing");

    // Automatic rows go last, so that they cannot take an id that a later row states outright.
    // Both groups keep their order, so automatic ids follow the order of the sources.
    std::ranges::stable_partition(rows, [](const Row& row) { return row.cells[0] != kAutomaticId; });
    for (const Row& row : rows) plan.attempt([&] { builder.add(row); });

    std::string bytes = form == TableForm::Binary ? builder.binary() : builder.text();
    // Works in place, so the fingerprint below covers the encrypted bytes and changes with the
    // form as well as with the rows.
    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    const std::string name = std::string(table.name) + ".zy";
    // The job holds its own copies of the name and the bytes, so it does not depend on the locals
    // of this function.
    plan.add({{sources.front()}, {name}, Fingerprint("table").add(bytes), [=](const fs::path& folder) {
                  writeFile(folder / name, bytes);
              }});
}

}  // namespace

void planTables(const fs::path& content, Plan& plan, TableForm form) {
    const fs::path folder = content / "tables";
    std::map<std::string, std::vector<fs::path>> sourcesByName;
    // The first part of the relative path, without its extension, names the table: items.tsv and
    // items/swords.tsv both belong to "items".
    for (const fs::path& file : listFiles(folder, ".tsv", Depth::Tree))
        sourcesByName[file.lexically_relative(folder).begin()->stem().string()].push_back(file);

    for (const auto& entry : sourcesByName) {
        plan.attempt([&] {
            const auto& [name, sources] = entry;
            const auto tables = AllTables();
            const auto table = std::ranges::find(tables, name, &TableInfo::name);
            if (table == tables.end()) throw SourceError({sources.front()}, "the game has no table \"" + name + '"');
            planTable(*table, sources, plan, form);
        });
    }
}

}  // namespace pack
