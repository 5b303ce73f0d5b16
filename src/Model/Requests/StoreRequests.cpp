/*
 * Sends the store's purchases, refreshes and related requests. SendBuyCommodity also reports the
 * item and the spending to analytics before it sends; the other methods only build a message and
 * pass it on. SendRequestAutoSell and SendRequestDianShi use SendAsRole, the rest SendToGame.
 */
#include "Data/Tables/ItemRecords.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Store.h"
#include "Model/Requests/Sending.h"
#include "Platform/Analytics/DataAnalysis.h"

namespace {

// Picks the analytics call by currency and the code by shop. A money type outside the five cases
// is not reported at all.
void ReportSpending(uint32_t mallType, uint32_t moneyType, uint32_t price) {
    // "702" for the first shop and upwards; the faction's two shops share the last code.
    constexpr uint32_t kCodeBeforeFirstShop = 701;
    constexpr uint32_t kLastCode = 707;
    // Shop type 1 gives 701 + 1 = 702 and type 6 gives 707; type 7 would give 708, so the minimum
    // brings it back to 707.
    const std::string code = std::to_string(std::min(kCodeBeforeFirstShop + mallType, kLastCode));
    DataAnalysis& analytics = *DataAnalysis::singleton();
    switch (moneyType) {
    case ItemId::kSilver: analytics.sendLostCoin(code, price); break;
    case ItemId::kDiamond: analytics.sendLostDiamond(code, price); break;
    case ItemId::kArenaCurrency: analytics.sendLostArena(code, price); break;
    case ItemId::kClimbCurrency: analytics.sendLostRedFlower(code, price); break;
    case ItemId::kFactionContribution: analytics.sendLostJiFenCard(code, price); break;
    }
}

}  // namespace

void PackSend::SendDiamondPuchase(uint32_t packageId) {
    SendToGame(MSG_CG_STORE_BUY_DIAMOND_C2G{.packageId = packageId});
}

void PackSend::SendBuyCommodity(eTYPE_MALL_VIEW mallType, const _tagRES_SHOP_GOODS& goods, int slot) {
    const auto shop = static_cast<uint32_t>(mallType);
    // Both reports are made before the request goes out, so they count purchases that were asked
    // for, whatever the server answers.
    ReportItemChange(ItemChange::Bought, goods.itemId, static_cast<uint8_t>(goods.count));
    ReportSpending(shop, goods.moneyType, goods.price);
    // The price and the count are not sent: the message names only the shop, the currency, the
    // goods and the slot.
    SendToGame(MSG_CG_STORE_BUY_COMMODITY_C2G{
        .mallType = shop, .moneyType = goods.moneyType, .goodsId = goods.id, .slot = static_cast<uint32_t>(slot)});
}

void PackSend::SendMallRefresh(eTYPE_MALL_VIEW mallType, uint32_t price) {
    SendToGame(MSG_CG_STORE_REFRESH_C2G{.mallType = static_cast<uint32_t>(mallType), .price = price});
}

void PackSend::SendMallCanRefresh(eTYPE_MALL_VIEW mallType) {
    SendToGame(MSG_CG_STORE_CAN_REFRESH_C2G{.mallType = static_cast<uint32_t>(mallType)});
}

void PackSend::SendFactionChouJiang(uint8_t slot) {
    SendToGame(MSG_CG_STORE_FACTIONCHOUJIANG_C2G{.slot = slot});
}

void PackSend::SendMallCDTime(eTYPE_MALL_VIEW mallType) {
    SendToGame(MSG_CG_STORE_CDTIME_C2G{.mallType = static_cast<uint32_t>(mallType)});
}

void PackSend::SendRequestAutoSell() {
    SendAsRole(MSG_CG_STORE_AUTO_SELL_C2G{});
}

void PackSend::SendBuySkill(uint32_t price) {
    SendToGame(MSG_CG_STORE_BUY_SKILL_C2G{.price = price});
}

void PackSend::SendBuyArenaPKTimes(uint32_t price) {
    SendToGame(MSG_CG_STORE_BUY_ARENAPKTIMES_C2G{.price = price});
}

void PackSend::SendRequestDianShi() {
    SendAsRole(MSG_CG_STORE_DIANSHI_C2G{});
}

void PackSend::SendPowerPurchase(uint32_t amount, uint16_t purchaseNumber) {
    SendToGame(MSG_CG_INCPURCHASE_BUY_POWER_C2G{.amount = amount, .purchaseNumber = purchaseNumber});
}
