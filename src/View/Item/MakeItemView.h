#pragma once

#include "View/Framework/GameUILayer.h"

// Makes items out of chips, as many as the player chooses. It sends through the materials screen.
class MakeItemView : public Screen<MakeItemView> {
public:
    MakeItemView();

    // Null for a chip that makes nothing, or while one is open.
    static MakeItemView* OpenMakeItemView(uint32_t chipId);

    void close() override {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void ShowViewContext();
    void SetCount(uint32_t count);
    // False when the count can go no further that way.
    bool AdjustMakeCount(int step);
    void OnEventConfirm();

    uint32_t ChipsToSpend() const { return m_count * m_chipsPerItem; }
    uint64_t TotalCost() const { return uint64_t{m_count} * m_costPerItem; }
    bool HasChips() const;
    bool HasSilver() const;

    uint32_t m_chipId = 0;
    uint32_t m_itemId = 0;
    uint32_t m_chipsPerItem = 1;
    uint32_t m_costPerItem = 0;
    uint32_t m_count = 1;  // of items to make
};
