#pragma once

#include "View/Framework/GameUILayer.h"

struct _tagRES_VIP_STORE;

// One recharge package of the store: its diamonds, price and bonus. A touch buys it.
class StoreGoodsView : public Screen<StoreGoodsView> {
public:
    StoreGoodsView() : Screen({.name = "StoreGoodsView"}) {}

    // Hides everything for a package that the table lacks.
    void InitView(uint32_t packageId);
    // Whether the package has had its first recharge. Ids above 8 never have.
    static bool GetChargeFlag(uint32_t packageId);

    void touchEvent(Widget* sender, TouchPhase phase) override;

private:
    void UpDateViewInfo(const _tagRES_VIP_STORE& row);

    uint32_t m_packageId = 0;
};
