/*
 * Opens and closes the stage map and the stage information, and keeps the title bar, the
 * remembered battle id and the town screen in step with them. An open view is replaced, not
 * stacked. Opening the information raises the title's touch priority and closing lowers it, unless
 * the caller has asked for that to be skipped.
 */
#include "View/Stage/GuiMgrStage.h"

#include "Controller/MessageBus.h"
#include "Controller/SoundMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/FightInfoView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Team/TeamInfoView.h"

bool OpenBattleMgrView(uint32_t stageId, bool flag) {
    GuiMgr& gui = *GuiMgr::singleton();
    // A task can lead here from the information of another stage.
    if (GuiMgr::Find<FightInfoView>()) CloseFightInfoView(true);
    if (BattleManagerView* old = GuiMgr::Find<BattleManagerView>()) old->CloseWithStyle(true);
    BattleManagerView* map = GuiMgr::Open<BattleManagerView>();
    if (!map) return false;
    map->SetOpenedOver(gui.GetBackUI());
    map->InitView(stageId, flag);
    gui.ReLoadTitleUI(false);
    gui.setisCloseHomePageView(true);
    return true;
}

void CloseBattleMgrView() {
    GuiMgr& gui = *GuiMgr::singleton();
    GuiMgr::Close<BattleManagerView>();
    gui.setisCloseHomePageView(false);
    MyPostMessage(kBusClearMemory);
    GuiMgr::Open<HomePageView>();
    gui.PopMemoryUI(eUITYPE::HeroList);
    gui.onClearMemory();
}

bool OpenFightInfoView(uint32_t stageId) {
    GuiMgr& gui = *GuiMgr::singleton();
    if (!GuiMgr::Find<TeamInfoView>()) SoundMgr::singleton()->playEffect("ui_into_stage.mp3");
    if (FightInfoView* old = GuiMgr::Find<FightInfoView>()) old->removeFromParent();
    // This has to follow the removal above: the old view's onExit reports the stage information as
    // closed, which would otherwise undo this call.
    OnActivityStageInfoOpened();
    FightInfoView* info = GuiMgr::Open<FightInfoView>();
    if (!info) return false;
    gui.setBattleIDOfFightView(stageId);
    info->InitView(stageId);
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->AddTouchPriority();
    return true;
}

void CloseFightInfoView(bool forget) {
    GuiMgr& gui = *GuiMgr::singleton();
    TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
    // The skip request is taken before the title is tested, so it is used up even when no title
    // bar is open.
    if (!gui.TakeNoTitlePriorityChange() && title) title->DelTouchPriority();
    GuiMgr::Close<FightInfoView>();
    // The fight button passes false, so the stage's id outlives the panel.
    if (forget) gui.setBattleIDOfFightView(0);
}
