#pragma once

#include "View/Pray/PrayPanel.h"

// Sells one or ten of the coin or the diamond draw.
class PrayPurchaseView : public Screen<PrayPurchaseView, PrayPanel> {
public:
    explicit PrayPurchaseView(PrayInterface& pray)
        : Screen({.name = "PrayPurchaseView", .type = eUITYPE::PrayPurchase}, pray) {}

    void updateTips() override;
    void updateFreeInfo() override;
    void updatePrice() override;
    Vec2 GetBuyOneBtnGuidePt() const;

private:
    bool init() override;
    void OnOpen() override;
    void OnTap(int tag) override;
    void updatePriceTen();
};
