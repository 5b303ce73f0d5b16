/*
 * Passes the two buttons of the pause panel on to the battle screen, which quits or resumes.
 */
#include "View/BattleResult/BreakFightView.h"

#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"

BreakFightView::BreakFightView()
    : Screen({
          .name = "BreakFightView",
          .type = eUITYPE::BreakFight,
          .unique = true,
          .z = FightSceneView::kPanelZOrder,
      }) {}

namespace {
enum Tag { kQuitButton = 1, kResumeButton = 3 };
}

void BreakFightView::OnTap(int tag) {
    FightSceneView* battle = GuiMgr::Find<FightSceneView>();
    // Without a battle screen both taps are ignored.
    if (!battle) return;
    if (tag == kQuitButton) battle->BreakFight();
    if (tag == kResumeButton) battle->CloseBreakFightView();
}
