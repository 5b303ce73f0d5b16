/*
 * Offers to sell the role's valuables in one go, listing the kinds owned and the total price.
 * ShowObject() fills the view before adding it to the parent, so an empty offer is never shown.
 * The sell button sends its request and closes the view without waiting for a reply.
 */
#include "View/Item/AutoSell.h"

#include "Model/Item/ItemLore.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/Layering.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kBackground = 1, kSellButton = 22, kTotal = 24, kClose = 30, kFirstIcon = 101, kFirstName = 111 };

// Of one piece of each of ItemId::kValuables.
constexpr uint32_t kWorth[] = {1000, 5000, 20000};
constexpr int kOverTheShop = -10;
}  // namespace

AutoSell* AutoSell::ShowObject(Node* parent) {
    AutoSell* view = parent ? CreateGameUILayer() : nullptr;
    if (!view || !view->InitView()) return nullptr;
    view->setTouchGroupPriorityValue(kOverTheShop);
    return parent->addChild(view, kZPopup);
}

bool AutoSell::InitView() {
    int shown = 0;
    int64_t total = 0;
    for (size_t i = 0; i < std::size(kWorth); ++i) {
        const uint32_t itemId = ItemId::kValuables[i];
        const uint32_t owned = OwnedCount(itemId);
        if (owned == 0) continue;
        // Widgets go by shown, not i, so that skipped kinds leave no gap: if only the third kind
        // is owned, it takes tags 101 and 111.
        ShowReward(Get(kFirstIcon + shown), itemId, owned);
        SetText(kFirstName + shown, RewardLine(itemId, owned));
        // The price is widened before multiplying: 300000 pieces at 20000 make 6000000000, more
        // than 32 bits hold.
        total += int64_t{kWorth[i]} * owned;
        ++shown;
    }
    SetNumber(kTotal, total);
    return shown > 0;
}

void AutoSell::OnTap(int tag) {
    if (tag == kSellButton) PackSend::singleton()->SendRequestAutoSell();
    if (tag == kSellButton || tag == kBackground || tag == kClose) CloseWithStyle();
}
