#pragma once

#include <bit>
#include <concepts>
#include <utility>
#include <vector>

#include "Data/Tables/Record.h"
#include "Data/Tables/TxtReader.h"

/// One row of an open file, read the way a record's members take it. A column that the file lacks
/// is zero or empty.
class RowCells {
public:
    RowCells(const CTxtReader& reader, int row) : m_reader(reader), m_cells(reader.Search_Posistion(row, 0)) {}

    /// The cell's four bytes, whatever its type; of a text, its first `width` - 1 bytes.
    uint32_t Bits(int column, size_t width) const {
        return m_reader.Search_Posistion_FieldType(column) < CTxtReader::kString ? m_cells[column]
                                                                                 : TextBits(column, width);
    }

    /// "0" is the empty text and "/n" a line break; the result is cut to `width` - 1 bytes.
    std::string Text(int column, size_t width) const;

private:
    uint32_t TextBits(int column, size_t width) const;

    const CTxtReader& m_reader;
    const CTxtReader::FIELD* m_cells;
};

/// What the parser and the content tool know of a record, worked out from its members.
struct RecordType {
    struct Column {
        CTxtReader::FIELD_TYPE type;
        size_t width;  // of the member, in bytes; 0 for a skipped column
        bool isSigned = false;
    };

    std::vector<Column> columns;
    TableKey key;
    void* (*create)();
    void (*destroy)(void* record);
    void (*fill)(void* record, const RowCells& row);

    uint32_t KeyOf(const RowCells& row) const;
};

// A record is read by initialising it with one value per column: `Record{cell0, cell1, ...}`.
// The values convert only to column types, so the language itself steps into arrays and nested
// structs, in order, and picks the conversion that each member needs.
namespace record_detail {

template <class T>
concept Number = std::same_as<T, uint8_t> || std::same_as<T, uint16_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int32_t> || std::same_as<T, float>;

/// Notes the column of the member that it initialises.
struct Probe {
    std::vector<RecordType::Column>& columns;

    template <Number T>
    operator T() const {
        const auto type = std::same_as<T, float> ? CTxtReader::kFloat : CTxtReader::kInt;
        columns.push_back({type, sizeof(T), std::is_signed_v<T>});
        return 0;
    }

    template <size_t Width>
    operator TableText<Width>() const {
        columns.push_back({CTxtReader::kString, Width});
        return {};
    }

    operator SkippedColumn() const {
        columns.push_back({CTxtReader::kString, 0});
        return {};
    }
};

/// Gives the member that it initialises its cell.
struct Cell {
    const RowCells& row;
    int column;

    template <Number T>
    operator T() const {
        const uint32_t bits = row.Bits(column, sizeof(T));
        if constexpr (std::same_as<T, float>)
            return std::bit_cast<float>(bits);
        else
            return static_cast<T>(bits);
    }

    template <size_t Width>
    operator TableText<Width>() const {
        TableText<Width> text;
        text = row.Text(column, Width);
        return text;
    }

    operator SkippedColumn() const { return {}; }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"

/// The most values that `Record{...}` takes.
template <class Record, class... Cells>
constexpr int ColumnCount() {
    if constexpr (requires { Record{std::declval<Cells>()..., std::declval<Cell>()}; })
        return ColumnCount<Record, Cells..., Cell>();
    else
        return sizeof...(Cells);
}

template <class Record, int... Column>
RecordType Describe(std::integer_sequence<int, Column...>) {
    RecordType type;
    [[maybe_unused]] const Record probed{(void(Column), Probe{type.columns})...};
    if constexpr (requires { Record::kKey; }) type.key = Record::kKey;
    type.create = []() -> void* { return new Record(); };
    type.destroy = [](void* record) { delete static_cast<Record*>(record); };
    type.fill = [](void* record, const RowCells& row) { *static_cast<Record*>(record) = Record{Cell{row, Column}...}; };
    return type;
}

#pragma GCC diagnostic pop

}  // namespace record_detail

template <class Record>
const RecordType& RecordTypeOf() {
    // Never destroyed: a parser with static storage still needs it to free its rows.
    static const RecordType* const type = new RecordType(
        record_detail::Describe<Record>(std::make_integer_sequence<int, record_detail::ColumnCount<Record>()>()));
    return *type;
}
