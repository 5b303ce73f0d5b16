// The faction war: its page, the teams, joining, worship and the winners' reward, the rooms, enemies and ranking.

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Handlers/Faction.h"
#include "Model/Protocol/FactionFight.h"
#include "Network/PacketHandler.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/FactionWar/FactionFightRandEnemyView.h"
#include "View/FactionWar/FactionFightRoomView.h"
#include "View/FactionWar/FactionFightTeamView.h"
#include "View/FactionWar/GuiMgrFactionWar.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignSuccessView.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {
namespace {

// Turns replies about the faction war into changes on its views. Apart from the war information
// and the fight result, a handler ends the wait, stops with a tip on a nonzero result and then
// hands the reply to a view. Replies that bring a whole list or room open their view when it is
// closed, while edits such as removing a team reach only a view that is already open. The role's
// own heroes take a separate path into the enemy data manager, when the war information arrives
// and when joining succeeds.
enum Text : uint32_t { kWorshipped = 11031, kReceived = 11032, kTopThree = 11047 };
constexpr uint32_t kBestPlaces = 3;

// Only the first record is used as the role's own team. An empty list leaves the heroes set
// earlier in place.
void GiveOwnTeam(std::span<const _tagCLIENT_FACTION_TEAM_INFO_PACKET> teams) {
    if (!teams.empty()) FactionFightEnemyDataManager::singleton()->SetSelfTeamHeros(teams.front().heroIds);
}

// An open page is left as it is.
void OnCG_FACTION_GET_FACTION_FIGHT_INFO_G2C(const Received<MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) FactionErrorFloatMsgTips(reply->result);
    // One refusal is let through: with kNoWarInformation the tip is shown and the page still
    // opens, but no team is taken from the reply. Any other nonzero result stops here.
    if (reply->result != 0 && reply->result != kNoWarInformation) return;
    OpenFactionFightHomePageView(reply);
    if (reply->result == 0) GiveOwnTeam(reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count));
}

// Gives the reward view a parent in either case: the war page if it is open, otherwise the GUI
// manager itself, so a reward can be shown after the page was closed.
Node* RewardParent() {
    if (FactionFightHomePageView* home = GuiMgr::Find<FactionFightHomePageView>()) return home;
    return GuiMgr::singleton();
}

void OnCG_FACTION_WORSHIP_G2C(const Received<MSG_CG_FACTION_WORSHIP_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // The reward shown comes from the first row of the local table, not from the reply. Without
    // that row the handler ends with no view and no tip.
    const _tagRES_FACTION_FIGHT* row = ParserManager::singleton()->Get_RES_FACTION_FIGHT_DataByIndex(0);
    if (!row) return;
    SignSuccessView::OpenSignSuccessView(RewardParent(), row->worshipReward.itemId, row->worshipReward.count,
                                         GetMSG(kWorshipped));
}

void OnCG_FACTION_FIGHT_RECV_G2C(const Received<MSG_CG_FACTION_FIGHT_RECV_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    const _tagRES_FACTION_FIGHT* row = ParserManager::singleton()->Get_RES_FACTION_FIGHT_DataByIndex(0);
    if (!row) return;
    // The binding takes exactly two rewards, so a change to the size of warRewards stops this line
    // from compiling.
    const auto& [first, second] = row->warRewards;
    SignSuccessView::OpenSignSuccessView(RewardParent(), first.itemId, first.count, second.itemId, second.count,
                                         GetMSG(kReceived));
}

void OnCG_FACTION_GET_ALL_TEAM_G2C(const Received<MSG_CG_FACTION_GET_ALL_TEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>();
    // An open team view is reused and filled again; only a closed one is opened. The second check
    // covers an opening that yields no view.
    if (!teams) teams = OpenFactionFightTeamView();
    if (teams) teams->InitData(reply);
}

void OnCG_FACTION_CREATE_TEAM_G2C(const Received<MSG_CG_FACTION_CREATE_TEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // The line-up view closes before the result is looked at, so a refused team also sends the
    // player back from it.
    GuiMgr::Close<TeamInfoView>();
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    if (FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>()) teams->InitData(reply);
}

void OnCG_FACTION_REMOVE_TEAM_G2C(const Received<MSG_CG_FACTION_REMOVE_TEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>();
    if (!teams) return;
    // The team goes first, so that both the redraw and the choice of a default attacking team work
    // on the teams that are left.
    teams->RemoveTeam(reply->teamId);
    teams->Refresh();
    teams->SetDefaultAttackTeam();
}

