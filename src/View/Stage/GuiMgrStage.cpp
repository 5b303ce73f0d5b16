#include "Controller/MessageBus.h"
#include "Controller/SoundMgr.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/FightInfoView.h"

bool GuiMgr::OpenBattleMgrView(uint32_t stageId, bool flag) {
    // A task can lead here from the information of another stage.
    if (getFightInfoView()) CloseFightInfoView(true);
    m_BattleManagerView.CloseStyled();
    BattleManagerView* map = Open(m_BattleManagerView);
    if (!map) return false;
    map->InitView(stageId, flag);
    ReLoadTitleUI(false);
    m_isCloseHomePageView = true;
    return true;
}

void GuiMgr::CloseBattleMgrView() {
    m_BattleManagerView.CloseStyled();
    m_isCloseHomePageView = false;
    MyPostMessage(kBusClearMemory);
    OpenHomePageView();
    PopMemoryUI(eUITYPE::HeroList);
    onClearMemory();
}

bool GuiMgr::OpenFightInfoView(uint32_t stageId) {
    if (!getTeamInfoView()) SoundMgr::singleton()->playEffect("ui_into_stage.mp3");
    // TODO(wiring): close the check-point view of an open peach or tower screen, and disable that screen
    m_FightInfoView.ClosePlain();
    FightInfoView* info = Open(m_FightInfoView);
    if (!info) return false;
    m_battleIdOfFightView = stageId;
    info->InitView(stageId);
    if (TitleUILayer* title = getTitleUILayer()) title->AddTouchPriority();
    return true;
}

void GuiMgr::CloseFightInfoView(bool forget) {
    TitleUILayer* title = getTitleUILayer();
    if (!std::exchange(m_noTitlePriorityChange, false) && title) title->DelTouchPriority();
    m_FightInfoView.CloseStyled();
    if (forget) m_battleIdOfFightView = 0;
}
