#pragma once

// A journey whose player founds a guild of his own in the town's guild hall.

#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "tests/support/InWorld.h"

namespace testing_support {

class InGuild : public InWorld {
protected:
    /// From the town: founds "Emberwatch", for its price in diamonds, and waits on the guild's page.
    void foundEmberwatch() {
        enum CreateTag { kFound = 553, kFoundIt = 21 };
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        tapText("Guild Hall");
        wait("FactionListView");
        tap("FactionListView", kFound);
        wait("FactionCreateView");
        tapField("FactionCreateView");
        erase();
        type("Emberwatch");
        tap("FactionCreateView", kFoundIt);
        wait("FactionHomePageView");
        run(0.6F);
    }
};

}  // namespace testing_support
