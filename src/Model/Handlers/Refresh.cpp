#include "Model/Handlers/Refresh.h"

#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/TitleUILayer.h"

void RefreshTitleBar() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateData();
}

void RefreshTitleTips() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateTips();
}

void RefreshFightInfo() {
    // TODO(wiring): FightInfoView::UpdateView
}

void RefreshPlayerInfo() {
    // TODO(wiring): PlayerInfoView::UpdateData
}

void RefreshEliteButton() {
    // TODO(wiring): BattleManagerView::ShowJingyingButton
}

void RefreshSelectedHero() {
    if (HeroListView* list = GuiMgr::singleton()->getHeroListView()) list->UpdateSelectedHero();
}
