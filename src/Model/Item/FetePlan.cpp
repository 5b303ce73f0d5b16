/*
 * Works out how far chosen materials take a piece, using running experience totals built once in
 * the constructor. The queries search or read those totals, while Add and Remove keep the
 * selection and the target experience in step.
 */
#include "Model/Item/FetePlan.h"

#include "Data/Tables/ItemRecords.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Item.h"

#include <algorithm>

namespace {
constexpr size_t kMaxKinds = std::extent_v<decltype(MSG_CG_ITEMFETE_FETE_C2G::offerings)>;
}

FetePlan::FetePlan(const _tagRES_ITEM_TYPE& piece, uint32_t level, uint32_t exp)
    : m_piece(&piece), m_level(std::min(level, piece.maxFeteLevel)), m_ownExp(exp), m_targetExp(exp) {
    const uint32_t top = std::min<uint32_t>(piece.maxFeteLevel, UINT8_MAX);
    // Costs of 100 and 150 for the next two levels give 0, 100, 250; at the top level only the 0
    // remains.
    for (uint32_t next = m_level + 1; next <= top; ++next)
        m_thresholds.push_back(m_thresholds.back() + GetFeteLevelCost(next, piece.quality));
}

uint32_t FetePlan::GetRangeFeteTo(uint64_t exp) const {
    // Finds the last threshold not above exp: with 0, 100, 250, an exp of 100 gives 2 - 1 = 1.
    return static_cast<uint32_t>(std::ranges::upper_bound(m_thresholds, exp) - m_thresholds.begin()) - 1;
}

uint64_t FetePlan::GetMoneyCost(uint64_t exp) const {
    return exp > m_ownExp ? FeteSilverCost(exp - m_ownExp, m_piece->quality) : 0;
}

uint16_t FetePlan::GetSelected(uint32_t itemId) const {
    const auto found = m_selection.find(itemId);
    return found != m_selection.end() ? found->second : 0;
}

bool FetePlan::Add(const _tagRES_ITEM_TYPE& material) {
    // A full selection still takes more of a kind it already holds.
    if (m_selection.size() == kMaxKinds && !m_selection.contains(material.id)) return false;
    ++m_selection[material.id];
    m_targetExp += material.feteExp;
    return true;
}

bool FetePlan::Remove(const _tagRES_ITEM_TYPE& material) {
    const auto found = m_selection.find(material.id);
    if (found == m_selection.end()) return false;
    if (--found->second == 0) m_selection.erase(found);
    m_targetExp -= material.feteExp;
    return true;
}
