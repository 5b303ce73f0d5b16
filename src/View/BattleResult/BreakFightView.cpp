#include "View/BattleResult/BreakFightView.h"

#include "View/Framework/GuiMgr.h"

void BreakFightView::OnTap(int) {
    // TODO(wiring): FightSceneView::BreakFight and CloseBreakFightView
}
