#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Data/Tables/FactionRecords.h"
#include "Data/Tables/HeroRecords.h"
#include "Data/Tables/InterfaceRecords.h"
#include "Data/Tables/ItemRecords.h"
#include "Data/Tables/Parser.h"
#include "Data/Tables/PlayerRecords.h"
#include "Data/Tables/StageRecords.h"
#include "Data/Tables/TableList.h"

/// A table, named like its file.
enum class TableId : uint8_t {
#define TABLE(name, Record) name,
    MELQUIN_TABLES(TABLE)
#undef TABLE
};

struct TableInfo {
    TableId id;
    const char* name;
    const RecordType& record;
};

/// Every table, in `TableId` order.
std::span<const TableInfo> AllTables();

/// All the game's tables, each read when it is first asked for: `tables.hero().FindData(id)`.
/// A table without rows is read again at every access. One set belongs to one thread.
class TableSet {
public:
    explicit TableSet(const TableFiles& files);
    ~TableSet();

#define TABLE(name, Record)                                                                                            \
    const Parser<Record>& name() const {                                                                               \
        return static_cast<const Parser<Record>&>(Loaded(TableId::name));                                              \
    }
    MELQUIN_TABLES(TABLE)
#undef TABLE

    /// Reads a table now, merging it into the rows it has.
    bool Load(TableId table) const;

    bool IsLoaded(TableId table) const {
        return !At(table).Empty();
    }

protected:
    ParserBase& At(TableId table) const {
        return *m_parsers[static_cast<size_t>(table)];
    }

private:
    const ParserBase& Loaded(TableId table) const;

    std::vector<std::unique_ptr<ParserBase>> m_parsers;
};
