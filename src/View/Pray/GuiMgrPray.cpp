#include "Model/Pray/PrayMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Pray/PrayResultView.h"
#include "View/Pray/PrayView.h"

bool GuiMgr::OpenPrayView() {
    PrayMgr::singleton()->DownloadHeroPrayHeros();
    if (!Open(m_PrayView)) return false;
    ReLoadTitleUI(false);
    return true;
}

void GuiMgr::ClosePrayView() {
    if (!getPrayView()) return;
    if (TitleUILayer* title = getTitleUILayer()) title->setTouchGroupPriorityValue(0);
    m_PrayView.CloseStyled();
    onClearMemory();
}

bool GuiMgr::OpenPrayResultView(const _tagPrayRewardItem* items, uint32_t count) {
    int draws = 0;
    PrayInterface* pray = PrayMgr::singleton()->GetPurchaseInfo(&draws);
    if (!ENGINE_CHECK(pray)) return false;
    pray->setResultItems({items, count});
    if (!getPrayResultView()) setPrayResultView(addChild(PrayResultView::create(*pray, draws), kZPopup));
    if (!getPrayResultView()) return false;
    getPrayResultView()->OnShowBoxPopSpecialEnter();
    return true;
}