void OnCG_FACTION_SET_ATTACKT_TEAM_G2C(const Received<MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightTeamView* teams = GuiMgr::Find<FactionFightTeamView>();
    if (!teams) return;
    // The new choice is set before the redraw, which would otherwise show the former attacking
    // team.
    teams->SetAttackTeam(reply->teamId);
    teams->Refresh();
}

void OnCG_FACTION_JOIN_FIGHT_G2C(const Received<MSG_CG_FACTION_JOIN_FIGHT_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    if (FactionFightHomePageView* home = GuiMgr::Find<FactionFightHomePageView>()) home->JoinFightSuccess(reply);
    // The heroes are stored even if the war page has been closed in the meantime, because they
    // belong to the data manager and not to the page.
    GiveOwnTeam(reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count));
}

// The fight's own wait ended with the battle; this word on it leaves any other alone.
void OnCG_FACTION_FIGHT_RESULT_G2C(const Received<MSG_CG_FACTION_FIGHT_RESULT_G2C>& reply) {
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // The tip needs a win against a random enemy and a place from 1 to 3. Place 3 shows it; place
    // 4 doesn't, and the lower bound keeps out place 0, which would pass the upper one.
    if (reply->win != 0 && reply->fightType == FACTION_FIGHT_TYPE::RandEnemy && reply->place >= 1 &&
        reply->place <= kBestPlaces)
        ShowTip(kTopThree);
}

void OnCG_FACTION_GET_RANK_LIST_G2C(const Received<MSG_CG_FACTION_GET_RANK_LIST_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightRankListView* ranking = GuiMgr::Find<FactionFightRankListView>();
    // InitView is run only for a view opened here. One that is already open skips it and just
    // takes the new data, as in the two handlers that follow.
    if (!ranking) ranking = GuiMgr::Open<FactionFightRankListView>([](auto& view) { view.InitView(); });
    if (ranking) ranking->InitData(reply);
}

void OnCG_FACTION_GET_RAND_ENEMY_G2C(const Received<MSG_CG_FACTION_GET_RAND_ENEMY_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightRandEnemyView* enemies = GuiMgr::Find<FactionFightRandEnemyView>();
    if (!enemies) enemies = GuiMgr::Open<FactionFightRandEnemyView>([](auto& view) { view.InitView(); });
    if (enemies) enemies->InitData(reply);
}

void OnCG_FACTION_LOOK_ENEMY_TEAM_G2C(const Received<MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    FactionFightEnemyInfoView* enemy = GuiMgr::Find<FactionFightEnemyInfoView>();
    if (!enemy) enemy = GuiMgr::Open<FactionFightEnemyInfoView>([](auto& view) { view.InitView(); });
    if (enemy) enemy->InitData(reply);
}

void OnCG_FACTION_FIGHT_GET_ROOM_INFO_G2C(const Received<MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // The opening function is called without looking for an open room first, unlike the stronghold
    // reply below, which fills only a room that is already there.
    if (FactionFightRoomView* room = OpenFactionFightRoomView()) room->InitData(reply);
}

// A reply that finds the room closed has nothing to show.
void OnCG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C(
    const Received<MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    if (FactionFightRoomView* room = GuiMgr::Find<FactionFightRoomView>()) room->InitData(reply);
}

// Registration happens as this constant is initialised, with no call from elsewhere in the file. A
// new handler has to be named in this list to be registered.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCG_FACTION_GET_FACTION_FIGHT_INFO_G2C, OnCG_FACTION_WORSHIP_G2C, OnCG_FACTION_FIGHT_RECV_G2C,
    OnCG_FACTION_GET_ALL_TEAM_G2C, OnCG_FACTION_CREATE_TEAM_G2C, OnCG_FACTION_REMOVE_TEAM_G2C,
    OnCG_FACTION_SET_ATTACKT_TEAM_G2C, OnCG_FACTION_JOIN_FIGHT_G2C, OnCG_FACTION_FIGHT_RESULT_G2C,
    OnCG_FACTION_GET_RANK_LIST_G2C, OnCG_FACTION_GET_RAND_ENEMY_G2C, OnCG_FACTION_LOOK_ENEMY_TEAM_G2C,
    OnCG_FACTION_FIGHT_GET_ROOM_INFO_G2C, OnCG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
