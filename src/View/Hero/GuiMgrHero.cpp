#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ItemGotMethodView.h"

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
    memory.itemSource = list->getItemGotMethodView();
    // These two are only paused, with whatever they have open.
    if (memory.heroDetail) memory.heroDetail->detach();
    if (memory.itemSource) memory.itemSource->detach();
    OnBackClicked();
    setHeroListView(nullptr);
}

bool GuiMgr::ShowHeroListView(UI_MEMORY_OPEN_TAG& memory) {
    auto* list = dynamic_cast<HeroListView*>(memory.screen.get());
    if (!list || getHeroListView()) return false;
    setHeroListView(addChild(list));
    AddUI(list);
    ReLoadTitleUI(false);
    list->reload();

    addChild(memory.itemSource.get());
    addChild(memory.heroDetail.get());
    if (HeroDetailedView* detail = list->getHeroDetailedView()) detail->OnBackFromBattle();
    return true;
}

void GuiMgr::HideHeroListView() {
    if (HeroDetailedView* detail = HeroDetailedView::Current()) detail->OnEventCloseBtnClicked();
    m_HeroListView.Hide();
}
