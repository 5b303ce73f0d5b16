// A table file: the first byte picks the table, the rest is its deciphered text or binary form.

#include "Data/Tables/FileTool.h"
#include "Data/Tables/RecordType.h"
#include "Data/Tables/TableSet.h"
#include "Data/Tables/TxtReader.h"

#include <cstring>

namespace {

// Every cell of every row, as a screen walking the table would read it.
void ReadAllCells(const CTxtReader& reader) {
    size_t length = 0;
    for (int row = 0; row < reader.GetRowCount(); ++row) {
        for (int column = 0; column < reader.GetColumnCount(); ++column) {
            const CTxtReader::FIELD* cell = reader.Search_Posistion(row, column);
            if (reader.Search_Posistion_FieldType(column) == CTxtReader::kString)
                length += std::strlen(reader.GetText(*cell));
        }
    }
    if (reader.GetRowCount() > 0) {
        reader.Search_Index_EQU(static_cast<int32_t>(*reader.Search_Posistion(0, 0)));
        reader.Search_First_Column_Equ(0, std::string_view("x"));
    }
    (void)length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const TableInfo> tables = AllTables();
    const TableInfo& table = tables[data[0] % tables.size()];
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    CTxtReader reader;
    if (reader.OpenFromMemory(bytes)) ReadAllCells(reader);

    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    const std::string fileName = std::string(table.name) + ".zy";
    const TableSet set([&](const std::string& name) -> std::optional<std::string> {
        if (name == fileName) return bytes;
        return std::nullopt;
    });
    set.Load(table.id);
    return 0;
}
