#pragma once

#include <cstdint>

#include "View/Framework/GameUILayer.h"
#include "View/Framework/Layering.h"

// What a box of the prize draw held: the box opens, the prize flies out into its place with a light of its quality,
// and a hero is announced by the got-hero pop-up.
class FactionPrizeResultView : public Screen<FactionPrizeResultView> {
public:
    FactionPrizeResultView()
        : Screen({
              .name = "FactionPrizeResultView",
              .type = eUITYPE::FactionPrizeResult,
              .unique = true,
              .z = kZPopup,
          }) {}

    void setITEM_ID(uint32_t id) { m_itemId = id; }
    void setITEM_NUM(uint32_t count) { m_count = count; }
    // The hero that the prize was turned into because the player has it; 0 for none.
    void setHEROID(uint32_t heroId) { m_heroId = heroId; }

    // 1 opens the gold box of the draw.
    void OnShowBoxPopSpecialEnter(int kind);
    // The prize on its way from the box to its place; null before the first flight.
    const Panel* GetFlyer() const { return m_flyer; }

private:
    void OnTap(int tag) override;
    void OnShowBoxPopSpecialEffectCallBack();
    void ShowResultItems(uint32_t itemId);
    void InitRewardComeOutEffect();
    void InitComeOutEffectItem();
    void ShowRewardComeOutEffect();
    void ShowNextRewardItem();
    void PutResultItemIntoSlot();
    void OnEventSure();

    uint32_t m_itemId = 0;
    uint32_t m_count = 0;
    uint32_t m_heroId = 0;
    Panel* m_flyer = nullptr;  // a descendant, made at the first flight
};
