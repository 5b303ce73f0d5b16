#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

struct _tagRES_VIP_LEVEL_POWER;
class StoreGoodsView;
class VipGiftBagView;

// The VIP screen: the recharge store on one face; on the other the privileges of each level, page by page, and the
// way to the gift bags. The head shows the level and what the next one still needs.
class VipView : public Screen<VipView> {
public:
    static constexpr int kMaskTag = 1025;

    VipView()
        : Screen({.name = "VipView", .openStyle = UIStyle::Popup, .guideLimit = true, .unique = true, .z = kZPopup}) {}

    void InitVipView();
    void UpdateAllView();
    // Loads the store again, as after a mail that may have brought a first-recharge bonus.
    void Refresh();
    // Keeps touches off the screen while a payment starts. A second mask while one is up changes nothing.
    void addMask(float seconds, float tipSeconds);
    void removeMask(float /*dt*/ = 0);
    bool HasMask() const;

    // Opens the gift bags on this screen's parent.
    void OpenVipGiftBagView();
    // Null once that screen has closed.

    int GetShownPage() const { return m_pageLevel; }

private:
    bool init() override;
    void OnTap(int tag) override;
    void InitVipPageView();
    void AddPage(int level);
    void UpdateHeadInfo2();
    void UpdatePageInfo();
    void SwitchView();
    void InitStoreTableView();
    void ShowPreviousPage();
    void ShowNextPage();
    void OnGiftBagsTapped();

    int m_packages = 0;
    Ref<RowList<StoreGoodsView>> m_store;
    bool m_storeFace = true;  // what the next switch shows
    int m_pageLevel = 1;
    int m_currentLevel = 0;
    int m_highestLevel = 0;
    const _tagRES_VIP_LEVEL_POWER* m_nextRow = nullptr;
};
