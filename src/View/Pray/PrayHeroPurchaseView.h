#pragma once

#include "View/Pray/PrayPanel.h"

// Shows the heroes on offer and sells the hero draw.
class PrayHeroPurchaseView : public Screen<PrayHeroPurchaseView, PrayPanel> {
public:
    explicit PrayHeroPurchaseView(HeroPray& pray)
        : Screen({.name = "PrayHeroPurchaseView", .type = eUITYPE::PrayHeroPurchase}, pray), m_heroPray(pray) {}

    void updatePrice() override;

private:
    bool init() override;
    void OnOpen() override;
    void OnTap(int tag) override;
    void updateHero();
    void OnBuyOne();

    const HeroPray& m_heroPray;
};
