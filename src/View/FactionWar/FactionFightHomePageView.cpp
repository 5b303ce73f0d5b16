/*
 * Drives the home page of the faction war, which has three faces: blank when there is no war, the
 * holders' names when it is decided, and rooms with an attack team while it is open. InitData
 * picks the face from the server's reply, and each face sets the shared widgets both on and off,
 * so nothing is left over from the one before. Taps mostly open a TimeLostView with the key of the
 * awaited reply and then send the request. The reply to joining comes back through
 * JoinFightSuccess and redraws the open face.
 */
#include "View/FactionWar/FactionFightHomePageView.h"

#include "Common/Msg.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/StoredValues.h"
#include "Model/Requests/PackSend.h"
#include "View/FactionWar/FactionFightRuleView.h"
#include "View/FactionWar/FactionFightTeamView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kNameLeft = 163,
    kNameRight = 2626705,
    kNameMid = 2626711,
    kWorship = 2626714,
    kWorshipCaption = 2626715,
    kRule = 2626718,
    kTeam = 300,
    kJoin = 2626720,
    kNoWarNote = 2627900,
    kEnterLeft = 2627062,
    kEnterRight = 2627066,
    kEnterMid = 2627078,
    kRankList = 2627070,
    kAttackOther = 2627074,
    kAttackPanel = 2627068,
};
enum Text : uint32_t {
    kWorshipText = 604,
    kReceiveText = 605,
    kDoneToday = 10989,
    kOk = 10021,
    kCancel = 10022,
    kAskJoin = 11040,
    kMidRoom = 11055,
    kLeftRoom = 11056,
    kRightRoom = 11057,
};
// The room buttons that ShowOpenWar switches together, according to whether the player has joined.
constexpr int kRoomButtons[] = {kEnterLeft, kEnterRight, kEnterMid};
}  // namespace

bool FactionFightHomePageView::init() {
    return true;
}

// Visibility and input change together, so a hidden button cannot be tapped.
void FactionFightHomePageView::ShowButton(int tag, bool shown) {
    SetWidgetVisible(tag, shown);
    EnableWidgt(tag, shown);
}

// The plate is the parent of the name label, so hiding it takes the name and its background away
// in one go.
void FactionFightHomePageView::ShowNamePlates(bool shown) {
    for (const int tag : {kNameMid, kNameLeft, kNameRight}) {
        if (Node* plate = Get(tag).getParent()) plate->setVisible(shown);
    }
}

// Used both for a reply without war information and for a closed war. The note that replaces the
// content is hidden again by InitData when another state arrives.
void FactionFightHomePageView::ShowBlank() {
    for (const int tag : {kNameMid, kNameLeft, kNameRight}) SetText(tag, "");
    ShowNamePlates(false);
    for (const int tag : {kWorship, kJoin, kEnterLeft, kEnterRight, kEnterMid, kRankList, kAttackOther})
        ShowButton(tag, false);
    SetWidgetVisible(kAttackPanel, false);
    SetWidgetVisible(kNoWarNote, true);
}

bool FactionFightHomePageView::InitData(const Received<MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C>& reply) {
    // Any other result code returns false before a widget is touched, so the page keeps what it
    // showed. Missing war information is not such a failure: it draws the blank page and returns
    // true.
    if (reply->result != 0 && reply->result != kNoWarInformation) return false;
    if (reply->result == kNoWarInformation || reply->state == FactionWarState::Closed) {
        ShowBlank();
        return true;
    }
    SetWidgetVisible(kNoWarNote, false);
    switch (reply->state) {
    case FactionWarState::Decided:
        ShowNamePlates(true);
        // The holders arrive in the order middle, left, right, which is not their order on screen.
        SetText(kNameMid, reply->holders[0].str());
        SetText(kNameLeft, reply->holders[1].str());
        SetText(kNameRight, reply->holders[2].str());
        // The test against 0 stops a war without a winner from matching a faction ID of 0. The
        // result is kept because OnEventWorShip later chooses its request by it, in step with the
        // caption set here.
        m_ownFactionWins = reply->winnerId != 0 && reply->winnerId == FactionManager::singleton()->GetFactionID();
        SetText(kWorshipCaption, GetMSG(m_ownFactionWins ? kReceiveText : kWorshipText));
        ShowButton(kWorship, true);
        for (const int tag : {kJoin, kEnterLeft, kEnterRight, kEnterMid, kRankList, kAttackOther})
            ShowButton(tag, false);
        SetWidgetVisible(kAttackPanel, false);
        break;
    case FactionWarState::Open: ShowOpenWar(reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count)); break;
    default: break;
    }
    return true;
}

