/*
 * Declares a pop-up that lists prizes, and the row it is built from; the pop-up is unique and has
 * no setter, as it fetches its own data in init().
 */
#pragma once

#include "View/Framework/GameUILayer.h"

class ActivityBoxPrizeCellView : public Screen<ActivityBoxPrizeCellView> {
public:
    ActivityBoxPrizeCellView() : Screen({.name = "ActivityBoxPrizeCellView"}) {}

    void InitView(uint32_t itemId, uint32_t count);
};

// What the activity box that was opened last held.
class ActivityBoxPrizeListView : public Screen<ActivityBoxPrizeListView> {
public:
    ActivityBoxPrizeListView()
        : Screen({.name = "ActivityBoxPrizeListView",
                  .type = eUITYPE::ActivityBoxPrizeList,
                  .unique = true,
                  .z = kZPopup}) {}

private:
    bool init() override;
    void OnTap(int tag) override;
};
