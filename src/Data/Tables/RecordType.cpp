#include "Data/Tables/RecordType.h"

#include <cstring>

std::string RowCells::Text(int column, size_t width) const {
    const CTxtReader::FIELD_TYPE type = m_reader.Search_Posistion_FieldType(column);
    if (type == CTxtReader::kNoColumn) return {};
    if (type != CTxtReader::kString) {
        // A number in a text member: its bytes, as far as they make a text.
        const auto* bytes = reinterpret_cast<const char*>(m_cells + column);
        return {bytes, strnlen(bytes, sizeof(CTxtReader::FIELD))};
    }

    // "/n" shrinks to one byte, so twice the width is all that can matter.
    const char* stored = m_reader.GetText(m_cells[column]);
    std::string text(stored, strnlen(stored, 2 * width));
    if (text == "0") return {};
    for (size_t at = 0; (at = text.find("/n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    if (text.size() >= width) text.resize(width - 1);
    return text;
}

uint32_t RowCells::TextBits(int column, size_t width) const {
    const std::string text = Text(column, width);
    uint32_t bits = 0;
    std::memcpy(&bits, text.data(), text.size());
    return bits;
}

uint32_t RecordType::KeyOf(const RowCells& row) const {
    const auto member = [&](int column) {
        const size_t width = columns[static_cast<size_t>(column)].width;
        const uint32_t bits = row.Bits(column, width);
        return width < sizeof bits ? bits & ((1U << 8 * width) - 1) : bits;
    };
    return key(member(0), key.second ? member(1) : 0);
}
