#pragma once

#include "View/Framework/GameUILayer.h"

// The first-recharge offer: a picture and a way to the recharge screen. It lies over everything, off the back stack,
// so the back action reaches the screen under it.
class ActivityMgrView : public Screen<ActivityMgrView> {
public:
    ActivityMgrView()
        : Screen({.name = "ActivityMgrView",
                  .type = eUITYPE::ActivityMgr,
                  .unique = true,
                  .z = kZWait,
                  .plainClose = true}) {}

    static ActivityMgrView* OpenAcitvityMgrView();

    void close() override {}

private:
    void OnTap(int tag) override;
};
