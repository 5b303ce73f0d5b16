#include "View/Pray/PrayPurchase.h"

#include "Model/Pray/PrayMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/Money.h"

namespace {

// Which of the guide's two fixed draws this is, or 0. The guide has moved on by the time the request is sent.
uint8_t GuideDraw() {
    const _GUIDE_PROGRESS step = NewbieGuide::singleton()->GetExecuteProgress();
    if (step == GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT) return 1;
    return step == GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT ? 2 : 0;
}

}  // namespace

bool BuyDraws(PrayInterface& pray, int draws, bool mayBeFree, std::function<void()> onAccept) {
    PrayMgr* manager = PrayMgr::singleton();
    if (!manager->IsLastPurchaseFinish()) return false;
    const bool free = mayBeFree && draws == 1 && pray.isFreeNow();
    const uint32_t price = draws == 1 ? pray.getPrice() : pray.getPriceOfTen();
    if (!free && !CanPayOrPrompt({price, pray.getMoneyType()}, std::move(onAccept))) return false;
    // A wish that did not go out leaves nothing to wait for, so the player can wish again once the line is back.
    manager->SetPurchaseInfo(&pray, draws);
    if (pray.buy(draws, GuideDraw())) return true;
    manager->ClearPurchaseInfo();
    return false;
}
