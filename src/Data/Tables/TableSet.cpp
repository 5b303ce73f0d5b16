/*
 * Creates one parser for each entry of the table list and fills it from its file when the table is
 * first asked for.
 */
#include "Data/Tables/TableSet.h"

#include "Data/Tables/RecordType.h"

std::span<const TableInfo> AllTables() {
    static const TableInfo tables[] = {
#define TABLE(name, Record) {TableId::name, #name, RecordTypeOf<Record>()},
        MELQUIN_TABLES(TABLE)
#undef TABLE
    };
    return tables;
}

TableSet::TableSet(const TableFiles& files) {
// Parsers are appended in list order, which makes a `TableId` value the index of its parser.
#define TABLE(name, Record) m_parsers.emplace_back(new Parser<Record>(RecordTypeOf<Record>(), files));
    MELQUIN_TABLES(TABLE)
#undef TABLE
}

TableSet::~TableSet() = default;

bool TableSet::Load(TableId table) const {
    return At(table).Init(AllTables()[static_cast<size_t>(table)].name);
}

const ParserBase& TableSet::Loaded(TableId table) const {
    if (!IsLoaded(table)) Load(table);
    return At(table);
}
