#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

class HeroHeadView;
struct _tagRES_SHOP_GOODS;

// The offer of one goods slot: what it is, what it costs, and for equipment who could wear it.
class BuyGoodsView : public Screen<BuyGoodsView> {
public:
    BuyGoodsView() : Screen({.name = "BuyGoodsView", .openStyle = UIStyle::Popup}) {}

    static BuyGoodsView* AddBuyGoodsView(Node& parent, const _tagRES_SHOP_GOODS& row, int slot, int zOrder);

    int getIndex() const { return m_slot; }
    void setIndex(int slot) { m_slot = slot; }
    void Refresh();

    void close() override { OnEventCloseBuyGoodsView(); }

private:
    bool init() override;
    void InitView(const _tagRES_SHOP_GOODS& row);
    void ShowDescription(const struct _tagRES_ITEM_TYPE& item);
    void OnTap(int tag) override;
    void OnEventBuyGoodsConfirm();
    void OnEventCloseBuyGoodsView();

    const _tagRES_SHOP_GOODS* m_row = nullptr;
    int m_slot = 0;
    std::vector<uint32_t> m_heroes;
    RowList<HeroHeadView>* m_heroList = nullptr;
};
