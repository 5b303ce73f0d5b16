/*
 * Answers the battle model's questions about the screens and opens the panels it needs, so the
 * model itself need not include any view.
 */
#include "Model/Notices/BattleOrigin.h"

#include "View/Framework/GuiMgr.h"
#include "View/Framework/NodeSingleton.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Widgets/TimeLostView.h"

bool IsScreenKept(OriginScreen screen) {
    const GuiMgr* gui = NodeSingleton<GuiMgr>::Peek();
    // Peek can return null, and without a GUI manager no screen can have been kept.
    if (!gui) return false;
    if (screen == OriginScreen::StageMap) return GuiMgr::Find<BattleManagerView>() != nullptr;
    // Every screen other than the stage map and Peach is looked up as the tower activity.
    return gui->GetMemoryUI(screen == OriginScreen::Peach ? eUITYPE::PeachActivity : eUITYPE::TowerActivity) != nullptr;
}

const std::vector<_NEWBIE_BATTLE_HERO_INFO>& GetNewbieBattleCast(eCampType camp) {
    const NewbieGuide& guide = *NewbieGuide::singleton();
    return camp == eCampType::Own ? guide.GetNewbieBattleOwnHeros() : guide.GetNewbieBattleEnemyHeros();
}

void ShowRequestWait(MsgKey reply) {
    TimeLostView::OpenTimeLostView({reply});
}

void ShowBattleLoading() {
    GameView::singleton()->OpenLoadingView(eLOADING_GUI_TYPE::IntoBattle);
}
