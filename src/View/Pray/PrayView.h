#pragma once

#include "Model/Protocol/RoleRecords.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/UIChain.h"

class PrayPanel;
class PrayPurchaseView;
class PrayTitleView;

enum class ePrayViewType { CoinCard = 0, DiamondCard = 1, CoinPurchase = 3, DiamondPurchase = 4 };

// The three draws side by side.
class PrayView : public Screen<PrayView> {
public:
    PrayView()
        : Screen({.name = "PrayView",
                  .type = eUITYPE::Pray,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .closeSound = true}) {}

    // The title bar takes touches as before; the town's skeletons are let go after the close.
    static void BeforeClose();
    static void AfterClose();

    // These two do nothing for the hero draw.
    void UpdateCoinDiamondTips(ePRAY_TYPE type);
    void UpdateFreeInfo(ePRAY_TYPE type);
    // Aims the guide at the card or panel that has just been shown.
    void OnPrayViewEnter(ePrayViewType view);

    GuideDisplay GetGuideUI(GuideStep step) override;
    void onExit() override;

private:
    // The chain owns the two faces.
    struct Column {
        Ref<UIChainMgr> chain;
        PrayTitleView* card = nullptr;
        PrayPurchaseView* purchase = nullptr;  // the hero draw has none of this class
    };

    bool init() override;
    void AddPurchasePanels();
    Column& ColumnOf(ePRAY_TYPE type);
    // Null for the hero draw.
    PrayPanel* ShownFace(ePRAY_TYPE type);

    std::array<Column, 3> m_columns;
};
