/*
 * Keeps one table's records in a vector sorted by key, filled from a table file and searched by
 * bisection. Init opens the file through the supplied TableFiles and hands the reader to Merge,
 * which creates or overwrites records through the RecordType functions. Those functions alone know
 * the record's type, so the code here handles plain void pointers.
 */
#include "Data/Tables/Parser.h"

#include <algorithm>

#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Data/Tables/RecordType.h"
#include "Data/Tables/TxtReader.h"

namespace {

std::string FileNameOf(const std::string& name) {
    const bool hasExtension = name.find(".slk") != std::string::npos || name.find(".txt") != std::string::npos;
    return hasExtension ? name : name + ".zy";
}

constexpr auto kKeyBelow = [](const auto& row, uint32_t key) { return row.key < key; };

}  // namespace

TableFiles TableFilesIn(std::string directory) {
    return [directory = std::move(directory)](const std::string& fileName) {
        return engine::readWholeFile(directory + "/" + fileName);
    };
}

ParserBase::ParserBase(const RecordType& type, TableFiles files) : m_type(type), m_files(std::move(files)) {}

ParserBase::~ParserBase() {
    Release();
}

bool ParserBase::Init(const std::string& name, bool reload) {
    if (reload) Release();
    const std::string fileName = FileNameOf(name);
    CTxtReader reader;
    if (!reader.OpenFromTXT(fileName, m_files)) {
        engine::logError("Error to Read Data File(%s)", fileName.c_str());
        return false;
    }
    Merge(reader);
    return true;
}

void ParserBase::Release() {
    // A Row holds a raw pointer, so clearing the vector without this loop would leak the records.
    for (const Row& row : m_rows) m_type.destroy(row.record);
    m_rows.clear();
}

const void* ParserBase::Find(uint32_t key) const {
    const auto row = std::lower_bound(m_rows.begin(), m_rows.end(), key, kKeyBelow);
    return row != m_rows.end() && row->key == key ? row->record : nullptr;
}

void* ParserBase::Insert(uint32_t key) {
    const auto row = std::lower_bound(m_rows.begin(), m_rows.end(), key, kKeyBelow);
    // Refusing a taken key keeps keys unique and makes Parser::Add leave an existing record as it
    // is.
    if (row != m_rows.end() && row->key == key) return nullptr;
    return m_rows.insert(row, {key, m_type.create()})->record;
}

void ParserBase::Merge(const CTxtReader& reader) {
    // Taking the rows by key, then by line, makes a first load append only, whatever the file's
    // order, and still lets the last line of a key win.
    std::vector<std::pair<uint32_t, int>> order;
    order.reserve(static_cast<size_t>(reader.GetRowCount()));
    for (int row = 0; row < reader.GetRowCount(); ++row) order.emplace_back(m_type.KeyOf(RowCells(reader, row)), row);
    if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());

    m_rows.reserve(order.size());
    // Keys ascend, so one forward pass is enough. An insertion invalidates this iterator, so it
    // must take the result of insert.
    auto place = m_rows.begin();
    for (const auto& [key, row] : order) {
        while (place != m_rows.end() && place->key < key) ++place;
        if (place == m_rows.end() || place->key != key) place = m_rows.insert(place, {key, m_type.create()});
        m_type.fill(place->record, RowCells(reader, row));
    }
}
