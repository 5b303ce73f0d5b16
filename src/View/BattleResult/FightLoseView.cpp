/*
 * Shows the defeat panel and answers its four buttons. Three of them leave the battle through
 * LeaveBattle, two of those going on to the hero list or the backpack. The statistics open on top
 * and leave the battle as it is.
 */
#include "View/BattleResult/FightLoseView.h"

#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/BattleResult/FightStatisticsView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Item/BackpackView.h"
#include "View/Item/GuiMgrItem.h"

namespace {
enum Tag { kLeaveButton = 3, kStatisticsButton = 1001391, kSkillUpButton = 2677374, kLevelUpButton = 2677375 };

void LeaveBattle() {
    // The loss is reported before the scene is left.
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->SendFightingOverSynch(false);
    DealWithEixtScene(false, true);
}
}  // namespace

FightLoseView::FightLoseView()
    : Screen({.name = "FightLoseView", .type = eUITYPE::FightLose, .unique = true, .z = FightSceneView::kPanelZOrder}) {
}

void FightLoseView::InitView() {
    Layouts::instance().playTimeline(getFileName(), "show");
    scheduleUpdate();
}

void FightLoseView::update(float) {
    // Repeated at each frame, so the go button stays hidden even if the battle shows it again.
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->SetShowGoButton(false);
}

void FightLoseView::OnTap(int tag) {
    switch (tag) {
    case kLeaveButton: LeaveBattle(); break;
    case kStatisticsButton:
        GuiMgr::OpenOn<FightStatisticsView>(*this, [](FightStatisticsView& view) { view.InitView(); });
        break;
    case kSkillUpButton:
        LeaveBattle();
        OpenHeroListView();
        break;
    case kLevelUpButton:
        LeaveBattle();
        OpenBackpackView();
        // Looked up after it has been opened, to turn it to the consumables.
        if (BackpackView* backpack = GuiMgr::Find<BackpackView>()) {
            backpack->reload(BACKPACK_ITEM_CATEGORY::Consumables);
        }
        break;
    }
}
