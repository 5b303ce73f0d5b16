/*
 * Finds, counts and removes stacks in a multimap keyed by type code. Lookups go either by item id
 * or by type code, and Take runs one or the other repeatedly to draw an amount from several
 * stacks.
 */
#include "Model/Item/ItemManager.h"

#include "Model/Lookup.h"
#include "Model/Protocol/ItemIds.h"

ItemManager::Items::iterator ItemManager::FirstWithId(uint32_t itemId) {
    // A stack is filed under its id, or under 0 when the id has no row.
    for (const uint32_t typeCode : {0u, itemId}) {
        const auto [first, last] = m_items.equal_range(typeCode);
        // The stacks under 0 can have different ids, so the key alone does not identify one.
        const auto found =
            std::find_if(first, last, [itemId](const auto& entry) { return entry.second.GetItemID() == itemId; });
        if (found != last) return found;
    }
    return m_items.end();
}

ItemManager::Items::iterator ItemManager::FirstWithCode(uint32_t typeCode) {
    const auto [first, last] = m_items.equal_range(typeCode);
    // For an absent code equal_range returns the position of the next higher code, so passing
    // first on unchecked would yield another item's stack.
    return first != last ? first : m_items.end();
}

Item* ItemManager::FindItem(uint32_t itemId) {
    const auto found = FirstWithId(itemId);
    return found != m_items.end() ? &found->second : nullptr;
}

Item* ItemManager::FindItemBox(uint32_t typeCode) {
    const auto found = FirstWithCode(typeCode);
    return found != m_items.end() ? &found->second : nullptr;
}

std::vector<Item*> ItemManager::FindItemByTypeCode(uint32_t typeCode) {
    std::vector<Item*> stacks;
    for (auto [entry, last] = m_items.equal_range(typeCode); entry != last; ++entry) stacks.push_back(&entry->second);
    return stacks;
}

Item* ItemManager::FindItemByIndex(size_t index) {
    return FindByPosition(m_items, index);
}

std::vector<uint32_t> ItemManager::GetItemIDs() const {
    std::vector<uint32_t> ids;
    for (const auto& [typeCode, stack] : m_items) {
        if (stack.GetNum() > 0) ids.push_back(stack.GetItemID());
    }
    return ids;
}

uint16_t ItemManager::GetItemNum(uint32_t typeCode) const {
    uint64_t total = 0;
    for (auto [entry, last] = m_items.equal_range(typeCode); entry != last; ++entry) total += entry->second.GetNum();
    // Two stacks of 40000 give 65535; a plain cast of 80000 would give 14464.
    return static_cast<uint16_t>(std::min<uint64_t>(total, UINT16_MAX));
}

size_t ItemManager::GetPackageUsedNum() const {
    return static_cast<size_t>(std::count_if(m_items.begin(), m_items.end(),
                                             [](const auto& entry) { return ItemId::TakesBagRoom(entry.first); }));
}

bool ItemManager::DelItem(uint32_t itemId) {
    // Removes the first matching stack whole, whatever its count; further stacks of the id stay.
    if (const auto found = FirstWithId(itemId); found != m_items.end()) m_items.erase(found);
    return true;
}

bool ItemManager::DelItem(uint32_t itemId, uint16_t count) {
    Take(&ItemManager::FirstWithId, itemId, count);
    return true;
}

bool ItemManager::DelItemByCode(uint32_t typeCode, uint16_t count) {
    Take(&ItemManager::FirstWithCode, typeCode, count);
    return true;
}

// Drains stacks from the first onwards: taking 5 from stacks of 3 and 4 erases the first and
// leaves 2 in the second. It stops early when no stack is left.
void ItemManager::Take(Items::iterator (ItemManager::*findFirst)(uint32_t), uint32_t key, uint16_t count) {
    while (count > 0) {
        // Searched again each round, because the erase below invalidates the iterator.
        const auto entry = (this->*findFirst)(key);
        if (entry == m_items.end()) return;
        Item& stack = entry->second;
        const uint16_t taken = std::min(count, stack.GetNum());
        count = static_cast<uint16_t>(count - taken);
        stack.SetNum(static_cast<uint16_t>(stack.GetNum() - taken));
        // A stack that already stood at 0 gives nothing but is erased here too, so the loop cannot
        // meet it again and spin.
        if (stack.GetNum() == 0) m_items.erase(entry);
    }
}
