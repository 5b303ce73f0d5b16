#include "Model/Handlers/Refresh.h"

#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/FightInfoView.h"

void RefreshTitleBar() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateData();
}

void RefreshTitleTips() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateTips();
}

void RefreshFightInfo() {
    if (FightInfoView* info = GuiMgr::singleton()->getFightInfoView()) info->UpdateView();
}

void RefreshPlayerInfo() {
    // TODO(wiring): PlayerInfoView::UpdateData
}

void RefreshEliteButton() {
    if (BattleManagerView* map = GuiMgr::singleton()->getBattleManagerView()) map->ShowJingyingButton();
}

void RefreshSelectedHero() {
    if (HeroListView* list = GuiMgr::singleton()->getHeroListView()) list->UpdateSelectedHero();
}
