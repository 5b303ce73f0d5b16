#pragma once

#include <array>
#include <cstdint>

#include "Model/Protocol/Store.h"
#include "View/Framework/GameUILayer.h"
#include "View/Widgets/Money.h"

// The guild's prize draw: twelve boxes over twelve prizes. Opening a box asks the server what it held; the day's
// first draws and resets are free, the others cost diamonds.
class FactionPrizeView : public Screen<FactionPrizeView> {
public:
    static constexpr size_t kSlots = kMallGoodsSlots;

    FactionPrizeView() : Screen({.name = "FactionPrizeView", .type = eUITYPE::FactionPrize, .stack = Stack::Back}) {}

    void InitView(const MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C& board);
    // A reset: new goods, every box shut.
    void RefreshGoods(const MSG_CG_STORE_REFRESH_ERO& reply);
    // The server's word on the goods, kept until the board is next drawn.
    void UpdateGoodsState(const MSG_CG_STORE_NEW_COMMODITY_G2C& push);
    // A slot past the board's is ignored.
    void SetSaleFlag(size_t slot, uint8_t value);
    void SetOpenFlag(size_t slot, uint8_t value);
    // Draws the board from the flags.
    void ResetView();

    void OnEventOpenPrize(size_t slot);
    void OnEventReset();
    void RefreshMallFaction_CHOUJANG();

    uint32_t GetGoodsId(size_t slot) const { return slot < kSlots ? m_goods[slot] : 0; }
    bool IsSold(size_t slot) const { return slot < kSlots && m_sold[slot] != 0; }
    bool IsOpened(size_t slot) const { return slot < kSlots && m_opened[slot] != 0; }

    // What the day's draws and resets have left free, and what the next one costs when none is.
    static uint32_t FreeDraws();
    static uint32_t FreeResets();
    static _tagMoneyPrice NextDrawPrice();
    static _tagMoneyPrice NextResetPrice();

private:
    void OnTap(int tag) override;
    void TakeGoods(const MallGoodsPacket& goods);
    void ShowPrize(size_t slot);
    void SetOpenPrizeImg(size_t slot);

    uint32_t m_type = 0;
    std::array<uint32_t, kSlots> m_goods{};
    std::array<uint8_t, kSlots> m_sold{};
    std::array<uint8_t, kSlots> m_opened{};
};
