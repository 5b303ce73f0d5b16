#pragma once

#include "View/Framework/GameUILayer.h"

// What a box of the climb gives, or would give: coins, an item or a hero, and stones.
class ZorevEvadidRewardView : public Screen<ZorevEvadidRewardView> {
public:
    ZorevEvadidRewardView()
        : Screen({.name = "ZorevEvadidRewardView",
                  .type = eUITYPE::ZorevEvadidReward,
                  .layout = "ZorevEvadidReward.json",
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    // A preview keeps the layout's item when there is none. `bonus` is the VIP bonus as a text, or empty.
    void InitView(uint32_t coins, uint32_t itemId, uint32_t itemCount, const std::string& bonus, bool preview);
    // Stones = the row's stone base times the server's stones per unit.
    void SetStoneCount(uint32_t stoneBase);

    void close() override { removeFromParent(); }

private:
    void OnTap(int tag) override;

    bool m_stonesInItemRow = false;
};