// The attack team's card shows one team, the first of the reply, which is the one that the battle takes.
void FactionFightHomePageView::ShowOpenWar(std::span<const _tagCLIENT_FACTION_TEAM_INFO_PACKET> teams) {
    Widget& panel = Get(kAttackPanel);
    // Emptied even when the reply has no team, so an old card does not stay. The member is changed
    // only after the old card has left the panel.
    panel.removeAllChildren();
    if (!teams.empty()) {
        m_attackTeam = _tagFactionTeamInfoClient::From(teams.front());
        // The card gets a pointer to the member and not to the reply's record, so the data it
        // points to outlasts the reply.
        FactionFightTeamCellView::AddFactionFightTeamCellView(&panel, &*m_attackTeam, 0,
                                                              FactionFightTeamCellView::BUTTON_TYPE::AttackAfterJoin);
    }
    ShowNamePlates(true);
    SetText(kNameMid, GetMSG(kMidRoom));
    SetText(kNameLeft, GetMSG(kLeftRoom));
    SetText(kNameRight, GetMSG(kRightRoom));
    // One answer decides the whole layout: a player who has joined sees the rooms, rank list,
    // rival search and attack card, and one who has not sees the join button instead.
    const bool joined = HasJoinedFactionWar();
    for (const int tag : kRoomButtons) ShowButton(tag, joined);
    ShowButton(kRankList, joined);
    ShowButton(kAttackOther, joined);
    SetWidgetVisible(kAttackPanel, joined);
    ShowButton(kWorship, false);
    ShowButton(kJoin, !joined);
}

void FactionFightHomePageView::JoinFightSuccess(const Received<MSG_CG_FACTION_JOIN_FIGHT_G2C>& reply) {
    if (reply->result != 0) return;
    // Draws the open face again from the teams in this reply. The join button gives way to the
    // rooms only if HasJoinedFactionWar already returns true at this point.
    ShowOpenWar(reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count));
}

void FactionFightHomePageView::UpdateAttackTeamInfo(const _tagFactionTeamInfoClient* team) {
    if (!team) return;
    // The team is copied, so the caller's object need not live on after the call. A null team
    // leaves the current card in place.
    m_attackTeam = *team;
    Widget& panel = Get(kAttackPanel);
    panel.removeAllChildren();
    FactionFightTeamCellView::AddFactionFightTeamCellView(&panel, &*m_attackTeam, 0,
                                                          FactionFightTeamCellView::BUTTON_TYPE::AttackAfterJoin);
    // The card is rebuilt for everyone but shown only to those who have joined, the same rule as
    // in ShowOpenWar.
    SetWidgetVisible(kAttackPanel, HasJoinedFactionWar());
}

void FactionFightHomePageView::OnEventWorShip() {
    // Worship and the winner's reward share one daily state, so having done either blocks the
    // button for the day.
    if (Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionWarWorship) != 0) return ShowTip(kDoneToday);
    // The flag dates from the last reply with a decided war: winners collect their reward, and
    // others worship.
    if (m_ownFactionWins) {
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_FIGHT_RECV_G2C::kKey});
        PackSend::singleton()->SendFactionRecv();
    } else {
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_WORSHIP_G2C::kKey});
        PackSend::singleton()->SendWorship();
    }
}

void FactionFightHomePageView::OnEventTeam() {
    // A team view that is already open is refreshed, and no new request goes out from here.
    if (FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>()) return teams->Refresh();
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_GET_ALL_TEAM_G2C::kKey});
    PackSend::singleton()->SendGetFactionFightTeamInfo();
}

void FactionFightHomePageView::OnEventFight() {
    // Nothing is sent until the player confirms. The handler is a static method, so it does not
    // depend on this page still being there.
    ComnPopView::popOkCancel(GetMSG(kAskJoin), GetMSG(kOk), GetMSG(kCancel), {.ok = SendFactionJoinFight});
}

void FactionFightHomePageView::SendFactionJoinFight() {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_JOIN_FIGHT_G2C::kKey});
    PackSend::singleton()->SendFactionJoinFight();
}

// The three enter buttons share this path and differ only in the room they pass, so a single reply
// key covers them.
void FactionFightHomePageView::OnEventEnterRoom(FACTION_FIGHT_TYPE room) {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C::kKey});
    PackSend::singleton()->SendFactionGetRoomInfo(room);
}

void FactionFightHomePageView::OnTap(int tag) {
    switch (tag) {
    case kWorship: OnEventWorShip(); break;
    case kRule: FactionFightRuleView::OpenFactionFightRuleView(this); break;
    case kTeam: OnEventTeam(); break;
    case kJoin: OnEventFight(); break;
    case kEnterMid: OnEventEnterRoom(FACTION_FIGHT_TYPE::Mid); break;
    case kEnterLeft: OnEventEnterRoom(FACTION_FIGHT_TYPE::Left); break;
    case kEnterRight: OnEventEnterRoom(FACTION_FIGHT_TYPE::Right); break;
    case kRankList:
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_GET_RANK_LIST_G2C::kKey});
        PackSend::singleton()->SendFactionGetRankList();
        break;
    case kAttackOther:
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_GET_RAND_ENEMY_G2C::kKey});
        PackSend::singleton()->SendFactionGetRandEnemy();
        break;
    }
}
