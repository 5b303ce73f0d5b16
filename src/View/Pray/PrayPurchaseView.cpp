/*
 * Sells the coin or the diamond draw, singly or by ten. Pictures, currency and the price of ten
 * are set once in init, while tips, free info and the single price are refreshed on entering and
 * by the pray screen. Opening reports to that screen, which then aims the guide at the buy button.
 */
#include "View/Pray/PrayPurchaseView.h"

#include "View/Framework/GuiMgr.h"
#include "View/Pray/PrayPurchase.h"
#include "View/Pray/PrayView.h"

namespace {
// A plural names the first of a run of tags.
enum Tag {
    kReturn = 1,
    kReturnArea = 2,
    kBackgrounds = 3,
    kBuyOne = 13,
    kBuyTen = 16,
    kTitles = 101,
    kFreeCount = 111,
    kCountdown = 112,
    kCountdownCaption = 113,
    kPrice = 121,
    kCurrencies = 122,
    kPriceBackgrounds = 124,
    kTips = 145,
    kTenPrice = 151,
    kTenCurrencies = 152,
    kTenPriceBackgrounds = 154,
    kTenMarks = 161,
    kReturnArrow = 1000525,
    kFreeMark = 2665634,
};

constexpr int kKinds = 2;
constexpr int kTipCount = 4;
}  // namespace

bool PrayPurchaseView::init() {
    for (const Tag first : {kTitles, kBackgrounds, kPriceBackgrounds, kTenPriceBackgrounds}) ShowForKind(first, kKinds);
    ShowCurrency(kCurrencies);
    updatePriceTen();
    ShowReturnArrow(kReturnArrow);
    return true;
}

void PrayPurchaseView::OnOpen() {
    GameUILayer::OnOpen();
    // The pray screen makes this panel for coin and diamond only, so what is not coin is diamond.
    const bool coin = Pray().getPrayType() == ePRAY_TYPE::Coin;
    if (PrayView* screen = GuiMgr::Find<PrayView>())
        screen->OnPrayViewEnter(coin ? ePrayViewType::CoinPurchase : ePrayViewType::DiamondPurchase);
}

void PrayPurchaseView::updateTips() {
    ShowOneOf(kTips, kTipCount, static_cast<int>(Pray().GetTipsType()));
}

void PrayPurchaseView::updateFreeInfo() {
    // When the wait is over, the first call replaces the countdown line and the second turns the
    // price to free.
    SetFreeInfo({kFreeCount, kCountdown, kCountdownCaption}, [this] {
        updateFreeInfo();
        updatePrice();
    });
}

void PrayPurchaseView::updatePrice() {
    ShowPrice(kPrice);
    SetWidgetVisible(kFreeMark, Pray().isFreeNow());
}

void PrayPurchaseView::updatePriceTen() {
    float ratio = 0;
    ShowCurrency(kTenCurrencies);
    SetNumber(kTenPrice, Pray().getPriceOfTen(&ratio));
    // A ratio other than 0 picks the second mark.
    ShowOneOf(kTenMarks, 2, ratio != 0 ? 1 : 0);
}

Vec2 PrayPurchaseView::GetBuyOneBtnGuidePt() const {
    return CenterOf(kBuyOne);
}

void PrayPurchaseView::OnTap(int tag) {
    switch (tag) {
    case kReturn:
    case kReturnArea: TurnOver(); break;
    case kBuyOne: BuyDraws(Pray(), 1, true); break;
    // Ten draws are never free, so a free draw that is ready stays unused.
    case kBuyTen: BuyDraws(Pray(), kTenDraws, false); break;
    }
}
