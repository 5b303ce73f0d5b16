/*
 * Answers the server's escort messages by storing their data in HuSongMgr and then bringing the
 * open escort screens up to date. Replies that carry data are stored first, since the views are
 * mostly told to refresh without being given it. Replies that carry a result turn it into a tip or
 * into the next step, such as the fight after a robbery is allowed. Most handlers begin by closing
 * the wait for their own reply. The views are looked up anew for each message, because the player
 * may have closed them in the meantime.
 */
#include "Common/Msg.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Protocol/EscortRecords.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Escort/EscortBuildView.h"
#include "View/Escort/EscortEnemyListView.h"
#include "View/Escort/EscortTeamInfoView.h"
#include "View/Escort/EscortView.h"
#include "View/Escort/GuiMgrEscort.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_HuSong {
namespace {

// Message numbers for ShowTip and FormatMSG. The two used with FormatMSG, kNoneLeftToday and
// kRobbedEnough, are filled in with a limit from the rules.
enum Text : uint32_t {
    kTooFewDiamonds = 10820,
    kNoSuchGrade = 10962,
    kNoneLeftToday = 11017,
    kAlreadyRunning = 11018,
    kNoDefence = 11019,
    kHighestGrade = 11020,
    kGone = 11021,
    kNoRobberiesLeft = 11022,
    kRobbedEnough = 11023,
    kArrived = 11024,
    kRobbedByYou = 11025,
    kOwnConvoy = 11026,
};

// This reply also opens the escort screen: if it is closed, the list is stored and the screen
// comes up; if it is open, just its list is redrawn.
void OnCG_HUSONG_HUSONGLIST_G2C(const Received<MSG_CG_HUSONG_HUSONGLIST_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    HuSongMgr::singleton()->SerializeInfo(*reply);
    if (EscortView* road = GuiMgr::Find<EscortView>()) {
        road->RefreshHuSongList();
    } else {
        OpenEscortView();
    }
}

void OnCG_HUSONG_CREATE_G2C(const Received<MSG_CG_HUSONG_CREATE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case EscortBuildResult::Built:
        // With the escort screen gone there is no convoy to redraw and no build dialog to close,
        // so success passes silently.
        if (EscortView* road = GuiMgr::Find<EscortView>()) {
            road->RefreshMyHuSong();
            GuiMgr::Close<EscortBuildView>();
        }
        break;
    // The limit is put into the text from kEscortsPerDay, so the message follows a change of the
    // rule.
    case EscortBuildResult::NoneLeftToday: FloatMsgView::AddTips(FormatMSG(kNoneLeftToday, kEscortsPerDay)); break;
    case EscortBuildResult::AlreadyRunning: ShowTip(kAlreadyRunning); break;
    case EscortBuildResult::NoSuchGrade: ShowTip(kNoSuchGrade); break;
    case EscortBuildResult::NoDefence: ShowTip(kNoDefence); break;
    }
}

// Answer to a request for another grade. Only Refreshed carries a grade to show; the other results
// explain why it stays as it was.
void OnCG_HUSONG_REFRESHTULVID_G2C(const Received<MSG_CG_HUSONG_REFRESHTULVID_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case EscortRefreshResult::Refreshed:
        // The dialog is the escort screen's child; a reply that finds it closed has nothing to show.
        if (EscortBuildView* dialog = GuiMgr::Find<EscortBuildView>(); dialog && GuiMgr::Find<EscortView>())
            dialog->InitView(reply->grade);
        break;
    case EscortRefreshResult::TooFewDiamonds: ShowTip(kTooFewDiamonds); break;
    case EscortRefreshResult::HighestGrade: ShowTip(kHighestGrade); break;
    case EscortRefreshResult::AlreadyRunning: ShowTip(kAlreadyRunning); break;
    }
}

