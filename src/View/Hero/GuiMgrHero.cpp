#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/TitleUILayer.h"

bool GuiMgr::OpenHeroListView() {
    if (!Open(m_HeroListView)) return false;
    ReLoadTitleUI(false);
    if (TitleUILayer* title = getTitleUILayer()) {
        title->SetFocusVisible(TitleUILayer::kHeroList);
        title->UpdateTips();
    }
    return true;
}

void GuiMgr::PutAsideHeroList(UI_MEMORY_OPEN_TAG& memory) {
    HeroListView* list = getHeroListView();
    if (!list) return;
    memory.screen = list;
    memory.heroDetail = list->getHeroDetailedView();
    // Only paused, with whatever it has open.
    if (memory.heroDetail) memory.heroDetail->detach();
    list->setHeroDetailedView(nullptr);
    // TODO(wiring): keep and close the list's ItemGotMethodView
    OnBackClicked();
    setHeroListView(nullptr);
}

bool GuiMgr::ShowHeroListView(UI_MEMORY_OPEN_TAG& memory) {
    auto* list = dynamic_cast<HeroListView*>(memory.screen.get());
    if (!list || getHeroListView()) return false;
    setHeroListView(addChild(list));
    AddUI(list);
    ReLoadTitleUI(false);
    list->UpdateSelectedHero();

    if (auto* detail = dynamic_cast<HeroDetailedView*>(memory.heroDetail.get())) {
        list->setHeroDetailedView(addChild(detail, kZPopup));
        detail->OnBackFromBattle();
    } else if (memory.itemSource) {
        list->OpenSoulSources();
    }
    return true;
}

void GuiMgr::HideHeroListView() {
    if (HeroDetailedView* detail = HeroDetailedView::Current()) detail->OnEventCloseBtnClicked();
    m_HeroListView.Hide();
}
