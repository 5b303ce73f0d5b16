#include "View/BattleResult/FightLoseView.h"

#include "View/Battle/FightSceneView.h"
#include "View/BattleResult/FightStatisticsView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/BackpackView.h"

namespace {
enum Tag { kLeaveButton = 3, kStatisticsButton = 1001391, kSkillUpButton = 2677374, kLevelUpButton = 2677375 };

void LeaveBattle() {
    GuiMgr* gui = GuiMgr::singleton();
    if (FightSceneView* battle = gui->getFightSceneView()) battle->SendFightingOverSynch(false);
    gui->DealWithEixtScene(false, true);
}
}  // namespace

void FightLoseView::InitView() {
    Layouts::instance().playTimeline(getFileName(), "show");
    scheduleUpdate();
}

void FightLoseView::update(float) {
    if (FightSceneView* battle = GuiMgr::singleton()->getFightSceneView()) battle->SetShowGoButton(false);
}

void FightLoseView::OnTap(int tag) {
    switch (tag) {
    case kLeaveButton: LeaveBattle(); break;
    case kStatisticsButton: FightStatisticsView::OpenOn(*this); break;
    case kSkillUpButton:
        LeaveBattle();
        GuiMgr::singleton()->OpenHeroListView();
        break;
    case kLevelUpButton:
        LeaveBattle();
        GuiMgr::singleton()->OpenBackpackView();
        if (BackpackView* backpack = GuiMgr::singleton()->getBackpackView()) {
            backpack->reload(BACKPACK_ITEM_CATEGORY::Consumables);
        }
        break;
    }
}
