/*
 * Sends the pray requests and, for a purchase, tells analytics what it costs. The purchase goes
 * out first and its price is looked up in the local table afterwards.
 */
#include "Data/ParserManager.h"
#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/Pray.h"
#include "Model/Requests/Sending.h"
#include "Platform/Analytics/DataAnalysis.h"

namespace {

void ReportPrice(uint8_t prayType, uint32_t drawCount) {
    constexpr const char* kPrayCode = "701";
    const _tagRES_PRAY_TYPE* row = ParserManager::singleton()->Get_RES_PRAY_TYPE_Data(prayType);
    // Without a row there is no price to report; the purchase itself has already been sent.
    if (!row) return;
    // One draw uses the single price; any other count is reported at the price of ten.
    const uint32_t price = drawCount == 1 ? row->price : row->priceOfTen;
    switch (ePRAY_TYPE{prayType}) {
    case ePRAY_TYPE::Coin: DataAnalysis::singleton()->sendLostCoin(kPrayCode, price); break;
    case ePRAY_TYPE::Diamond:
    case ePRAY_TYPE::Hero: DataAnalysis::singleton()->sendLostDiamond(kPrayCode, price); break;
    }
}

}  // namespace

bool PackSend::SendPrayPurchase(uint8_t prayType, uint32_t drawCount, uint8_t guideDraw) {
    // A request that did not leave must not be counted as spending, so the report waits for this
    // result. True means sent, not granted.
    if (!SendToGame(MSG_CG_PRAY_BUY_C2G{.drawCount = drawCount, .prayType = prayType, .guideDraw = guideDraw}))
        return false;
    ReportPrice(prayType, drawCount);
    return true;
}

void PackSend::SendHeroPrayHerosRequest() {
    SendToGame(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G{});
}

void PackSend::SendSyncPrayCDTime() {
    SendToGame(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G{});
}
