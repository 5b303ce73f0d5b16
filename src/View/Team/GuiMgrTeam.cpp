#include "View/Framework/GuiMgr.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/TimeLostView.h"

bool GuiMgr::OpenTeamInfoView(TEAM_TYPE team) {
    if (!Open(m_TeamInfoView, kZScreen, [team](TeamInfoView& view) { view.InitView(team); })) return false;
    if (GameUILayer* title = m_TitleUILayer.Layer()) title->setVisible(false);
    return true;
}

void GuiMgr::CloseTeamInfoView() {
    if (!getTeamInfoView()) return;
    const TimeLostView::Ticket wait = getTeamInfoView()->GetWait();
    if (GameUILayer* title = m_TitleUILayer.Layer()) title->setVisible(true);
    m_TeamInfoView.CloseStyled();
    TimeLostView::CloseTimeLostView(wait);
}
