#include "View/Pray/PrayPurchase.h"

#include "Model/Pray/PrayMgr.h"
#include "View/Widgets/Money.h"

bool BuyDraws(PrayInterface& pray, int draws, bool mayBeFree, std::function<void()> onAccept) {
    PrayMgr* manager = PrayMgr::singleton();
    if (!manager->IsLastPurchaseFinish()) return false;
    const bool free = mayBeFree && draws == 1 && pray.isFreeNow();
    const uint32_t price = draws == 1 ? pray.getPrice() : pray.getPriceOfTen();
    if (!free && !CanPayOrPrompt({price, pray.getMoneyType()}, std::move(onAccept))) return false;
    manager->SetPurchaseInfo(&pray, draws);
    pray.buy(draws);
    return true;
}
