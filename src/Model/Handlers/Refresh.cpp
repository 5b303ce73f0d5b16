/*
 * Lets packet handlers refresh screens without knowing which are open. Each function asks GuiMgr
 * for its screen and does nothing on a null answer. At most an item id is passed along, so callers
 * should change the model before they call.
 */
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
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->UpdateData();
}

void RefreshTitleTips() {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->UpdateTips();
}

void RefreshItemScreens(uint32_t itemId) {
    if (BackpackView* backpack = GuiMgr::Find<BackpackView>()) backpack->OnItemSynced(itemId);
    // The sell dialog is about a single item, so a change to another stack leaves it as it is.
    if (SellItemView* sale = GuiMgr::Find<SellItemView>(); sale && sale->getItemID() == itemId) sale->InitView(itemId);
    // Only chips concern this screen; for one of them the whole view is reloaded, not a single
    // entry.
    if (MaterialView* chips = GuiMgr::Find<MaterialView>(); chips && ItemId::IsChip(itemId))
        chips->ReloadMaterialView();
}

void RefreshFightInfo() {
    if (FightInfoView* info = GuiMgr::Find<FightInfoView>()) info->UpdateView();
}

void RefreshPlayerInfo() {
    if (PlayerInfoView* info = GuiMgr::Find<PlayerInfoView>()) info->UpdateData();
}

void RefreshEliteButton() {
    if (BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) map->ShowJingyingButton();
}

// The panel is reached through the detail screen, so the result is false both when that screen is
// closed and when it has no panel.
bool RefreshSkillList() {
    const HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>();
    HeroSkillListView* skills = detail ? detail->getHeroSkillListView() : nullptr;
    if (skills) skills->RefreshSkill();
    return skills != nullptr;
}

void RefreshSelectedHero() {
    if (HeroListView* list = GuiMgr::Find<HeroListView>()) list->UpdateSelectedHero();
}
