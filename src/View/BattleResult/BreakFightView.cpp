#include "View/BattleResult/BreakFightView.h"

#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kQuitButton = 1, kResumeButton = 3 };
}

void BreakFightView::OnTap(int tag) {
    FightSceneView* battle = GuiMgr::singleton()->getFightSceneView();
    if (!battle) return;
    if (tag == kQuitButton) battle->BreakFight();
    if (tag == kResumeButton) battle->CloseBreakFightView();
}
