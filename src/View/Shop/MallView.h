#pragma once

#include "Model/Protocol/Store.h"
#include "View/Framework/GameUILayer.h"

#include <deque>

class GoodsView;
class PageIndicator;
struct _tagRES_SHOP_GOODS;
struct MallKind;

// One of the six shops: its goods on a page or two, its money and its refreshes.
class MallView : public Screen<MallView> {
public:
    MallView() : Screen({.name = "MallView", .type = eUITYPE::Mall, .stack = Stack::Back, .closeSound = true}) {}

    // The bar's counters come back.
    static void BeforeClose();

    eTYPE_MALL_VIEW getTypeMall() const { return m_type; }
    void setTypeMall(eTYPE_MALL_VIEW type) { m_type = type; }
    // Null for a goods id that the open shop's table lacks.
    const _tagRES_SHOP_GOODS* GetGoodsData(uint32_t goodsId) const;
    uint32_t GetGoodsNum() const;
    // The page that shows.
    int GetCurrentPage() const;

    void InitView(const MSG_CG_STORE_CAN_REFRESH_G2C& reply);
    void RefreshGoods(const MSG_CG_STORE_REFRESH_ERO& reply);
    // Keeps what the shop offers for the next time the pages are built.
    void UpdateGoodsState(const MSG_CG_STORE_NEW_COMMODITY_G2C& push);
    void RefreshLabel();

    // Replies come in the order of the purchases. A purchase marks its slot sold if the slot still offers those goods.
    void SetPurchasePending(int slot, uint32_t goodsId) { m_pendingPurchases.push_back({slot, goodsId}); }
    void OnPurchaseAnswered(bool bought);

    void close() override {}
    void update(float dt) override;

private:
    struct Purchase {
        int slot;
        uint32_t goodsId;
    };

    bool init() override;
    void OnTap(int tag) override;
    void TakeGoods(const MallGoodsPacket& goods);
    void OpenMall();
    void CreateMallPage();
    void PageViewEvent();
    GoodsView* FindGoodsView(int slot) const;
    void ShowNextRefreshTime();
    void ShowSecretTimeLeft();
    void OnEventFreshItem();
    void RefreshMall(uint32_t price);
    const MallKind& Kind() const;

    eTYPE_MALL_VIEW m_type = eTYPE_MALL_VIEW::TUDIGONG;
    MallGoodsPacket m_goods;
    std::deque<Purchase> m_pendingPurchases;
    PageIndicator* m_indicator = nullptr;  // a child, with two pages
    float m_second = 0;
};
