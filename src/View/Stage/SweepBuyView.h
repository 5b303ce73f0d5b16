#pragma once

#include "View/Framework/GameUILayer.h"

// Buys sweep tickets for diamonds.
class SweepBuyView : public Screen<SweepBuyView> {
public:
    SweepBuyView()
        : Screen({
              .name = "SweepBuyView",
              .type = eUITYPE::SweepBuy,
              .guideLimit = true,
              .unique = true,
              .z = kZPopup,
          }) {}

    void CloseSweepBuyView() { removeFromParent(); }

    void close() override {}

private:
    bool init() override;
    void OnTap(int tag) override;
    // False when that count is out of range.
    bool SetCount(uint32_t count);
    void OnEventBuyConfirm() const;

    uint32_t m_count = 0;
    uint32_t m_maximum = 0;  // what the diamonds pay for
};
