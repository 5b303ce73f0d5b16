#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Data/Tables/TableFiles.h"

class CTxtReader;
struct RecordType;

/// The part of `Parser` that is the same for every record type.
class ParserBase {
public:
    ParserBase(const RecordType& type, TableFiles files);
    ParserBase(const ParserBase&) = delete;
    ParserBase& operator=(const ParserBase&) = delete;
    virtual ~ParserBase();

    /// Reads the table `name` (".zy" is added unless it holds ".txt" or ".slk") and merges it in:
    /// a known key is overwritten in place, and no row is dropped unless `reload` is set.
    /// A file that is missing or damaged logs an error, changes nothing and gives false.
    bool Init(const std::string& name, bool reload = false);

    /// Frees every record.
    void Release();

    uint32_t Size() const { return static_cast<uint32_t>(m_rows.size()); }
    bool Empty() const { return m_rows.empty(); }

protected:
    struct Row {
        uint32_t key;
        void* record;
    };

    const void* Find(uint32_t key) const;
    const std::vector<Row>& Rows() const { return m_rows; }

    /// A new, zeroed record under `key`; null when the key is taken.
    void* Insert(uint32_t key);

private:
    void Merge(const CTxtReader& reader);

    const RecordType& m_type;
    TableFiles m_files;
    std::vector<Row> m_rows;  // ascending by key
};

/// One table. Records never move, so a pointer to one stays good until `Release`.
/// A range-for walks them in key order.
template <class Record>
class Parser : public ParserBase {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = const Record*;
        using reference = const Record&;

        Iterator() = default;
        explicit Iterator(const Row* row) : m_row(row) {}

        pointer operator->() const { return static_cast<pointer>(m_row->record); }
        reference operator*() const { return *operator->(); }
        Iterator& operator++() { return *this = Iterator(m_row + 1); }
        Iterator operator++(int) { return Iterator(m_row++); }
        bool operator==(const Iterator&) const = default;

    private:
        const Row* m_row = nullptr;
    };

    using ParserBase::ParserBase;

    const Record* FindData(uint32_t key) const { return static_cast<const Record*>(Find(key)); }

    /// The record at `index` in key order, in constant time; null past the end.
    const Record* FindDataByIndex(size_t index) const {
        return index < Size() ? static_cast<const Record*>(Rows()[index].record) : nullptr;
    }

    /// Stores a row that comes from no file, unless its key is taken.
    void Add(uint32_t key, const Record& record) {
        if (void* slot = Insert(key)) *static_cast<Record*>(slot) = record;
    }

    Iterator begin() const { return Iterator(Rows().data()); }
    Iterator end() const { return Iterator(Rows().data() + Size()); }
};
