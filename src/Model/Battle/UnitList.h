/*
 * Keeps a short, ordered list of units that the targeting rules build, filter and cut in chained
 * calls. Filters return new lists and leave their source alone, while adding changes the list in
 * place. The order of insertion is kept throughout, and callers use it to settle ties. The
 * pointers are borrowed.
 */
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

class MoveObject;

// Up to ten units, without allocating. Null, and anything past the tenth, is not added.
class UnitList {
public:
    static constexpr size_t kCapacity = 10;

    UnitList() = default;
    UnitList(std::initializer_list<MoveObject*> units) { AddAll(units); }

    bool Add(MoveObject* unit) {
        if (!unit || m_size == kCapacity) return false;
        m_units[m_size++] = unit;
        return true;
    }
    template <class Units>
    UnitList& AddAll(const Units& units) {
        for (MoveObject* unit : units) Add(unit);
        // A reference to this list, so a chain begun on a temporary must be copied before the
        // statement ends.
        return *this;
    }

    template <class Predicate>
    UnitList Where(Predicate keeps) const {
        UnitList kept;
        for (MoveObject* unit : *this) {
            if (keeps(*unit)) kept.Add(unit);
        }
        return kept;
    }
    UnitList Without(const MoveObject* left) const {
        return Where([left](const MoveObject& unit) { return &unit != left; });
    }
    UnitList First(size_t count) const {
        UnitList front = *this;
        if (count < m_size) front.m_size = count;
        return front;
    }
    // The first unit with the lowest measure that is below `limit`; null when there is none.
    template <class Measure>
    MoveObject* Least(float limit, Measure measure) const {
        MoveObject* best = nullptr;
        for (MoveObject* unit : *this) {
            // The strict comparison keeps the earlier unit on a tie.
            if (const float value = measure(*unit); value < limit) {
                limit = value;
                best = unit;
            }
        }
        return best;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Unchecked: the index must be below size().
    MoveObject* operator[](size_t index) const { return m_units[index]; }
    MoveObject* const* begin() const { return m_units.data(); }
    MoveObject* const* end() const { return m_units.data() + m_size; }

private:
    std::array<MoveObject*, kCapacity> m_units{};
    size_t m_size = 0;
};
