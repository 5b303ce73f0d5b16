/*
 * Stores reward bags by item id and moves the announced total along with them, which
 * IsRewardLoaded compares with the stored count.
 */
#include "Model/Reward/RewardManager.h"

#include "Model/Lookup.h"

bool RewardManager::AddItem(const RewardBag& bag, bool isNew) {
    if (!m_bags.emplace(bag.GetItemID(), bag).second) return false;
    if (isNew) ++m_expectedTotal;
    return true;
}

bool RewardManager::DelItem(uint32_t itemId) {
    if (m_bags.erase(itemId) == 0) return false;
    // Stops at 0, where the unsigned total would wrap to 65535.
    if (m_expectedTotal > 0) --m_expectedTotal;
    return true;
}

RewardBag* RewardManager::FindItem(uint32_t itemId) {
    return FindByKey(m_bags, itemId);
}

RewardBag* RewardManager::FindItemByIndex(size_t index) {
    return FindByPosition(m_bags, index);
}
