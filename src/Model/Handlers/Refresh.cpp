#include "Model/Handlers/Refresh.h"

#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/HeroSkillListView.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/BackpackView.h"
#include "View/Item/MaterialView.h"
#include "View/Item/SellItemView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/FightInfoView.h"

void RefreshTitleBar() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateData();
}

void RefreshTitleTips() {
    if (TitleUILayer* title = GuiMgr::singleton()->getTitleUILayer()) title->UpdateTips();
}

void RefreshItemScreens(uint32_t itemId) {
    const GuiMgr* gui = GuiMgr::singleton();
    if (BackpackView* backpack = gui->getBackpackView()) backpack->OnItemSynced(itemId);
    if (SellItemView* sale = gui->getSellItemView(); sale && sale->getItemID() == itemId) sale->InitView(itemId);
    if (MaterialView* chips = gui->getMaterialView(); chips && ItemId::IsChip(itemId)) chips->ReloadMaterialView();
}

void RefreshFightInfo() {
    if (FightInfoView* info = GuiMgr::singleton()->getFightInfoView()) info->UpdateView();
}

void RefreshPlayerInfo() {
    if (PlayerInfoView* info = GuiMgr::singleton()->getPlayerInfoView()) info->UpdateData();
}

void RefreshEliteButton() {
    if (BattleManagerView* map = GuiMgr::singleton()->getBattleManagerView()) map->ShowJingyingButton();
}

bool RefreshSkillList() {
    const HeroDetailedView* detail = HeroDetailedView::Current();
    HeroSkillListView* skills = detail ? detail->getHeroSkillListView() : nullptr;
    if (skills) skills->RefreshSkill();
    return skills != nullptr;
}

void RefreshSelectedHero() {
    if (HeroListView* list = GuiMgr::singleton()->getHeroListView()) list->UpdateSelectedHero();
}
