#pragma once

#include "Model/Hero/Hero.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class MakeItemViewTwo;

// The pop-up of an equipment slot. Its one button equips, takes off, or opens the making screen beside it.
class EquipmentView : public Screen<EquipmentView> {
public:
    EquipmentView();

    uint32_t getItemID() const { return m_itemId; }
    uint32_t getHeroID() const { return m_heroId; }
    eEQUIP_POS_INDEX getIndex() const { return m_slot; }
    eEQUIP_STATUS getStatus() const { return m_status; }

    // Redraws for a new state of the slot.
    void refresh(eEQUIP_STATUS status);
    // Something was made. If that was this item, the button now puts it on.
    void OnItemMade();

    void close() override {}

    GuideDisplay GetGuideUI(GuideStep step) override;
    void OnGuideStepFinished(GuideStep step) override;

    void InitView(uint32_t itemId, uint32_t heroId, eEQUIP_POS_INDEX slot, eEQUIP_STATUS status);

private:
    void ShowAttributes(const struct _tagRES_ITEM_TYPE& item, uint8_t level);
    void ShowState();
    void TakeSlotState();
    void ShowEffect(bool shown);

    void OnTap(int tag) override;
    void OnEventClick();
    void OpenMakeView();
    void OnMakeViewClosed();
    void SetNewbieGuidePoints() override;

    uint32_t m_itemId = 0;
    uint32_t m_heroId = 0;
    eEQUIP_POS_INDEX m_slot = 0;
    eEQUIP_STATUS m_status = eEQUIP_STATUS::Unobtainable;
};