// Shows the team of one convoy in a pop-up on the escort screen. The data is stored even when that
// screen is closed.
void OnCG_HUSONG_CHECK_G2C(const Received<MSG_CG_HUSONG_CHECK_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    HuSongMgr::singleton()->SerializeInfo(*reply);
    EscortView* road = GuiMgr::Find<EscortView>();
    if (!road) return;
    // An earlier pop-up is closed first, so that no two teams lie over each other and later
    // lookups find the new one.
    GuiMgr::Close<EscortTeamInfoView>();
    // An open enemy list means that the convoy was picked there, and the pop-up is then set up in
    // its enemy form.
    const bool fromList = GuiMgr::Find<EscortEnemyListView>() != nullptr;
    EscortTeamInfoView* team = EscortTeamInfoView::CreateGameUILayer();
    // A pop-up that cannot be set up is not added, and the screen keeps the convoy it had.
    if (!team || !(fromList ? team->InitEnmyView() : team->InitHuSongView())) return;
    road->addChild(team, team->Traits().z);
    // The screen takes over the convoy that the pop-up settled on, so both refer to the same one.
    road->setHuSongObj(team->getHuSongObj());
}

// Answer to a request to rob a convoy. Started leads to the fight request for an escort scene; the
// other results give the reason for the refusal.
void OnCG_HUSONG_ROB_G2C(const Received<MSG_CG_HUSONG_ROB_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case EscortRobResult::Started:
        PackSend::singleton()->SendRequestFight(eSceneType::Escort, 0, false, 0, {}, 0);
        break;
    case EscortRobResult::Gone: ShowTip(kGone); break;
    case EscortRobResult::NoRobberiesLeft: ShowTip(kNoRobberiesLeft); break;
    // Like the daily limit, the number in this text comes from the rules and not from the reply.
    case EscortRobResult::RobbedEnough: FloatMsgView::AddTips(FormatMSG(kRobbedEnough, kRobbedAtMost)); break;
    case EscortRobResult::Arrived: ShowTip(kArrived); break;
    case EscortRobResult::RobbedByYou: ShowTip(kRobbedByYou); break;
    case EscortRobResult::OwnConvoy: ShowTip(kOwnConvoy); break;
    }
}

void OnCG_HUSONG_ROBEND_G2C(const Received<MSG_CG_HUSONG_ROBEND_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // The outcome is only stored; no screen is redrawn here.
    HuSongMgr::singleton()->SerializeInfo(*reply);
}

void OnCG_HUSONG_ENMYLIST_G2C(const Received<MSG_CG_HUSONG_ENMYLIST_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Stored before the list opens, because OpenEnmyListView is given nothing to show.
    HuSongMgr::singleton()->SerializeInfo(*reply);
    if (EscortView* road = GuiMgr::Find<EscortView>()) road->OpenEnmyListView();
}

// The team pop-up's own wait ends with the defenders, which follow.
void OnCG_HUSONG_CHECKSTATE_G2C(const Received<MSG_CG_HUSONG_CHECKSTATE_G2C>& reply) {
    HUSONG_tag* convoy = HuSongMgr::singleton()->GetHuSongObjByID(reply->roleId);
    // Counts for a convoy that the manager does not hold are dropped.
    if (!convoy) return;
    // Written into the manager's own object, so the new counts are kept even if no pop-up is open
    // to show them.
    convoy->timesRobbed = reply->timesRobbed;
    convoy->timesEncountered = reply->timesEncountered;
    // The pop-up belongs to the escort screen and is updated only while both are open.
    if (GuiMgr::Find<EscortView>()) {
        if (EscortTeamInfoView* team = GuiMgr::Find<EscortTeamInfoView>())
            team->ShowCounts(reply->timesRobbed, reply->timesEncountered);
    }
}

// Registration happens as a side effect of initialising this constant. The handlers are not named
// anywhere else, so one left out of the list would not be reached.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_HUSONG_HUSONGLIST_G2C, OnCG_HUSONG_CREATE_G2C,
                                       OnCG_HUSONG_REFRESHTULVID_G2C, OnCG_HUSONG_CHECK_G2C, OnCG_HUSONG_ROB_G2C,
                                       OnCG_HUSONG_ROBEND_G2C, OnCG_HUSONG_ENMYLIST_G2C, OnCG_HUSONG_CHECKSTATE_G2C>();

}  // namespace
}  // namespace HandlerFromGS_HuSong
