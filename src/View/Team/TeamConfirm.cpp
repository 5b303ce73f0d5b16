// What the line-up's confirm button does for each kind of battle.
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/EscortRecords.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Network/NetManager.h"
#include "View/Arena/ArenaView.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/HomePageView.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Text : uint32_t {
    kLineUpEmpty = 10446,
    kWarTeamIncomplete = 11046,
    kHouseAttempted = 11048,
    kHouseCleared = 11049,
    kMirrorBeaten = 11076,  // the mirror's own refusal: 11065 is the guild level ranking's title
};

constexpr const char* kToFightSound = "ui_tofight.mp3";
constexpr uint8_t kHouseBeingFought = 1;

void SendLineUp(TEAM_TYPE team) {
    PackSend::singleton()->SendTeamEditInfo(team);
}

void RequestFight(eSceneType battle, uint32_t fightId = 0) {
    PackSend::singleton()->SendRequestFight(battle, fightId, false, 0, {}, 0);
}

// The wait is open by the time a branch refuses, so it has to end before the tip appears.
void Refuse(TimeLostView::Ticket wait, uint32_t message) {
    TimeLostView::CloseTimeLostView(wait);
    ShowTip(message);
}

// The town makes room for the battle.
void UnloadTown() {
    GuiMgr* gui = GuiMgr::singleton();
    // The flag works once: it is cleared after the town is closed, and without it the town stays.
    if (!gui->getisCloseHomePageView()) return;
    GuiMgr::Close<HomePageView>();
    gui->onClearMemory();
    gui->setisCloseHomePageView(false);
}
}  // namespace

// The line-ups that are stored without a fight: the war's at any time, the arena's defence and the
// friend copy's while the current scene is that battle and its origin screen is found. InitView
// picks the button by it, and ConfirmForBattleKind the path.
bool TeamInfoView::IsSavingOnly() const {
    const eSceneType battle = Scene::singleton()->getSceneType();
    const bool kept = (battle == eSceneType::Arena && m_team == TEAM_TYPE::Defence) ||
                      (battle == eSceneType::FriendCopy && m_team == TEAM_TYPE::FriendCopy);
    return m_team == TEAM_TYPE::FactionWar || (kept && GuiMgr::FindByOrigin(battle));
}

void TeamInfoView::OnEvent_OKBTClicked() {
    // The checks come before the wait is opened, so a refused tap sends nothing and leaves no wait
    // to close.
    if (!NetManager::singleton()->IsActiveGameServer()) return ShowTip(Msg::kNotConnected);
    const size_t heroes = Team::singleton()->GetTeamerNum(m_team);
    if (heroes == 0) return ShowTip(kLineUpEmpty);
    // A war team needs all kTeamSize places; with fewer, the player is asked, and confirming
    // closes the screen without a request.
    if (m_team == TEAM_TYPE::FactionWar && heroes < kTeamSize) {
        ComnPopView::Confirm(GetMSG(kWarTeamIncomplete), [] { GuiMgr::Close<TeamInfoView>(); });
        return;
    }

    NewbieGuide::singleton()->SetStepActive(GSN_FOURTH_HERO_SELECT_HERO, false);
    // The branch's request is not known yet: a battle's start ends the wait with this screen, and what gets no answer
    // here ends at the time-out.
    m_wait = TimeLostView::OpenTimeLostView({}, this);
    PackSend::singleton()->SendGetFactionSkill(false);
    UnloadTown();
    // IsSavingOnly is true for the war as well, but this return keeps it from SaveAndClose.
    if (m_team == TEAM_TYPE::FactionWar) return PackSend::singleton()->SendFactionCreateTeam();
    ConfirmForBattleKind();
}

