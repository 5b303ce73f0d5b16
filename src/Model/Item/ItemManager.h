#pragma once

#include <map>
#include <vector>

#include "Model/Item/Item.h"

// The bag, in type-code order; stacks of one code stay in the order they came and are never merged.
// An Item pointer lasts until that stack is removed; screens keep ids.
class ItemManager {
public:
    void Release() { m_items.clear(); }

    void AddItem(const Item& item) { m_items.emplace(item.GetItemTypeCode(), item); }
    Item* FindItem(uint32_t itemId);
    Item* FindItemBox(uint32_t typeCode);
    std::vector<Item*> FindItemByTypeCode(uint32_t typeCode);
    bool FindItemByCode(uint32_t typeCode) const { return m_items.contains(typeCode); }
    Item* FindItemByIndex(size_t index);
    // Of the stacks that are not empty, in the bag's order.
    std::vector<uint32_t> GetItemIDs() const;

    // Over all stacks; saturates.
    uint16_t GetItemNum(uint32_t typeCode) const;
    bool IsItemNumEnough(uint32_t typeCode, uint32_t count) const { return GetItemNum(typeCode) >= count; }
    size_t GetAllItemSize() const { return m_items.size(); }
    // The stacks of the kinds that take bag room.
    size_t GetPackageUsedNum() const;

    // The server has the last word on what the bag holds, so these take what there is and always succeed.
    bool DelItem(uint32_t itemId);
    bool DelItem(uint32_t itemId, uint16_t count);
    bool DelItemByCode(uint32_t typeCode, uint16_t count);

private:
    using Items = std::multimap<uint32_t, Item>;

    Items::iterator FirstWithId(uint32_t itemId);
    Items::iterator FirstWithCode(uint32_t typeCode);
    void Take(Items::iterator (ItemManager::*findFirst)(uint32_t), uint32_t key, uint16_t count);

    Items m_items;
};
