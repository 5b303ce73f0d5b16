/*
 * Handles what the server sends about the shops: purchases, restocked goods, prize draws and the
 * exchange for silver. A handler typically ends the wait for its reply, then passes the packet to
 * the screen concerned, found through GuiMgr and skipped when it is not open. Several shops share
 * one restocking reply, so that handler first works out which shop is meant. Refusals become tips,
 * and faction refusals also restore the contribution.
 */
#include "Model/Protocol/Store.h"
#include "Controller/SoundMgr.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Store/MallGoods.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/CoinFetchingView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Shop/MallView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Store {
namespace {

enum Text : uint32_t {
    kPaymentClosed = 10630,
    kArenaCurrencyShort = 10191,
    kClimbCurrencyShort = 10367,
    kContributionShort = 10921,
};

void OnCG_STORE_BUY_DIAMOND_G2C(const Received<MSG_CG_STORE_BUY_DIAMOND_G2C>& reply) {
    ShowTip(kPaymentClosed);
    TimeLostView::CloseTimeLostView(reply);
}

void OnCG_STORE_CHK_PURCHASE_ERO(const Received<MSG_CG_STORE_CHK_PURCHASE_ERO>&) {
    logInfo("Payorder Deliver Success...");
}

void OnCG_STORE_CHK_PURCHASE_ERO_RETURN(const Received<MSG_CG_STORE_CHK_PURCHASE_ERO_RETURN>&) {
    logInfo("Payorder Deliver Success...");
}

// The goods and the money have come as pushes.
void OnCG_STORE_BUY_COMMODITY_ERO(const Received<MSG_CG_STORE_BUY_COMMODITY_ERO>& reply) {
    MallView* mall = GuiMgr::Find<MallView>();
    const BuyCommodityResult result = reply->result;
    // The mall hears of refusals as well as success, and before any tip or sound.
    if (mall) mall->OnPurchaseAnswered(result == BuyCommodityResult::Bought);
    switch (result) {
    case BuyCommodityResult::Bought: SoundMgr::singleton()->playEffect("snd-00-003.wav"); break;
    case BuyCommodityResult::ArenaCurrencyShort: ShowTip(kArenaCurrencyShort); break;
    case BuyCommodityResult::ClimbCurrencyShort: ShowTip(kClimbCurrencyShort); break;
    // Both faction refusals are treated as a lack of contribution: the client's figure is restored
    // first, then the same tip is shown.
    case BuyCommodityResult::FactionContributionShort:
    case BuyCommodityResult::NotInAFaction:
        RestoreFactionContribution();
        ShowTip(kContributionShort);
        break;
    }
}

void OnCG_STORE_BUY_HERO_CARD_G2C(const Received<MSG_CG_STORE_BUY_HERO_CARD_G2C>&) {}

void OnCG_STORE_RECHARGE_GIFT_GET_G2C(const Received<MSG_CG_STORE_RECHARGE_GIFT_GET_G2C>&) {}

void OnCG_STORE_NEW_COMMODITY_G2C(const Received<MSG_CG_STORE_NEW_COMMODITY_G2C>& push) {
    TimeLostView::CloseTimeLostView(push);
    // The mall and the prize screen can each show these goods, so both get the push, and either
    // may be absent.
    if (MallView* mall = GuiMgr::Find<MallView>()) mall->UpdateGoodsState(*push);
    if (FactionPrizeView* prize = GuiMgr::Find<FactionPrizeView>()) prize->UpdateGoodsState(*push);
}

void OnCG_STORE_REFRESH_ERO(const Received<MSG_CG_STORE_REFRESH_ERO>& reply) {
    // The reply names its own shop. For a shop other than the prize draw, prize stays null, which
    // skips both the early end of the wait and the refresh at the bottom.
    const auto shop = eTYPE_MALL_VIEW{reply->goods.mallType};
    FactionPrizeView* prize = shop == eTYPE_MALL_VIEW::Faction_CHOUJIANG ? GuiMgr::Find<FactionPrizeView>() : nullptr;
    // A refused reset of the prize draw ends its wait too, rather than run it out as a lost reply.
    if (prize) TimeLostView::CloseTimeLostView(reply);
    // A refusal must not reach RefreshGoods, so the goods on show stay as they are. Only the
    // faction shop has a contribution to restore.
    if (reply->result == kMallRefreshRefused) {
        if (shop == eTYPE_MALL_VIEW::Faction_BANGPAI) RestoreFactionContribution();
        return;
    }
    if (MallView* mall = GuiMgr::Find<MallView>()) mall->RefreshGoods(*reply);
    if (prize) prize->RefreshGoods(*reply);
}

void OnCG_STORE_CAN_REFRESH_G2C(const Received<MSG_CG_STORE_CAN_REFRESH_G2C>& reply) {
    // The wait is closed before the mall opens, so the new screen does not come up under it.
    TimeLostView::CloseTimeLostView(reply);
    OpenMallView(*reply);
}

void OnCG_STORE_CAN_REFRESHCHOUJIANG_G2C(const Received<MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    OpenFactionPrizeView(*reply);
}

// Like the two handlers above, this opens a screen from the reply instead of looking for one
// already open.
void OnCG_STORE_FACTIONCHOUJIANG_G2C(const Received<MSG_CG_STORE_FACTIONCHOUJIANG_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    OpenFactionPrizeResultView(*reply);
}

void OnCG_STORE_BUY_EXECUTION_G2C(const Received<MSG_CG_STORE_BUY_EXECUTION_G2C>&) {
    RefreshTitleBar();
}

void OnCG_STORE_BUY_ARENAPKTIMES_G2C(const Received<MSG_CG_STORE_BUY_ARENAPKTIMES_G2C>&) {
    RefreshTitleBar();
}

// The silver and the day's count have come as pushes.
void OnCG_STORE_DIANSHI_G2C(const Received<MSG_CG_STORE_DIANSHI_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Showing the gain needs the exchange screen; the title bar and the analytics event below do
    // not, so they follow even if the player has closed it.
    if (CoinFetchingView* exchange = GuiMgr::Find<CoinFetchingView>()) {
        exchange->ShowGain(reply->times, reply->silver);
        exchange->Refresh();
    }
    RefreshTitleBar();
    DataAnalysis::singleton()->sendGetCoin("603", reply->silver);
}

// Initialising this constant registers the handlers, with no call from elsewhere. A handler added
// to this file must also be added to this list, or its packets will not reach it.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCG_STORE_BUY_DIAMOND_G2C, OnCG_STORE_CHK_PURCHASE_ERO, OnCG_STORE_CHK_PURCHASE_ERO_RETURN,
    OnCG_STORE_BUY_COMMODITY_ERO, OnCG_STORE_BUY_HERO_CARD_G2C, OnCG_STORE_RECHARGE_GIFT_GET_G2C,
    OnCG_STORE_NEW_COMMODITY_G2C, OnCG_STORE_REFRESH_ERO, OnCG_STORE_CAN_REFRESH_G2C,
    OnCG_STORE_CAN_REFRESHCHOUJIANG_G2C, OnCG_STORE_FACTIONCHOUJIANG_G2C, OnCG_STORE_BUY_EXECUTION_G2C,
    OnCG_STORE_BUY_ARENAPKTIMES_G2C, OnCG_STORE_DIANSHI_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Store
