#pragma once

#include <array>

#include "View/Framework/RowList.h"

struct _tagRES_VIP_GIFT_BAG;

// The gift bags of VIP levels 1 to 15: a box for each, the chosen bag's items and price, and the buy button.
class VipGiftBagView : public Screen<VipGiftBagView> {
public:
    static constexpr size_t kSlots = 5;

    VipGiftBagView() : Screen({.name = "VipGiftBagView", .type = eUITYPE::VipGiftBag, .unique = true, .z = kZPopup}) {}

    void InitView();
    void OnEventChooseVip(int level);
    void OnEventBuyGiftBag();
    // What the last purchase gave, on this screen's parent.
    void OpenPrizeView();

private:
    void OnTap(int tag) override;
    void ShowGiftItem(const _tagRES_VIP_GIFT_BAG& row, bool firstPurchase);

    int m_level = 1;
    int m_playerVip = 0;
    uint32_t m_price = 0;
    std::array<uint32_t, kSlots> m_itemIds{};
    std::array<uint32_t, kSlots> m_itemCounts{};
};

class VipGiftBagPrizeCellView : public Screen<VipGiftBagPrizeCellView> {
public:
    VipGiftBagPrizeCellView() : Screen({.name = "VipGiftBagPrizeCellView"}) {}

    void InitView(uint32_t itemId, uint32_t count);
};

// What a gift bag has just given. Its confirm empties the list of prizes.
class VipGiftBagPrizeListView : public Screen<VipGiftBagPrizeListView> {
public:
    VipGiftBagPrizeListView()
        : Screen({
              .name = "VipGiftBagPrizeListView",
              .type = eUITYPE::VipGiftBagPrizeList,
              .unique = true,
              .z = kZPopup,
          }) {}

private:
    bool init() override;
    void OnTap(int tag) override;

    Ref<RowList<VipGiftBagPrizeCellView>> m_list;
};
