#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Data/Tables/TableFiles.h"

/// Reads a table file, in its text or binary form, as a grid of typed cells (docs/tables.md).
class CTxtReader {
public:
    enum FIELD_TYPE : uint32_t { kInt, kFloat, kString, kNoColumn };

    /// An integer, the bits of a float, or the place of a text for `GetText`.
    using FIELD = uint32_t;

    struct BinaryHeader {
        static constexpr uint32_t kMagic = 0xDDBBCC00;

        uint32_t magic;
        uint32_t columns;
        uint32_t rows;
        uint32_t stringBytes;
    };

    /// The words of the text form's first line, by `FIELD_TYPE`.
    static constexpr std::string_view kTypeNames[] = {"INT", "FLOAT", "STRING"};

    /// Reads, deciphers and parses a file. After a failure the reader is empty.
    bool OpenFromTXT(const std::string& fileName, const TableFiles& files);

    /// Parses deciphered bytes. After a failure the reader is empty.
    bool OpenFromMemory(std::string_view bytes);

    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return static_cast<int>(m_types.size()); }
    const char* GetText(FIELD stringCell) const { return m_strings.c_str() + stringCell; }

    /// Only the combined position is checked: a column past the last reaches into the next row.
    const FIELD* Search_Posistion(int row, int column) const;

    FIELD_TYPE Search_Posistion_FieldType(int column) const {
        return column >= 0 && column < GetColumnCount() ? m_types[static_cast<size_t>(column)] : kNoColumn;
    }

    /// The first cell of the row with that id in column 0. Rows from the first repeated id on are
    /// not indexed.
    const FIELD* Search_Index_EQU(int32_t id) const;

    /// The first cell of the first row that holds the value in a column of the value's type.
    const FIELD* Search_First_Column_Equ(int column, int32_t value) const;
    const FIELD* Search_First_Column_Equ(int column, float value) const;
    const FIELD* Search_First_Column_Equ(int column, std::string_view value) const;

private:
    bool OpenFromMemoryImpl_Binary(std::string_view bytes);
    bool OpenFromMemoryImpl_Text(std::string_view bytes);
    void CreateIndex() const;

    template <class Matches>
    const FIELD* FindRow(int column, FIELD_TYPE type, Matches matches) const;

    std::vector<FIELD_TYPE> m_types;
    int m_rows = 0;
    std::vector<FIELD> m_cells;
    std::string m_strings;
    mutable std::unordered_map<int32_t, int> m_index;  // id to row, built when first searched
};

/// The pieces between tabs, empty ones included.
std::vector<std::string_view> SplitAtTabs(std::string_view line);

/// Builds a table's string block: equal texts are stored once, and place 0 is the empty text.
class StringPool {
public:
    uint32_t PlaceOf(std::string_view text);
    const std::string& Block() const { return m_block; }

private:
    std::string m_block = std::string(1, '\0');
    std::unordered_map<std::string, uint32_t> m_places = {{"", 0}};
};
