#include "Model/Protocol/Store.h"
#include "Model/Requests/Sending.h"

void PackSend::SendDiamondPuchase(uint32_t packageId) {
    SendToGame(MSG_CG_STORE_BUY_DIAMOND_C2G{.packageId = packageId});
}

void PackSend::SendBuyCommodity(uint32_t goodsId, uint8_t count, uint32_t price, eMONEY_TYPE moneyType, int slot) {
    // TODO(wiring): only while the shop screen is open; mallType from MallView::getTypeMall
    SendToGame(MSG_CG_STORE_BUY_COMMODITY_C2G{
        .moneyType = static_cast<uint32_t>(moneyType), .goodsId = goodsId, .slot = static_cast<uint32_t>(slot)});
    // TODO(wiring): report the purchase to analytics
    (void)count, (void)price;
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
