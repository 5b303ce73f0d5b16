#pragma once

#include "View/Pray/PrayPanel.h"

// The card that presents a draw, with its price and its next free draw.
class PrayTitleView : public Screen<PrayTitleView, PrayPanel> {
public:
    explicit PrayTitleView(PrayInterface& pray) : Screen({.name = "PrayTitleView", .type = eUITYPE::PrayTitle}, pray) {}

    void updateTips() override;
    void updateFreeInfo() override;
    void updatePrice() override;
    Vec2 GetCheckBtnGuidePt() const;

private:
    bool init() override;
    void OnOpen() override;
    void OnTap(int tag) override;
};
