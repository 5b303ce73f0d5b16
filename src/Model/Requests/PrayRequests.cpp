#include "Data/ParserManager.h"
#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/Pray.h"
#include "Model/Requests/Sending.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Guide/NewbieGuide.h"

namespace {

// Which of the guide's two fixed draws this is, or 0. The guide has moved on by the time the request is sent.
uint8_t GuideDraw() {
    const _GUIDE_PROGRESS step = NewbieGuide::singleton()->GetExecuteProgress();
    if (step == GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT) return 1;
    return step == GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT ? 2 : 0;
}

void ReportPrice(uint8_t prayType, uint32_t drawCount) {
    constexpr const char* kPrayCode = "701";
    const _tagRES_PRAY_TYPE* row = ParserManager::singleton()->Get_RES_PRAY_TYPE_Data(prayType);
    if (!row) return;
    const uint32_t price = drawCount == 1 ? row->price : row->priceOfTen;
    switch (ePRAY_TYPE{prayType}) {
    case ePRAY_TYPE::Coin: DataAnalysis::singleton()->sendLostCoin(kPrayCode, price); break;
    case ePRAY_TYPE::Diamond:
    case ePRAY_TYPE::Hero: DataAnalysis::singleton()->sendLostDiamond(kPrayCode, price); break;
    }
}

}  // namespace

void PackSend::SendPrayPurchase(uint8_t prayType, uint32_t drawCount) {
    SendToGame(MSG_CG_PRAY_BUY_C2G{.drawCount = drawCount, .prayType = prayType, .guideDraw = GuideDraw()});
    ReportPrice(prayType, drawCount);
}

void PackSend::SendHeroPrayHerosRequest() {
    SendToGame(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G{});
}

void PackSend::SendSyncPrayCDTime() {
    SendToGame(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G{});
}
