/*
 * Applies the server's prayer replies to PrayMgr and to the prayer screen if it is open. A
 * purchase reply is matched with the purchase that PrayMgr remembers, which supplies the pray
 * type, the money type and the items to report. The hero reply counts only while PrayMgr is
 * waiting for it, and the time push sets the free times of the coin and diamond prayers. Nothing
 * here calls the handlers directly: initializing kRegistered hands them to PacketHandler.
 */
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Pray/PrayMgr.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Framework/GuiMgr.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Pray/PrayView.h"
#include "View/Widgets/Money.h"

namespace HandlerFromGS_Pray {
namespace {

enum Text : uint32_t { kSummonReason = 11184 };

// The id is looked up among both items and heroes and reported under each table that knows it; an
// id in neither is not reported.
void Report(const _tagPrayRewardItem& reward) {
    const ParserManager* tables = ParserManager::singleton();
    DataAnalysis* analytics = DataAnalysis::singleton();
    const std::string id = std::to_string(reward.id);
    if (const auto* item = tables->Get_RES_ITEM_TYPE_Data(reward.id))
        analytics->sendGetItem(id, std::to_string(item->reportType), reward.count, GetMSG(kSummonReason));
    if (const auto* hero = tables->Get_RES_HERO_Data(reward.id))
        analytics->sendGetHero(id, hero->name.c_str(), reward.count, GetMSG(kSummonReason));
}

// The money and the rewards themselves have come as pushes.
void OnCG_PRAY_BUY_G2C(const Received<MSG_CG_PRAY_BUY_G2C>& reply) {
    // The count sizes the later read of the rewards, so it is checked before anything else uses
    // it.
    if (reply->count > MSG_CG_PRAY_BUY_G2C::kMaxRewards) return logWarning("\r\nBad CG_PRAY_BUY_G2C");
    PrayMgr* manager = PrayMgr::singleton();
    if (reply->count == 0) return manager->ClearPurchaseInfo();
    PrayInterface* pray = manager->GetPurchaseInfo();
    if (!pray) return;

    pray->setUnlockFreeTime(reply->secondsToFree);
    // The new time is stored first, because the screen is told only the pray type. This runs even
    // when the money was short.
    if (PrayView* screen = GuiMgr::Find<PrayView>()) {
        screen->UpdateCoinDiamondTips(pray->getPrayType());
        screen->UpdateFreeInfo(pray->getPrayType());
    }
    if (reply->result == PrayResult::NotEnoughMoney) {
        // pray is read again on the next line, so clearing the purchase must leave that object
        // alive.
        manager->ClearPurchaseInfo();
        return PromptMoneyFetchingUIOpening(pray->getMoneyType());
    }
    OpenPrayResultView(reply->rewards, reply->count);
    // Analytics takes the items held by the PrayInterface, not the records of the reply.
    std::ranges::for_each(pray->getResultItems(), Report);
}

void OnCG_PRAY_GET_HEROPRAY_HEROS_G2C(const Received<MSG_CG_PRAY_GET_HEROPRAY_HEROS_G2C>& reply) {
    PrayMgr* manager = PrayMgr::singleton();
    if (!manager->IsDownloadingHero()) return;
    manager->DownloadingHeroComplete();
    // The wait has ended by now, so both outcomes finish the download. Only the first of the
    // others is tested; later zeros are passed on as they came.
    if (reply->featured == 0 || reply->others[0] == 0) return manager->DisableHeroPray();
    manager->SetHeroPrayHeros({reply->featured}, {reply->others.begin(), reply->others.end()});
}

void OnCG_PRAY_SYNC_PRAY_CDTIME_G2C(const Received<MSG_CG_PRAY_SYNC_PRAY_CDTIME_G2C>& reply) {
    PrayMgr* manager = PrayMgr::singleton();
    manager->GetPrayInterface(ePRAY_TYPE::Coin)->setUnlockFreeTime(reply->secondsToFreeCoin);
    manager->GetPrayInterface(ePRAY_TYPE::Diamond)->setUnlockFreeTime(reply->secondsToFreeDiamond);
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_PRAY_BUY_G2C, OnCG_PRAY_GET_HEROPRAY_HEROS_G2C,
                                                            OnCG_PRAY_SYNC_PRAY_CDTIME_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Pray
