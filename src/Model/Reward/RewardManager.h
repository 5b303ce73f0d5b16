#pragma once

#include <functional>
#include <map>

#include "Model/Protocol/RoleRecords.h"

// One reward waiting to be taken.
class RewardBag {
public:
    explicit RewardBag(const _tagREWARD_BAG& record = {}) : m_info(record) {}
    void Clone(const _tagREWARD_BAG& record) { m_info = record; }

    uint32_t GetItemID() const { return m_info.itemId; }
    uint32_t GetItemTypeCode() const { return m_info.itemTypeCode; }
    uint32_t GetItemCount() const { return m_info.count; }
    uint8_t GetItemLevel() const { return static_cast<uint8_t>(m_info.level); }
    uint8_t GetItemRemark() const { return static_cast<uint8_t>(m_info.remark); }
    uint32_t GetBagType() const { return m_info.bagType; }
    uint32_t GetBagSmallType() const { return m_info.smallType; }
    uint32_t GetBagTime() const { return m_info.time; }
    bool IsGetted() const { return m_taken; }
    void SetIsGetted(bool taken) { m_taken = taken; }

private:
    _tagREWARD_BAG m_info;
    bool m_taken = false;
};

class RewardManager {
public:
    void Release() { *this = {}; }

    // `isNew` is for a bag that the announced total does not include yet.
    bool AddItem(const RewardBag& bag, bool isNew);
    bool DelItem(uint32_t itemId);
    RewardBag* FindItem(uint32_t itemId);
    // The highest item id first.
    RewardBag* FindItemByIndex(size_t index);
    uint16_t GetItemNum() const { return static_cast<uint16_t>(m_bags.size()); }

    // The number of bags that the server has announced.
    uint16_t getALLItemNum() const { return m_expectedTotal; }
    void setALLItemNum(uint16_t total) { m_expectedTotal = total; }
    bool IsRewardLoaded() const { return m_bags.size() >= m_expectedTotal; }

    // Offline experience is recorded but cannot be claimed.
    uint32_t getOffLineExp() const { return m_offlineExp; }
    void setOffLineExp(uint32_t exp) { m_offlineExp = exp; }
    bool HasOffLineExp() const { return false; }
    uint32_t GetOffLineExpItemCode(size_t /*index*/) const { return 0; }
    uint32_t GetOffLineExpItemNeed(size_t /*index*/) const { return 0; }

private:
    std::map<uint32_t, RewardBag, std::greater<>> m_bags;
    uint16_t m_expectedTotal = 0;
    uint32_t m_offlineExp = 0;
};
