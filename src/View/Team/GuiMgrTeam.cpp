/*
 * Keeps the title bar hidden from a successful opening of the line-up until its close, and ends
 * the screen's wait with it.
 */
#include "View/Team/GuiMgrTeam.h"

#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/TimeLostView.h"

bool OpenTeamInfoView(TEAM_TYPE team) {
    if (!GuiMgr::Open<TeamInfoView>([team](TeamInfoView& view) { view.InitView(team); })) return false;
    if (GameUILayer* title = RememberedScreen(ScreenKey<TitleUILayer>())) title->setVisible(false);
    return true;
}

void TeamInfoView::AfterClose() {
    if (GameUILayer* title = RememberedScreen(ScreenKey<TitleUILayer>())) title->setVisible(true);
}

// The wait of a confirmation ends with the line-up.
void TeamInfoView::CloseScreen() {
    // Read before the base class closes the screen, so that nothing of this object is needed
    // afterwards.
    const TimeLostView::Ticket wait = GetWait();
    Screen::CloseScreen();
    TimeLostView::CloseTimeLostView(wait);
}
