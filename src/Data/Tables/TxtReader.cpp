/*
 * Turns the bytes of a table file into a row-by-row grid of 32-bit cells and answers searches on
 * it. Bytes are fetched and deciphered in place, then their first four decide between the binary
 * and the text parser. Both parsers fill the same column types, cells and string block, so the
 * searches need not know the form. Each open starts from an empty reader, which also drops the id
 * index of the previous table. That index is written by the first id search, even though the
 * search is const.
 */
#include "Data/Tables/TxtReader.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "Core/Log.h"
#include "Data/Tables/FileTool.h"

namespace {

constexpr size_t kMaxLineLength = 10239;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Short lines are padded to the column count, so a small text file could ask for any amount of
// memory. No real table comes near this.
constexpr size_t kMaxTextCells = size_t{1} << 24;

// Takes the next line off `text` into `line`; false at the end. The rest of an overlong line comes as the next one.
bool TakeLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    // If no line end lies within the window, the whole window becomes the line.
    const std::string_view window = text.substr(0, kMaxLineLength);
    line = std::string_view(window.begin(), std::ranges::find_if(window, isLineEnd));
    // Line ends are swallowed as a run, so "\r\n" counts as one break and blank lines between rows
    // never come out.
    text.remove_prefix(line.size());
    while (!text.empty() && isLineEnd(text.front())) text.remove_prefix(1);
    return true;
}

CTxtReader::FIELD ConvertPiece(std::string_view piece, CTxtReader::FIELD_TYPE type, StringPool& pool) {
    if (type == CTxtReader::kString) return pool.PlaceOf(piece);
    // The piece is a view into the line without its own terminator, which `strtod` and `strtoll`
    // need, so it is copied. An empty piece converts to 0.
    const std::string text(piece);
    if (type == CTxtReader::kFloat)
        return std::bit_cast<uint32_t>(static_cast<float>(std::strtod(text.c_str(), nullptr)));
    // Parsing in 64 bits and then narrowing keeps the low 32 bits: "-1" is stored as 0xFFFFFFFF,
    // and reading the cell as int32_t gives -1 again.
    return static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

template <class Word>
std::vector<Word> TakeWords(std::string_view& bytes, size_t count) {
    // The caller must have checked that `count` words are left. They are copied out because the
    // view may not be aligned for `Word`.
    std::vector<Word> words(count);
    if (count) std::memcpy(words.data(), bytes.data(), count * sizeof(Word));
    bytes.remove_prefix(count * sizeof(Word));
    return words;
}

}  // namespace

