/*
 * Shows one convoy that may be robbed and leads on to choosing the attack team. Both public Init
 * calls look up the manager's current rob target, one among the enemies and one on the road, and
 * share InitView, which copies the record and starts the countdown. The update method takes whole
 * seconds off that countdown, and ShowCounts can renew the robbery numbers in the copy.
 * OnEventFight relies on that copy and on the time left for its checks before the line-up opens.
 */
#include "View/Escort/EscortTeamInfoView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Player/Player.h"
#include "View/Escort/EscortView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kHeadPanel = 479,
    kFightButton = 480,
    kCountDownCaption = 484,
    kCloseButton = 485,
    kLevelLabel = 491,
    kNameLabel = 497,
    kEncountersLabel = 2015,
    kRobbedLabel = 2019,
    kKeptShareLabel = 2020,
    kTimeLabel = 2021,
    kFirstItem = 2275,  // to 2278, of which the first three are filled
};
enum Text : uint32_t {
    kRobbedEnough = 11023,
    kNoRobberiesLeft = 11022,
    kArrived = 11024,
    kRobbedByYou = 11025,
    kRoadOver = 11041,
};

constexpr int kHeroPanels[] = {502, 504, 505, 506, 507};
constexpr float kHeadScale = 0.9F;
constexpr float kHeroScale = 0.8F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;

int64_t ServerTime() {
    return GuiMgr::singleton()->getServerTime();
}
}  // namespace

bool EscortTeamInfoView::InitEnmyView() {
    const HUSONG_tag* convoy = HuSongMgr::singleton()->GetEnmyObjByID(HuSongMgr::singleton()->getRoleID2Rob());
    if (convoy) InitView(*convoy);
    return convoy != nullptr;
}

bool EscortTeamInfoView::InitHuSongView() {
    const HUSONG_tag* convoy = HuSongMgr::singleton()->GetHuSongObjByID(HuSongMgr::singleton()->getRoleID2Rob());
    if (convoy) InitView(*convoy);
    return convoy != nullptr;
}

void EscortTeamInfoView::InitView(const HUSONG_tag& convoy) {
    // Copied before ShowCounts below, which writes into the copy; later checks do not need the
    // manager's record to last.
    m_convoy = convoy;
    Place(kHeadPanel, PlayerHeadView2::AddPlayerHeadView2(convoy.headCode, kHeadScale));
    SetNumber(kLevelLabel, convoy.level);
    SetText(kNameLabel, convoy.name.str());
    ShowCounts(convoy.timesRobbed, convoy.timesEncountered);

    m_remaining = static_cast<float>(EscortSecondsLeft(convoy.startTime, ServerTime()));
    m_gathered = 0;
    ShowTime();

    if (const auto* row = ParserManager::singleton()->Get_RES_HUSONGTULV_DATA_Data(convoy.kind)) {
        for (size_t index = 0; index < std::size(row->rewards); ++index) {
            Widget& panel = Get(kFirstItem + static_cast<int>(index));
            panel.removeAllNodes();
            // A prize that the convoy carries is what robbing it takes.
            if (row->rewards[index].itemId == 0) continue;
            // The carried prize decides whether the panel is filled, while the item and count
            // shown come from robRewards at the same index.
            const TableReward& taken = row->robRewards[index];
            ShowReward(panel, taken.itemId, taken.count).EnableTip();
        }
    }

    HuSongMgr& escorts = *HuSongMgr::singleton();
    for (size_t panel = 0; panel < std::size(kHeroPanels); ++panel) {
        Widget& slot = Get(kHeroPanels[panel]);
        slot.removeAllNodes();
        // The order is turned round: with 5 positions, panel 0 takes position 4 and panel 4 takes
        // position 0. There must be at least as many positions as panels, or the subtraction drops
        // below 0.
        const _tagSERVER_HERO_INFO* hero = escorts.GetHeroInfo2Rob(kTeamSize - 1 - panel);
        if (!hero || hero->id == 0) continue;
        const auto id = static_cast<int>(hero->id);
        HeroHeadView* head =
            HeroHeadView::AddHeroHead({hero->id, hero->level, hero->star, hero->quality}, id, kHeroScale);
        if (!head) continue;
        head->ScaleStar(kStarScale, kStarShift);
        Place(kHeroPanels[panel], head);
    }
    // The countdown has nothing to run on before this, so updates start here.
    scheduleUpdate();
}

void EscortTeamInfoView::ShowCounts(uint8_t timesRobbed, uint8_t timesEncountered) {
    if (m_convoy) {
        m_convoy->timesRobbed = timesRobbed;
        m_convoy->timesEncountered = timesEncountered;
    }
    SetText(kKeptShareLabel, FormatKeptShare(timesRobbed));
    SetNumber(kEncountersLabel, timesEncountered);
    SetNumber(kRobbedLabel, timesRobbed);
}

void EscortTeamInfoView::ShowTime() {
    const bool over = m_remaining <= 0;
    if (over) SetText(kCountDownCaption, GetMSG(kRoadOver));
    Get(kFightButton).setBright(!over);  // an arrived convoy is out of reach; a tap says so
    SetWidgetVisible(kTimeLabel, !over);
    if (!over) SetText(kTimeLabel, FormatEscortTime(static_cast<int64_t>(m_remaining)));
}

void EscortTeamInfoView::update(float dt) {
    if (m_remaining <= 0) return;
    m_gathered += dt;
    if (m_gathered < 1) return;
    // Keeps the fraction: frames of 0.4 add up to 1.2, one second goes and 0.2 stays. A frame of 3
    // seconds takes off one now and leaves the rest to the following frames.
    m_gathered -= 1;
    m_remaining = std::max(m_remaining - 1, 0.0F);
    ShowTime();
}

void EscortTeamInfoView::OnTap(int tag) {
    switch (tag) {
    case kFightButton: OnEventFight(); break;
    case kCloseButton: GuiMgr::Close<EscortTeamInfoView>(); break;
    }
}

void EscortTeamInfoView::OnEventFight() {
    // The test for a convoy must come first, as the lines below read it unchecked.
    if (!m_convoy || m_remaining <= 0) return ShowTip(kArrived);
    if (Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::RobberiesToday) >= kRobberiesPerDay)
        return ShowTip(kNoRobberiesLeft);
    // This limit belongs to the convoy; the one above is the player's for the day.
    if (m_convoy->timesRobbed >= kRobbedAtMost) {
        FloatMsgView::AddTips(FormatMSG(kRobbedEnough, kRobbedAtMost));
        return;
    }
    if (HasRobbedEscort(*m_convoy, Player::singleton()->GetRoleID())) return ShowTip(kRobbedByYou);
    if (!OpenTeamInfoView(TEAM_TYPE::Attack)) return;
    // The target is the convoy chosen on the road screen, not the copy held here; with no such
    // screen or choice the line-up opens without one set.
    const EscortView* road = GuiMgr::Find<EscortView>();
    const HUSONG_tag* chosen = road ? road->getHuSongObj() : nullptr;
    if (TeamInfoView* lineUp = GuiMgr::Find<TeamInfoView>(); lineUp && chosen) lineUp->SetTarget({.convoy = *chosen});
}
