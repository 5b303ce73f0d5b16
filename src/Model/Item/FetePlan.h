#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct _tagRES_ITEM_TYPE;

// A worn piece, the materials chosen for its fete, and how far they would take it.
// Experience counts from the start of the piece's present level, and a range is a number of levels above that level.
class FetePlan {
public:
    using Selection = std::map<uint32_t, uint16_t>;  // item id -> count, never 0

    // A level above the piece's top level counts as the top.
    FetePlan(const _tagRES_ITEM_TYPE& piece, uint32_t level, uint32_t exp);

    const _tagRES_ITEM_TYPE& GetPiece() const { return *m_piece; }
    uint32_t GetLevel() const { return m_level; }
    uint32_t GetTopRange() const { return static_cast<uint32_t>(m_thresholds.size()) - 1; }
    bool IsAtTop() const { return GetTopRange() == 0; }
    // The experience at which a range begins.
    uint64_t GetFeteRange(uint32_t range) const { return m_thresholds.at(range); }
    uint32_t GetRangeFeteTo(uint64_t exp) const;
    // The silver for bringing the piece to that experience.
    uint64_t GetMoneyCost(uint64_t exp) const;

    const Selection& GetSelection() const { return m_selection; }
    uint16_t GetSelected(uint32_t itemId) const;
    // False when that would be more kinds of material than a request holds.
    bool Add(const _tagRES_ITEM_TYPE& material);
    // False when none of it is selected.
    bool Remove(const _tagRES_ITEM_TYPE& material);

    // With the selected materials.
    uint64_t GetTargetExp() const { return m_targetExp; }
    uint32_t GetReachableRange() const { return GetRangeFeteTo(m_targetExp); }
    uint64_t GetCurMoneyCost() const { return GetMoneyCost(m_targetExp); }

private:
    const _tagRES_ITEM_TYPE* m_piece;
    uint32_t m_level;
    uint64_t m_ownExp;
    uint64_t m_targetExp;
    std::vector<uint64_t> m_thresholds{0};
    Selection m_selection;
};
