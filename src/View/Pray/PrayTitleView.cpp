/*
 * Presents one draw as a card and flips to its purchase panel when the check button is tapped. One
 * class serves all three kinds, choosing its pictures by kind in init. Opening a coin or diamond
 * card tells the pray screen, so that the guide can aim at it. The red point and the price follow
 * the free draw, both on refresh and when the countdown ends.
 */
#include "View/Pray/PrayTitleView.h"

#include "Actions/Actions.h"
#include "Model/Pray/PrayMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Pray/PrayView.h"
#include "View/Widgets/FloatMsgView.h"

namespace {
// A plural names the first of a run of tags.
enum Tag {
    kBackgrounds = 1,
    kRays = 11,
    kFreeArea = 13,
    kCheck = 15,
    kTitles = 101,
    kTips = 121,
    kFreeCount = 131,
    kCountdown = 132,
    kCountdownCaption = 133,
    kPrice = 141,
    kCurrencies = 142,
    kPriceBackgrounds = 144,
    kTitleImages = 1110,
    kRedPoint = 2661144,
};
enum Text : uint32_t { kNotOpen = 10134, kHeroesLoading = 10261 };

constexpr int kKinds = 3;
constexpr int kTipCount = 5;
constexpr float kRayTurnSeconds = 24;
}  // namespace

bool PrayTitleView::init() {
    for (const Tag first : {kTitles, kTitleImages, kBackgrounds, kPriceBackgrounds}) ShowForKind(first, kKinds);
    ShowCurrency(kCurrencies);
    // One turn in 24 seconds, 15 degrees a second, for as long as the card lives.
    Get(kRays).runAction(act::forever(act::rotateBy(kRayTurnSeconds, 360)));
    return true;
}

void PrayTitleView::OnOpen() {
    GameUILayer::OnOpen();
    PrayView* screen = GuiMgr::Find<PrayView>();
    if (!screen) return;
    if (Pray().getPrayType() == ePRAY_TYPE::Coin) screen->OnPrayViewEnter(ePrayViewType::CoinCard);
    // The hero card reports nothing, as no guide step points at it.
    if (Pray().getPrayType() == ePRAY_TYPE::Diamond) screen->OnPrayViewEnter(ePrayViewType::DiamondCard);
}

void PrayTitleView::updateTips() {
    ShowOneOf(kTips, kTipCount, static_cast<int>(Pray().GetTipsType()));
}

void PrayTitleView::updateFreeInfo() {
    EnableWidgt(kFreeArea, Pray().canBeFree());
    // A draw without a daily limit gets its red point only by a countdown that ends while the card shows.
    SetWidgetVisible(kRedPoint, Pray().isFreeNow() && Pray().getFreeRemain() > 0);
    SetFreeInfo({kFreeCount, kCountdown, kCountdownCaption}, [this] {
        // Must run before the red point is set below: it sets the point too, but by the stricter
        // test that draws remain today, and would hide it for a draw without a limit.
        updateFreeInfo();
        updatePrice();
        SetWidgetVisible(kRedPoint, Pray().isFreeNow());
    });
}

void PrayTitleView::updatePrice() {
    ShowPrice(kPrice);
}

Vec2 PrayTitleView::GetCheckBtnGuidePt() const {
    return CenterOf(kCheck);
}

void PrayTitleView::OnTap(int tag) {
    if (tag != kCheck) return;
    // Only the hero draw can be held back, and a running download is told before a closed draw.
    // Both leave the card in place.
    if (Pray().getPrayType() == ePRAY_TYPE::Hero) {
        if (PrayMgr::singleton()->IsDownloadingHero()) return ShowTip(kHeroesLoading);
        if (PrayMgr::singleton()->IsHeroPrayDisabled()) return ShowTip(kNotOpen);
    }
    TurnOver();
}
