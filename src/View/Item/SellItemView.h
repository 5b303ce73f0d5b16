/*
 * Holds the item, its price, the owned stock and the chosen count for one sale, filled by InitView
 * and changed by taps.
 */
#pragma once

#include "View/Framework/GameUILayer.h"

// Sells a chosen count of one item.
class SellItemView : public Screen<SellItemView> {
public:
    SellItemView()
        : Screen({
              .name = "SellItemView",
              .type = eUITYPE::SellItem,
              .guideLimit = true,
              .unique = true,
              .z = kZPopup,
          }) {}

    // The count to sell starts at 1.
    void InitView(uint32_t itemId);
    uint32_t getItemID() const { return m_itemId; }

    void close() override {}

private:
    void OnTap(int tag) override;
    void SetCount(uint32_t count);
    void OnEvent_SellConfirm();

    uint32_t m_itemId = 0;
    uint32_t m_unitPrice = 0;
    uint32_t m_owned = 0;
    // Stays between 1 and m_owned once InitView has run, or at 0 when none is owned.
    uint32_t m_count = 0;
};