void TeamInfoView::ConfirmForBattleKind() {
    GuiMgr* gui = GuiMgr::singleton();
    const eSceneType battle = Scene::singleton()->getSceneType();
    GameUILayer* origin = GuiMgr::FindByOrigin(battle);
    if (!origin) return;
    // Comes before the switch, which has no branch for storing: the friend copy would fall to the
    // default, and ConfirmArena turns the defence away.
    if (IsSavingOnly()) return SaveAndClose();

    switch (battle) {
    case eSceneType::Campaign:
        // RequestFight takes no line-up, so the branches that send one do it first.
        SendLineUp(TEAM_TYPE::Attack);
        RequestFight(battle, GuiMgr::Find<BattleManagerView>()->getCurFightIDClicked());
        break;
    case eSceneType::Peach:
    case eSceneType::Tower:
        // The tower has three line-ups of its own, so m_team is sent here and not Attack.
        // SaveTeamData below is the counterpart of LoadTeamData in InitView.
        SendLineUp(m_team);
        RequestFight(battle, gui->getBattleIDOfFightView());
        if (battle == eSceneType::Tower) Team::singleton()->SaveTeamData(m_team);
        gui->PushMemoryUI(origin);
        break;
    case eSceneType::ZorevEvadid:
        Scene::singleton()->setNwTimeoutWin(false);
        RequestFight(battle, m_target.climbBattleId);
        gui->PushMemoryUI(origin);
        break;
    case eSceneType::Escort:
        SendLineUp(TEAM_TYPE::Attack);
        // Without a chosen convoy the line-up is sent but no robbery is requested.
        if (m_target.convoy) PackSend::singleton()->SendRequest2RobOthersHuSong(&*m_target.convoy);
        TimeLostView::AwaitReplies(m_wait, {MSG_CG_HUSONG_ROB_G2C::kKey});
        break;
    case eSceneType::FactionMember:
        SendLineUp(TEAM_TYPE::Attack);
        if (auto* home = dynamic_cast<FactionHomePageView*>(origin)) home->FactionPK();
        SoundMgr::singleton()->playEffect(kToFightSound);
        break;
    case eSceneType::Arena: ConfirmArena(); break;
    case eSceneType::ArenaMirror: ConfirmMirror(); break;
    case eSceneType::Explore: ConfirmExploration(); break;
    default: break;
    }
}

void TeamInfoView::SaveAndClose() const {
    SendLineUp(m_team);
    // These screens show the stored line-up, so they are filled anew before this one closes.
    if (ArenaView* arena = GuiMgr::Find<ArenaView>()) arena->InitTeamInfo();
    if (FriendCopyView* copy = GuiMgr::Find<FriendCopyView>(); copy && m_team == TEAM_TYPE::FriendCopy)
        copy->InitTeamInfo();
    // No battle follows that could end the wait, so it ends here.
    TimeLostView::CloseTimeLostView(m_wait);
    GuiMgr::Close<TeamInfoView>();
}

void TeamInfoView::ConfirmArena() const {
    if (m_team != TEAM_TYPE::Attack) return;
    SendLineUp(TEAM_TYPE::Attack);
    // A player without a defence gets the attackers as one. GetAllSelectHero reads m_team, which
    // is Attack past the first line, so the copy keeps their order.
    if (Team::singleton()->GetTeamerNum(TEAM_TYPE::Defence) == 0) {
        for (const uint32_t heroId : GetAllSelectHero()) Team::singleton()->AddTeamer(TEAM_TYPE::Defence, heroId);
        SendLineUp(TEAM_TYPE::Defence);
    }
    ArenaView* arena = GuiMgr::Find<ArenaView>();
    // The line-up is already sent at this point; without an arena screen set to Attack the wait
    // ends and no fight is started.
    if (!arena || arena->getTeamType() != TEAM_TYPE::Attack) return TimeLostView::CloseTimeLostView(m_wait);
    Scene::singleton()->setSceneType(eSceneType::Arena);
    arena->StartPK();
    TimeLostView::AwaitReplies(m_wait, {MSG_CG_ARENA_REQUESTPK_G2C::kKey});
    SoundMgr::singleton()->playEffect(kToFightSound);
}

void TeamInfoView::ConfirmMirror() const {
    // Checked before anything is sent, so a beaten mirror costs neither a line-up nor a fight
    // request.
    if (ArenaManager::singleton()->GetMirrorStateFlagByIndex(m_target.mirror)) return Refuse(m_wait, kMirrorBeaten);
    SendLineUp(TEAM_TYPE::ArenaMirror);
    RequestFight(eSceneType::ArenaMirror);
    SoundMgr::singleton()->playEffect(kToFightSound);
}

void TeamInfoView::ConfirmExploration() const {
    const uint32_t creator = m_target.explorationCreatorId;
    FactionExploreInfo* exploration = FactionManager::singleton()->FindExploreByCreateID(creator);
    // Stays all zero when no exploration is found for the creator; the fight is requested even
    // then.
    std::array<uint32_t, kExploreInvites> invited{};
    if (exploration) {
        // Houses count from 1 in the target and from 0 in this call: house 3 asks for 2.
        const ExploreHouseState state = exploration->GetHouseStateByHouseNo(m_target.house - 1U, creator);
        if (state == ExploreHouseState::Cleared) return Refuse(m_wait, kHouseCleared);
        if (state == ExploreHouseState::Attempted) return Refuse(m_wait, kHouseAttempted);
        // The challenge flag is left alone when another player created the exploration.
        if (creator == Player::singleton()->GetRoleID()) exploration->SetChallengeFlag();
        invited = exploration->GetExploreInfo().inviteIds;
    }
    SendLineUp(TEAM_TYPE::Attack);
    RequestFight(eSceneType::Explore);
    // Goes out with the request, before there is any result: the state passed is
    // kHouseBeingFought.
    PackSend::singleton()->SendFightResultToAllInviter(creator, 0, m_target.house, kHouseBeingFought, invited);
}
