/*
 * Holds the helpers that the packing steps use to read, split and report on their sources.
 * readManifests lists the .tsv files of a folder, and readManifest cuts each into rows that
 * remember their file and line, so that a later mistake can be reported as a SourceError at that
 * place. The text helpers keep no state, and their results own their characters, so they outlive
 * the text passed in.
 */
#include "tools/pack/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pack {

std::string Place::describe() const {
    return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

SourceError::SourceError(const Place& place, const std::string& message)
    : std::runtime_error(place.describe() + ": " + message) {}

std::string Row::cell(size_t index) const {
    // "-" fills a column that has no value, so that the cells after it keep their positions.
    return index < cells.size() && cells[index] != "-" ? cells[index] : std::string();
}

std::string Row::required(size_t index, std::string_view what) const {
    std::string value = cell(index);
    if (value.empty()) throw SourceError(place, "the " + std::string(what) + " is missing (are the columns tabs?)");
    return value;
}

float Row::number(size_t index, std::string_view what) const {
    const std::optional<float> value = parseNumber(required(index, what));
    if (!value) throw SourceError(place, "the " + std::string(what) + " is not a number");
    return *value;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError({file}, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the test below. A
    // failed open shows there too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension, Depth depth) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        // Keeps the recursive iterator in the top folder, so one loop serves both depths.
        if (depth == Depth::Folder) entry.disable_recursion_pending();
        const fs::path& path = entry->path();
        if (!entry->is_regular_file() || path.filename().string().starts_with('.')) continue;
        if (extension.empty() || path.extension() == extension) files.push_back(path);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Row> readManifest(const fs::path& file) {
    std::vector<Row> rows;
    int number = 0;
    for (std::string& line : split(readFile(file), '\n')) {
        // Skipped lines count too, so the number matches the line in the file.
        ++number;
        // Removed before the split, or the last cell would end in a carriage return.
        if (line.ends_with('\r')) line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#')) continue;
        rows.push_back({{file, number}, line, split(line, '\t')});
    }
    return rows;
}

std::vector<Row> readManifests(const fs::path& folder) {
    std::vector<Row> rows;
    for (const fs::path& file : listFiles(folder, ".tsv"))
        std::ranges::move(readManifest(file), std::back_inserter(rows));
    return rows;
}

// Only neighbours are joined: rows named a, a, b, a give three groups. No group is empty, and
// cells[0] exists because split() returns at least one piece.
std::vector<std::vector<Row>> groupByName(std::vector<Row> rows) {
    std::vector<std::vector<Row>> groups;
    for (Row& row : rows) {
        const Row* previous = groups.empty() ? nullptr : &groups.back().back();
        if (!previous || previous->cells[0] != row.cells[0] || previous->place.file != row.place.file)
            groups.emplace_back();
        groups.back().push_back(std::move(row));
    }
    return groups;
}

// Counts from 1: the line is one more than the number of newlines before the offset.
int lineAt(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Keeps empty pieces: "a::b" at ':' gives "a", "" and "b", and "a:" gives "a" and "". Empty text
// gives one empty piece, so callers can use front() or [0] untested.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> found;
    for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        // At the last word end is npos; substr() cuts the excess length off, and the next search
        // finds nothing, which ends the loop.
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return found;
}

std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "1.5x", "" and " 2" are refused. from_chars also reads
    // "inf" and "nan", which isfinite() turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

float toNumber(const std::string& text) {
    const std::optional<float> value = parseNumber(text);
    if (!value) throw std::invalid_argument("'" + text + "' is not a number");
    return *value;
}

// Rounds to four decimals and writes the fewest digits that give the same float: 1/3 becomes
// "0.3333" and 2.0 becomes "2". The fixed format keeps exponents out.
std::string formatNumber(double value) {
    char digits[64];
    const float rounded = static_cast<float>(std::round(value * 1e4) / 1e4) + 0.0f;  // adding zero drops "-0"
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

// A lead byte starts a character with its payload bits, and each continuation byte shifts in six
// more: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. A continuation byte with nothing before it is
// dropped.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        if (byte < 0x80)
            characters += byte;
        else if (byte >= 0xF0)
            characters += static_cast<char32_t>(byte & 0x07);
        else if (byte >= 0xE0)
            characters += static_cast<char32_t>(byte & 0x0F);
        else if (byte >= 0xC0)
            characters += static_cast<char32_t>(byte & 0x1F);
        else if (!characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3F);
    }
    return characters;
}

}  // namespace pack
