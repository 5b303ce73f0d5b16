/*
 * Opens the faction war's screens through the view manager, and moves them out of the way of a
 * battle and back. Leaving hides the pages that are to return and closes an enemy view; returning
 * shows the hidden pages and then asks for fresh room data.
 */
#include "View/FactionWar/GuiMgrFactionWar.h"

#include "Model/Requests/PackSend.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/FactionWar/FactionFightRandEnemyView.h"
#include "View/FactionWar/FactionFightRoomView.h"
#include "View/FactionWar/FactionFightTeamView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/TimeLostView.h"

void OpenFactionFightHomePageView(const Received<MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C>& reply) {
    if (GuiMgr::Find<FactionFightHomePageView>()) return;
    if (!GuiMgr::Open<FactionFightHomePageView>([&reply](FactionFightHomePageView& page) { page.InitData(reply); }))
        return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

FactionFightTeamView* OpenFactionFightTeamView() {
    return GuiMgr::Open<FactionFightTeamView>([](FactionFightTeamView& view) { view.InitView(); });
}

FactionFightRoomView* OpenFactionFightRoomView() {
    if (FactionFightRoomView* open = GuiMgr::Find<FactionFightRoomView>()) return open;
    FactionFightRoomView* room = GuiMgr::Open<FactionFightRoomView>();
    if (room) GuiMgr::singleton()->ReLoadTitleUI(false);
    return room;
}

void LeaveForFactionWarFight() {
    GuiMgr::Hide<FactionHomePageView>();
    GuiMgr::Hide<FactionFightHomePageView>();
    // An open room decides which enemy view closes: with a room it is the enemy information,
    // without one the random enemy view.
    if (GuiMgr::Find<FactionFightRoomView>()) {
        GuiMgr::Hide<FactionFightRoomView>();
        GuiMgr::Close<FactionFightEnemyInfoView>();
    } else {
        GuiMgr::Close<FactionFightRandEnemyView>();
    }
}

void ReturnFromFactionWarFight() {
    GuiMgr& gui = *GuiMgr::singleton();
    gui.Show<FactionHomePageView>();
    gui.Show<FactionFightHomePageView>();
    // With no room to bring back there is nothing to ask for. The room pointer used below also
    // relies on this check.
    if (!gui.Show<FactionFightRoomView>()) return;
    const FactionFightRoomView* room = GuiMgr::Find<FactionFightRoomView>();
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C::kKey});
    PackSend::singleton()->SendFactionGetRoomInfo(room->GetRoomType());
}
