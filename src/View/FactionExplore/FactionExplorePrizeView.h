#pragma once

#include "View/Framework/GameUILayer.h"

// The chest of a house won in the player's own exploration: its prize, taken once, plain or doubled for diamonds.
class FactionExplorePrizeView : public Screen<FactionExplorePrizeView> {
public:
    FactionExplorePrizeView() : Screen({.name = "FactionExplorePrizeView", .unique = true, .z = kZPopup}) {}

    static FactionExplorePrizeView* OpenFactionExplorePrizeView(Node& parent, uint8_t house);
    void InitPrizeInfo(uint8_t house);
    uint32_t GetPrizeIndex() const { return m_prizeIndex; }
    uint32_t GetDoubleCost() const { return m_doubleCost; }

private:
    void OnTap(int tag) override;
    void InitDoubleCost();
    void ReceivePrize();
    void ReceiveDoublePrize();

    uint8_t m_house = 1;
    uint32_t m_prizeIndex = 0;
    std::array<uint32_t, 5> m_itemIds{};
    std::array<uint32_t, 5> m_itemCounts{};
    uint32_t m_doubleCost = 0;
};
