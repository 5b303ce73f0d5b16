/*
 * Fills the hero draw's purchase panel and routes its taps to a flip back or a purchase. The
 * heroes are read again whenever the panel opens, while the price comes through the base class's
 * refresh on entering. A purchase must pass the pending check and then the VIP check before
 * BuyDraws sees it.
 */
#include "View/Pray/PrayHeroPurchaseView.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "Model/Pray/PrayMgr.h"
#include "View/Pray/PrayPurchase.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kReturn = 1,
    kFeatured = 2,
    kFirstOther = 3,
    kLastOther = 5,
    kReturnArea = 6,
    kBuyOne = 11,
    kPrice = 101,
    kReturnArrow = 1000526,
};

constexpr uint32_t kDefaultFeatured = 202000;
}  // namespace

bool PrayHeroPurchaseView::init() {
    ShowReturnArrow(kReturnArrow);
    return true;
}

void PrayHeroPurchaseView::OnOpen() {
    GameUILayer::OnOpen();
    updateHero();
}

void PrayHeroPurchaseView::updatePrice() {
    SetNumber(kPrice, Pray().getPrice());
}

void PrayHeroPurchaseView::updateHero() {
    std::vector<uint32_t> featured;
    std::vector<uint32_t> others;
    m_heroPray.getPrayHeros(featured, others);
    ShowReward(Get(kFeatured), featured.empty() ? kDefaultFeatured : featured.front()).EnableTip();
    // Makes exactly three entries, 5 - 3 + 1, one for each tag: two heroes become hero, hero, 0,
    // and the 0 gets no tip.
    others.resize(kLastOther - kFirstOther + 1);
    for (int tag = kFirstOther; const uint32_t hero : others) ShowReward(Get(tag++), hero).EnableTip(hero != 0);
}

void PrayHeroPurchaseView::OnTap(int tag) {
    if (tag == kReturn || tag == kReturnArea) TurnOver();
    if (tag == kBuyOne) OnBuyOne();
}

void PrayHeroPurchaseView::OnBuyOne() {
    // Comes first so that a tap during a pending purchase brings up no VIP message.
    if (!PrayMgr::singleton()->IsLastPurchaseFinish()) return;
    if (Player::singleton()->GetRoleVipType() < kHeroPrayVipLevel) {
        FloatMsgView::AddTips(FormatMSG(Msg::kNeedsVip, kHeroPrayVipLevel));
        return;
    }
    BuyDraws(Pray(), 1, false);
}
