#pragma once

#include <cstdint>
#include <vector>

#include "Model/Lookup.h"

// The items that a box or a gift bag has just given, kept until the player has seen them.
class PrizeList {
public:
    // A prize without an item or without a count is left out.
    void Add(uint32_t itemId, uint32_t count) {
        if (itemId != 0 && count != 0) m_prizes.push_back({itemId, count});
    }
    void Clear() { m_prizes.clear(); }

    uint8_t Size() const { return static_cast<uint8_t>(m_prizes.size()); }
    uint32_t ItemId(size_t index) const { return ValueOrZero(ElementAt(m_prizes, index)).itemId; }
    uint32_t Count(size_t index) const { return ValueOrZero(ElementAt(m_prizes, index)).count; }

private:
    struct Prize {
        uint32_t itemId;
        uint32_t count;
    };
    std::vector<Prize> m_prizes;
};
