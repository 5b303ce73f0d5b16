#pragma once

#include "Model/Store/MallGoods.h"
#include "View/Framework/GameUILayer.h"

// Diamonds for silver, a few times a day.
class CoinFetchingView : public Screen<CoinFetchingView> {
public:
    CoinFetchingView()
        : Screen({.name = "CoinFetchingView",
                  .type = eUITYPE::CoinFetching,
                  .openStyle = UIStyle::Popup,
                  .layout = "FetchingSilverCoinView.json",
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    // After an exchange. The VIP bonus line stays as it was.
    void Refresh();
    // Floats the silver of an exchange over the pop-up.
    void ShowGain(uint8_t times, uint32_t silver);

    void onEnter() override;
    void close() override { OnEventBtnClickedCancel(); }

private:
    bool init() override;
    void OnTap(int tag) override;
    void GetRemainAndTotal();
    void OnEventBtnClickedOK();
    void OnEventBtnClickedCancel();

    CoinFetchingOffer m_offer;
    std::string m_okCaption;  // while exchanges are left
};
