#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A record is the only declaration of its table's columns: a plain struct with one member per
// column, in file order. Arrays and nested structs stand for runs of columns. A column is a
// uint8_t, uint16_t, uint32_t, int32_t, float, TableText or SkippedColumn.
//
// Members named "spare" are in the files, but the client gives them no meaning.

/// Factors, chances and times are stored in ten-thousandths: this is 1.0, or one second.
inline constexpr int32_t kTableUnit = 10000;

/// A text column. Loading cuts it to `Width` - 1 bytes.
template <size_t Width>
struct TableText : std::string {
    TableText() noexcept {}
    using std::string::operator=;
    using std::string::string;
};

/// A column of the file that the record does not keep.
class SkippedColumn {
    [[maybe_unused]] char m_nothing = 0;
};

/// A row's key is column 0 x `first` + column 1 x `second`, wrapping at 32 bits. A record that is
/// not keyed by column 0 alone says so with a static member `kKey`.
struct TableKey {
    uint32_t first = 1;
    uint32_t second = 0;

    constexpr uint32_t operator()(uint32_t column0, uint32_t column1) const {
        return column0 * first + column1 * second;
    }
};

/// Two columns: an item (or hero) and how many of it. Id 0 marks an empty slot.
struct TableReward {
    uint32_t itemId;
    uint32_t count;
};
