/*
 * Opens the hero list, and lets it be set aside and brought back later with the screens it had
 * open. PutAside and BringBack are a pair: the memory that the one fills is what the other
 * attaches again.
 */
#include "View/Hero/GuiMgrHero.h"

#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ItemGotMethodView.h"

bool OpenHeroListView() {
    if (!GuiMgr::Open<HeroListView>()) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) {
        title->SetFocusVisible(TitleUILayer::kHeroList);
        title->UpdateTips();
    }
    return true;
}

void HeroListView::BeforeClose() {
    UnfocusTitleMenu();
}

void HeroListView::PutAside(UI_MEMORY_OPEN_TAG& memory) {
    HeroListView* list = this;
    memory.screen = list;
    memory.heroDetail = GuiMgr::Find<HeroDetailedView>();
    memory.itemSource = list->getItemGotMethodView();
    // These two are only paused, with whatever they have open.
    if (memory.heroDetail) memory.heroDetail->detach();
    if (memory.itemSource) memory.itemSource->detach();
    GuiMgr::singleton()->OnBackClicked();
    // BringBack gives up while Find still returns a hero list, so both screens are forgotten here
    // and remembered again there.
    GuiMgr::Forget<HeroListView>();
    GuiMgr::Forget<HeroDetailedView>();
}

bool HeroListView::BringBack(UI_MEMORY_OPEN_TAG& memory) {
    GuiMgr& gui = *GuiMgr::singleton();
    HeroListView* list = this;
    // With another list already open, nothing is attached and the memory stays untouched.
    if (GuiMgr::Find<HeroListView>()) return false;
    GuiMgr::Remember(gui.addChild(list));
    gui.AddUI(list);
    gui.ReLoadTitleUI(false);
    list->reload();

    gui.addChild(memory.itemSource.get());
    // The cast gives null when no detail screen was put aside, and this part is then skipped.
    if (auto* detail = dynamic_cast<HeroDetailedView*>(memory.heroDetail.get())) {
        GuiMgr::Remember(gui.addChild(detail));
        detail->OnBackFromBattle();
    }
    return true;
}
