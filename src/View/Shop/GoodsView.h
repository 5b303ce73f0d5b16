#pragma once

#include "View/Framework/GameUILayer.h"

struct _tagRES_SHOP_GOODS;

// One goods slot of a shop. Tapping one that is on sale offers it.
class GoodsView : public Screen<GoodsView> {
public:
    GoodsView() : Screen({.name = "GoodsView"}) {}

    // The caller adds it to a page.
    static GoodsView* AddGoodsView(const _tagRES_SHOP_GOODS& row, bool buyable);

    const _tagRES_SHOP_GOODS& GetGoods() const { return *m_row; }
    void SetCellUnUseable();
    // Page 0 takes no touches: the slots of the second page are reached only while it shows.
    void SetUseTouch(int currentPage);
    // Colours the price when the player is short of its money. It never turns back.
    void SetLabelColor();

    void close() override {}
    void touchEvent(Widget* sender, TouchPhase phase) override;

private:
    void InitView(const _tagRES_SHOP_GOODS& row, bool buyable);
    void JudgeRedPoint(uint32_t itemId);
    void SetPanelsTouch(bool touchable);

    const _tagRES_SHOP_GOODS* m_row = nullptr;  // rows outlive the screens
    bool m_buyable = true;
};

// The pictures of the shops' currencies beside a price: small in a slot, large in the offer.
std::string MallMoneyPicture(uint32_t moneyType, bool large);

// Whether a hero could wear the equipment now, or make it for a slot: once for each such slot.
std::vector<uint32_t> HeroesWantingEquipment(uint32_t itemId);
