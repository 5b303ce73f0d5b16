/*
 * Shows the prizes held by ArenaManager as a scrolling list, each with its icon and a line of
 * text, beside a looping effect. init() gives the list its length, and the rows fetch ids and
 * counts from the manager by index as they are filled. Closing the pop-up empties the manager's
 * store.
 */
#include "View/Item/ActivityBoxPrizeListView.h"

#include "Model/Arena/ArenaManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/RowList.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kBackground = 752, kList = 754, kOkButton = 755, kEffect = 925 };
enum RowTag { kIcon = 758, kLabel = 759 };
}  // namespace

void ActivityBoxPrizeCellView::InitView(uint32_t itemId, uint32_t count) {
    ShowReward(Get(kIcon), itemId);
    SetText(kLabel, RewardLine(itemId, count));
}

bool ActivityBoxPrizeListView::init() {
    const ArenaManager* prizes = ArenaManager::singleton();
    auto* list = RowList<ActivityBoxPrizeCellView>::In(Get(kList), [prizes](ActivityBoxPrizeCellView& row, int i) {
        row.InitView(prizes->GetItemIDByIndex(i), prizes->GetItemNumByIndex(i));
    });
    list->SetCount(prizes->GetItemNum());
    AddScrollViewTopBottomBorder(*list);
    Widget& effects = Get(kEffect);
    LightObjectView::Decorate(SpecialEffect::GiftBagPrizeLoop, &effects, effects.getLocalBox().center());
    return true;
}

void ActivityBoxPrizeListView::OnTap(int tag) {
    if (tag != kBackground && tag != kOkButton) return;
    // Clearing belongs to closing, since the rows read the manager and the view keeps no copy of
    // the prizes.
    ArenaManager::singleton()->ClearPrizeItemAndNum();
    GuiMgr::Close<ActivityBoxPrizeListView>();
}
