/*
 * Opens the pray view and the view of its results, and does the work around closing the first.
 */
#include "View/Pray/GuiMgrPray.h"

#include "Model/Pray/PrayMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Pray/PrayResultView.h"
#include "View/Pray/PrayView.h"

bool OpenPrayView() {
    // The heroes are requested before the view opens, and so even when it then fails to open.
    PrayMgr::singleton()->DownloadHeroPrayHeros();
    if (!GuiMgr::Open<PrayView>()) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

void PrayView::BeforeClose() {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->setTouchGroupPriorityValue(0);
}

void PrayView::AfterClose() {
    GuiMgr::singleton()->onClearMemory();
}

bool OpenPrayResultView(const _tagPrayRewardItem* items, uint32_t count) {
    int draws = 0;
    PrayInterface* pray = PrayMgr::singleton()->GetPurchaseInfo(&draws);
    if (!ENGINE_CHECK(pray)) return false;
    // The results are handed over before the view is found or opened, so either way it enters
    // after they are set. An open view is reused; draws goes only to a new one.
    pray->setResultItems({items, count});
    PrayResultView* result = GuiMgr::Find<PrayResultView>();
    if (!result) result = GuiMgr::Open<PrayResultView>(NoPrepare{}, *pray, draws);
    if (!result) return false;
    result->OnShowBoxPopSpecialEnter();
    return true;
}
