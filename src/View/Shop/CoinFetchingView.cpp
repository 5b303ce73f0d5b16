/*
 * Runs the pop-up that exchanges diamonds for silver. GetRemainAndTotal fetches the current offer
 * into m_offer, and everything else works from it: price, silver, the remaining count and what the
 * OK button does. While exchanges are left, OK requests one; with none left it leads to the VIP
 * view.
 */
#include "View/Shop/CoinFetchingView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Store.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/Float_TextView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kNoneLeft = 1,
    kExchange = 2,
    kPrice = 21,
    kSilver = 22,
    kHeading = 3,
    kCount = 5,
    kVipBonus = 6,
    kCoin = 75,
    kCancel = 7,
    kOk = 8,
    kOkText = 81,
    kCancelButton = 9,
};
enum Text : uint32_t {
    kVipBonusLine = 200,
    kSeeVip = 10105,
    kGainTimes = 10135,
    kGain = 10136,
};

constexpr Vec2 kGainPoint{598, 260};
}  // namespace

bool CoinFetchingView::init() {
    // The layout's caption has to be saved before GetRemainAndTotal, which may replace it with the
    // VIP text and needs it to switch back.
    m_okCaption = Get<TextWidget>(kOkText).getText();
    GetRemainAndTotal();
    // Needs the offer fetched just above. The bonus is divided by 100 for display, so 2000 reads
    // as 20.
    SetText(kVipBonus, FormatMSG(kVipBonusLine, uint32_t{Player::singleton()->GetRoleVipType()}, m_offer.bonus / 100));
    return true;
}

void CoinFetchingView::onEnter() {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>(); title && title->IsRightBarVisible()) title->FoldRightBar();
    GameUILayer::onEnter();
}

// Both panels are switched off and then exactly one on, so a refresh after the last exchange
// leaves no trace of the other state.
void CoinFetchingView::GetRemainAndTotal() {
    m_offer = GetCoinFetchingOffer(m_offer);
    EnableWidgt(kNoneLeft, false);
    EnableWidgt(kExchange, false);
    SetWidgetVisible(kHeading, true);
    SetPicture(kCoin, "item_5000001.png");
    if (m_offer.left > 0) {
        EnableWidgt(kExchange, true);
        SetNumber(kPrice, m_offer.price);
        SetNumber(kSilver, m_offer.silver);
        SetText(kOkText, m_okCaption);
    } else {
        EnableWidgt(kNoneLeft, true);
        SetText(kOkText, GetMSG(kSeeVip));
    }
    SetText(kCount, StringWithFormat("( %u / %u )", m_offer.left, m_offer.allowed));
}

void CoinFetchingView::Refresh() {
    GetRemainAndTotal();
}

// The message for a single gain takes only the silver; the other takes the factor first, then the
// silver.
void CoinFetchingView::ShowGain(uint8_t times, uint32_t silver) {
    std::string text = times == 1 ? FormatMSG(kGain, silver) : FormatMSG(kGainTimes, times, silver);
    ShowFloatInfo(this, kGainPoint, std::move(text), Float_TextView::kHeal);
}

void CoinFetchingView::OnTap(int tag) {
    switch (tag) {
    case kOk: OnEventBtnClickedOK(); break;
    case kCancel:
    case kCancelButton: OnEventBtnClickedCancel(); break;
    }
}

// With no exchange left this opens the VIP view. With too few diamonds it removes the pop-up and
// prompts for more. Otherwise it waits for the reply; the new numbers come through Refresh.
void CoinFetchingView::OnEventBtnClickedOK() {
    if (m_offer.left == 0) {
        OpenVipView();
        return;
    }
    SoundMgr::singleton()->playEffect("ui_equip_success.mp3");
    if (Player::singleton()->GetRoleToken() < m_offer.price) {
        // The view may be destroyed by this, so no member should be used after it.
        removeFromParent();
        PromptMoneyFetchingUIOpening(ItemId::kDiamond);
        return;
    }
    TimeLostView::OpenTimeLostView({MSG_CG_STORE_DIANSHI_G2C::kKey});
    PackSend::singleton()->SendRequestDianShi();
}

void CoinFetchingView::OnEventBtnClickedCancel() {
    GuiMgr::Close<CoinFetchingView>();
}
