#pragma once

#include <array>

#include "Common/Singleton.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Reward/PrizeList.h"

// Purchases of the VIP gift bags. `bag` is the VIP level - 1; an unknown bag reads as never bought and takes no
// changes.
class VipGiftBagManager : public Singleton<VipGiftBagManager> {
public:
    void SetBuyTimes(size_t bag, uint32_t times) {
        if (bag < kVipGiftBags) m_bags[bag].timesBought = times;
    }
    void BuyVipGiftBag(size_t bag) { SetBuyTimes(bag, StateOf(bag).timesBought + 1); }
    bool JudgeFirstByVIPLevel(size_t bag) const { return StateOf(bag).timesBought == 0; }
    void SetCDTimes(size_t bag, uint32_t seconds) {
        if (bag < kVipGiftBags) m_bags[bag].cooldown = seconds;
    }
    // The seconds until the bag can be bought again.
    uint32_t JudgeBuyCDTime(size_t bag) const { return StateOf(bag).cooldown; }
    void ClearTimesAndCDTimes() { m_bags = {}; }

    void SetVipGiftBuy(size_t /*bag*/, uint32_t itemId, uint32_t count) { m_prizes.Add(itemId, count); }
    uint8_t GetPrizeItemTotleNum() const { return m_prizes.Size(); }
    uint32_t GetItemIDByIndex(size_t index) const { return m_prizes.ItemId(index); }
    uint32_t GetItemNumByIndex(size_t index) const { return m_prizes.Count(index); }
    void ClearPrizeItemAndNum() { m_prizes.Clear(); }

private:
    struct BagState {
        uint32_t timesBought;
        uint32_t cooldown;
    };
    BagState StateOf(size_t bag) const { return ValueOrZero(ElementAt(m_bags, bag)); }

    std::array<BagState, kVipGiftBags> m_bags{};
    PrizeList m_prizes;
};
