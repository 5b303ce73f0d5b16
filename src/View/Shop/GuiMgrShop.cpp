/*
 * Opens the shops and the coin exchange, and draws for the two secret shops. A shop opens in two
 * steps: the first overload of OpenMallView raises a flag, starts a wait and sends the request,
 * and the second builds the MallView from the reply. The draw starts a countdown on the player,
 * which the open shop later reads to show its time left and to close itself.
 */
#include "View/Shop/GuiMgrShop.h"

#include "Controller/GameController.h"
#include "Core/Clock.h"
#include "Core/Random.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/StoreRules.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Shop/CoinFetchingView.h"
#include "View/Shop/MallView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

namespace {
constexpr uint32_t kSecretMallChance = 200;  // in ten-thousandths
constexpr uint32_t kSecretMallRolls = 10000;
constexpr uint32_t kLongGongLevel = 40;
constexpr uint32_t kGuanYinLevel = 25;
constexpr uint32_t kGuanYinHighestVip = 9;

bool HasOwnMoney(eTYPE_MALL_VIEW type) {
    return type == eTYPE_MALL_VIEW::Arena_XIANSHI || type == eTYPE_MALL_VIEW::Tiangong_LINGSHI ||
           type == eTYPE_MALL_VIEW::Faction_BANGPAI;
}

// The secret shop's hour starts, and its building shows.
void OpenSecret(eTYPE_MALL_VIEW type) {
    // A type without a countdown is not a secret shop, so there is nothing to start.
    const auto countdown = SecretMallCountdown(type);
    if (!countdown) return;
    PackSend::singleton()->SendMallCDTime(type);
    Player::singleton()->SetWORDVAL(*countdown, kSecretMallSeconds);
    const bool guanYin = type == eTYPE_MALL_VIEW::GUANYINSHIZHE;
    if (HomePageView* home = GuiMgr::Find<HomePageView>())
        home->ShowBuilding(guanYin ? kBuildingShop2 : kBuildingShop3);
    NewbieGuide::singleton()->SetStepActive(guanYin ? GSN_GUANYIN_OPEN_UI : GSN_LONGGONG_OPEN_UI, true);
}
}  // namespace

bool OpenMallView(eTYPE_MALL_VIEW shop) {
    Player::singleton()->SetMallOpening(true);
    // The wait's callback lowers the opening flag raised above; without it the flag would stay up.
    TimeLostView::OpenTimeLostView({MSG_CG_STORE_CAN_REFRESH_G2C::kKey}, nullptr,
                                   [] { Player::singleton()->SetMallOpening(false); });
    PackSend::singleton()->SendMallCanRefresh(shop);
    return true;
}

bool OpenMallView(const MSG_CG_STORE_CAN_REFRESH_G2C& reply) {
    // An unknown type is refused before a screen exists, because MallView picks its pictures by
    // the type's value.
    if (!FindMallKind(eTYPE_MALL_VIEW{reply.goods.mallType})) return false;
    MallView* mall = GuiMgr::Open<MallView>([&reply](MallView& screen) { screen.InitView(reply); });
    if (!mall) return false;
    GuiMgr& gui = *GuiMgr::singleton();
    gui.ReLoadTitleUI(false);
    // InitView has stored the reply's type in the screen by now. The three shops with their own
    // money hide the title panel, and BeforeClose shows it again whichever shop was open.
    if (HasOwnMoney(mall->getTypeMall())) gui.SetTitlePanelShown(false);
    return true;
}

void MallView::BeforeClose() {
    GuiMgr::singleton()->SetTitlePanelShown(true);
}

void OpenSecretMall() {
    Random roll(WallClock::seed());
    // One number, from 0 to 9999, serves both shops, so a call starts at most one countdown.
    const uint32_t drawn = roll.next() % kSecretMallRolls;
    const Player& player = *Player::singleton();
    const uint32_t vip = player.GetRoleVipType();
    if (player.GetRoleLevel() >= kLongGongLevel) {
        const bool lucky = drawn <= kSecretMallChance;
        if (vip < GetConstValue(kConstShop3Vip) && lucky) {
            OpenSecret(eTYPE_MALL_VIEW::LONGGONGBAODIAN);
        } else if (vip <= kGuanYinHighestVip && lucky) {
            OpenSecret(eTYPE_MALL_VIEW::GUANYINSHIZHE);
        }
    } else if (player.GetRoleLevel() >= kGuanYinLevel) {
        if (vip <= GetConstValue(kConstShop2Vip) && drawn < kSecretMallChance)
            OpenSecret(eTYPE_MALL_VIEW::GUANYINSHIZHE);
        if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->ShowBuilding(kBuildingShop2);
        NewbieGuide::singleton()->SetStepActive(GSN_GUANYIN_OPEN_UI, true);
    }
}

bool OpenCoinFetchingView() {
    CoinFetchingView* exchange = GuiMgr::Open<CoinFetchingView>();
    if (!exchange) return false;
    exchange->CenterToParent();
    return true;
}

void BuyTokenQuickly() {
    PromptMoneyFetchingUIOpening(ItemId::kDiamond);
}