std::vector<std::string_view> SplitAtTabs(std::string_view line) {
    std::vector<std::string_view> pieces;
    // "a\t\tb" gives "a", "" and "b". The rest after the last tab is added too, so even an empty
    // line gives one piece and `front()` is valid on the result.
    for (size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
        pieces.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    pieces.push_back(line);
    return pieces;
}

uint32_t StringPool::PlaceOf(std::string_view text) {
    // A new text's place is the block's size before it is appended. The block starts with one NUL,
    // so "abc" gets place 1 and the next new text place 5.
    const auto [entry, isNew] = m_places.try_emplace(std::string(text), static_cast<uint32_t>(m_block.size()));
    if (isNew) m_block.append(text).push_back('\0');
    return entry->second;
}

bool CTxtReader::OpenFromTXT(const std::string& fileName, const TableFiles& files) {
    engine::logInfo("CTxtReader::OpenFromTXT szFileName=%s", fileName.c_str());
    // A file that cannot be had is treated as empty bytes. These fail in the text parser for want
    // of column types, and the reader ends up empty.
    std::string bytes = files(fileName).value_or("");
    FileTool::UnitDeEncrypt(bytes.data(), bytes.size());
    return OpenFromMemory(bytes);
}

bool CTxtReader::OpenFromMemory(std::string_view bytes) {
    *this = {};
    uint32_t magic = 0;
    // With fewer than four bytes `magic` stays 0, which sends the input to the text parser.
    if (bytes.size() >= sizeof magic) std::memcpy(&magic, bytes.data(), sizeof magic);
    const bool opened =
        magic == BinaryHeader::kMagic ? OpenFromMemoryImpl_Binary(bytes) : OpenFromMemoryImpl_Text(bytes);
    // A parser may fail after filling some members, so the partial table is thrown away here.
    if (!opened) *this = {};
    return opened;
}

bool CTxtReader::OpenFromMemoryImpl_Binary(std::string_view bytes) {
    if (bytes.size() < sizeof(BinaryHeader)) return false;
    const BinaryHeader header = TakeWords<BinaryHeader>(bytes, 1).front();

    // Without columns nothing in the file would bound the row count.
    if (header.columns == 0 && header.rows != 0) return false;
    // The product needs 64 bits: 65536 columns by 65536 rows would wrap to 0 in 32 bits and pass
    // the size check below.
    const uint64_t cellCount = uint64_t{header.columns} * header.rows;
    // Column types and cells are both 4-byte words, so one comparison covers the two `TakeWords`
    // calls that follow. It must come before them, as they allocate and copy unchecked.
    if (cellCount + header.columns > bytes.size() / sizeof(FIELD)) return false;
    m_types = TakeWords<FIELD_TYPE>(bytes, header.columns);
    m_cells = TakeWords<FIELD>(bytes, cellCount);
    m_rows = static_cast<int>(header.rows);

    // The block's last byte is a NUL in any case, and may be missing from the file.
    if (header.stringBytes > 0) {
        if (header.stringBytes - 1 > bytes.size()) return false;
        m_strings = bytes.substr(0, header.stringBytes - 1);
    }

    // Each string cell must lie inside the block, since `GetText` adds it to the block's start
    // unchecked. The highest place allowed, `stringBytes - 1`, is the terminator that `m_strings`
    // supplies itself. Stepping by the column count visits one column down all rows.
    for (size_t column = 0; column < m_types.size(); ++column) {
        if (m_types[column] > kString) return false;
        if (m_types[column] != kString) continue;
        for (size_t cell = column; cell < m_cells.size(); cell += m_types.size())
            if (m_cells[cell] >= header.stringBytes) return false;
    }
    return true;
}

bool CTxtReader::OpenFromMemoryImpl_Text(std::string_view bytes) {
    // The text ends at the first NUL, or at the end of the bytes if there is none.
    std::string_view text = bytes.substr(0, bytes.find('\0'));
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::string_view line;
    TakeLine(text, line);
    for (const std::string_view word : SplitAtTabs(line)) {
        // Empty words add no column, so a trailing tab in the type line is harmless.
        if (word.empty()) continue;
        const auto* name = std::ranges::find(kTypeNames, word);
        if (name == std::end(kTypeNames)) return false;
        m_types.push_back(static_cast<FIELD_TYPE>(name - kTypeNames));
    }
    // The second line must be present but its content is not used. A table with both head lines
    // and no rows opens successfully.
    const bool hasNameLine = TakeLine(text, line);
    if (m_types.empty() || !hasNameLine) return false;

    StringPool pool;
    while (TakeLine(text, line)) {
        std::vector<std::string_view> pieces = SplitAtTabs(line);
        // A row with an empty first cell or a leading '#' is skipped. The emptiness test comes
        // first, so `line.front()` is not read on an empty line.
        if (pieces.front().empty() || line.front() == '#') continue;
        if (m_cells.size() >= kMaxTextCells) return false;
        // Surplus pieces are dropped and missing ones become empty, which convert to 0 or the
        // empty text. Each row thus adds exactly one cell per column, as the position arithmetic
        // requires.
        pieces.resize(m_types.size());
        for (size_t column = 0; column < pieces.size(); ++column)
            m_cells.push_back(ConvertPiece(pieces[column], m_types[column], pool));
        ++m_rows;
    }
    m_strings = pool.Block();
    return true;
}

const CTxtReader::FIELD* CTxtReader::Search_Posistion(int row, int column) const {
    // With 4 columns, row 1 and column 5 give position 9, which is row 2, column 1.
    const int64_t position = int64_t{row} * GetColumnCount() + column;
    return position >= 0 && position < std::ssize(m_cells) ? m_cells.data() + position : nullptr;
}

void CTxtReader::CreateIndex() const {
    // Indexing stops at the first repeat: for the ids 1, 2, 2, 3 only the first two rows can be
    // found by id, and 3 is not found.
    for (int row = 0; row < m_rows; ++row) {
        const auto id = static_cast<int32_t>(*Search_Posistion(row, 0));
        if (!m_index.emplace(id, row).second) break;
    }
}

const CTxtReader::FIELD* CTxtReader::Search_Index_EQU(int32_t id) const {
    // An empty index means that it is not built yet. For a table without rows this repeats at each
    // search, at no real cost.
    if (m_index.empty()) CreateIndex();
    const auto entry = m_index.find(id);
    return entry != m_index.end() ? Search_Posistion(entry->second, 0) : nullptr;
}

template <class Matches>
const CTxtReader::FIELD* CTxtReader::FindRow(int column, FIELD_TYPE type, Matches matches) const {
    // A column out of range reports `kNoColumn`, which matches none of the types asked for, so the
    // cell pointer below is never null.
    if (Search_Posistion_FieldType(column) != type) return nullptr;
    for (int row = 0; row < m_rows; ++row)
        if (matches(*Search_Posistion(row, column))) return Search_Posistion(row, 0);
    return nullptr;
}

const CTxtReader::FIELD* CTxtReader::Search_First_Column_Equ(int column, int32_t value) const {
    return FindRow(column, kInt, [&](FIELD cell) { return static_cast<int32_t>(cell) == value; });
}

const CTxtReader::FIELD* CTxtReader::Search_First_Column_Equ(int column, float value) const {
    return FindRow(column, kFloat, [&](FIELD cell) { return std::bit_cast<float>(cell) == value; });
}

const CTxtReader::FIELD* CTxtReader::Search_First_Column_Equ(int column, std::string_view value) const {
    return FindRow(column, kString, [&](FIELD cell) { return GetText(cell) == value; });
}
