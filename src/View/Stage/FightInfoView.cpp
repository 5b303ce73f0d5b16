/*
 * Fills and runs the panel that shows a stage before its battle. InitView hides the optional
 * widgets, then takes a campaign or an activity path by the battle's type; both end in ShowStage,
 * which draws the enemies and drops of one wave. UpdateView works out the fights left and the
 * sweep count, and the sweep and fight handlers rely on the numbers it stored. m_stage stays null
 * on the activity path, which is why taps other than the fight button stop early there. Sweeps and
 * resets go out as requests, each followed by a waiting view that lists the reply keys that answer
 * it.
 */
#include "View/Stage/FightInfoView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Sweep.h"
#include "Model/Requests/PackSend.h"
#include "Model/Stage/BattleRecordManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Stage/SweepBuyView.h"
#include "View/Stage/SweepResultView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"

namespace {

// Enemy heads take consecutive tags from 200 and drops from 220, so the third enemy drawn sits in
// widget 202.
enum Tag {
    kBackdrop = 10,
    kName = 11,
    kDescription = 12,
    kFight = 14,
    kThreeStars = 15,
    kTwoStars = 16,
    kOneStar = 17,
    kEmptyStars = 18,
    kOneTime = 19,
    kCost = 131,
    kFightsLeft = 132,
    kSweepPanel = 135,
    kDailyPanel = 136,
    kSweepHint = 137,
    kActivityHint = 138,
    kFirstEnemy = 200,
    kBossMark = 210,
    kFirstDrop = 220,
    kReset = 1321,
    kTickets = 1352,
    kSweepOnce = 1353,
    kSweepMany = 1354,
    kSweepManyCaption = 5452,
};

enum Text : uint32_t {
    kMultiSweepLocked = 10098,
    kSweepLocked = 10099,
    kSweepTimes = 10110,
    kConfirmReset = 10143,
    kNoFightsLeft = 10144,
    kNoResetsLeft = 10145,
    kNoVipPowers = 10146,
    kNoStamina = 10154,
};

constexpr uint8_t kAllStars = 3;
// A sweep or a reset that the server refuses is answered as a ticket purchase that bought nothing.
constexpr MsgKey kRefused = MSG_CG_SCENE_GETSWEEP_G2C::kKey;
constexpr float kBossScale = 1.14F;
constexpr Vec2 kBossMarkOffset{90, 100};  // from the corner of the boss's place

uint32_t Tickets() {
    return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::Sweeps);
}

bool IsEliteMapOpen() {
    const BattleManagerView* map = GuiMgr::Find<BattleManagerView>();
    return map && map->GetCampaign().IsElite();
}

// The scene type alone is not enough: the stage map must be open as well.
bool IsCampaignBattle() {
    return Scene::singleton()->getSceneType() == eSceneType::Campaign && GuiMgr::Find<BattleManagerView>();
}

// Picks the line-up that the team screen is opened for. For most battle kinds the scene type
// counts only while the matching screen is open; otherwise the choice falls back to Defence.
// Escort needs no open screen.
TEAM_TYPE LineUpKind() {
    const auto ifOpen = [](eSceneType origin, TEAM_TYPE kind) {
        return GuiMgr::FindByOrigin(origin) ? kind : TEAM_TYPE::Defence;
    };
    switch (Scene::singleton()->getSceneType()) {
    case eSceneType::ZorevEvadid: return ifOpen(eSceneType::ZorevEvadid, TEAM_TYPE::ZorevEvadid);
    case eSceneType::Escort: return TEAM_TYPE::Attack;
    case eSceneType::Peach: return ifOpen(eSceneType::Peach, TEAM_TYPE::Attack);
    case eSceneType::FriendCopy: return ifOpen(eSceneType::FriendCopy, TEAM_TYPE::FriendCopy);
    // The tower's line-up depends on the checkpoint tapped on its screen, so a closed screen, an
    // unknown checkpoint or one that is not a tower's gives Defence.
    case eSceneType::Tower: {
        const TowerActivityView* tower = GuiMgr::Find<TowerActivityView>();
        const ActivityCheckpointRule* rule = tower ? FindActivityCheckpoint(tower->getCheckPointClicked()) : nullptr;
        return rule && rule->tower ? rule->lineUp : TEAM_TYPE::Defence;
    }
    default: return IsCampaignBattle() ? TEAM_TYPE::Attack : TEAM_TYPE::Defence;
    }
}

void OfferStamina() {
    ShowTip(kNoStamina);
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->OnEventFetchingPower();
}

}  // namespace

// The id is stored first because both paths look their stage up by it.
void FightInfoView::InitView(uint32_t battleId) {
    m_battleId = battleId;
    // Everything optional starts hidden, since the paths below may return early when no row is
    // found and the activity path turns on just its hint and perhaps the boss mark.
    for (const Tag tag : {kThreeStars, kTwoStars, kOneStar, kEmptyStars, kOneTime, kSweepPanel, kDailyPanel, kSweepHint,
                          kBossMark, kActivityHint}) {
        SetWidgetVisible(tag, false);
    }
    GameController::GetBattleType(battleId) == kBattleOther ? InitActivityView() : InitGuanKaView();
}

void FightInfoView::onExit() {
    Screen::onExit();
    OnActivityStageInfoClosed();
}

void FightInfoView::InitGuanKaView() {
    m_stage = FindStage(m_battleId);
    if (!m_stage) return;
    ShowStage(m_stage->name.c_str(), m_stage->description.c_str(), m_stage->staminaCost, m_stage->fightIds[2]);

    // A stage without a record, or one that awards no stars, counts as 0 stars. With 2 stars, the
    // empty stars and the two-star image are both visible, and the sweep hint stands in for the
    // sweep panel. A stage without stars shows neither the panel nor the hint.
    const BattleRecord* record = FindStageRecord(m_battleId);
    const uint8_t stars = record && m_stage->starStage ? record->GetStarLvl() : 0;
    SetWidgetVisible(kOneTime, !m_stage->starStage);
    SetWidgetVisible(kEmptyStars, m_stage->starStage);
    SetWidgetVisible(kOneStar, stars == 1);
    SetWidgetVisible(kTwoStars, stars == 2);
    SetWidgetVisible(kThreeStars, stars == kAllStars);
    SetWidgetVisible(kSweepPanel, stars == kAllStars);
    SetWidgetVisible(kSweepHint, m_stage->starStage && stars != kAllStars);
    SetWidgetVisible(kDailyPanel, IsEliteMapOpen() && m_stage->dailyLimit != 0);
    UpdateView();
}

void FightInfoView::InitActivityView() {
    // An activity's stage is found through its first wave, whose id is the battle id followed by
    // the digit 1: battle 1234 matches wave 12341.
    const auto* stage = FindFirst(ParserManager::singleton()->ta_base(),
                                  [this](const auto& row) { return row.fightIds[0] == m_battleId * 10 + 1; });
    if (!stage) return;
    ShowStage(stage->name.c_str(), stage->description.c_str(), stage->staminaCost, stage->fightIds[2]);
    // Such a stage has no stars, sweeps or resets: the side panel says what a fight costs instead.
    SetWidgetVisible(kActivityHint, true);
}

// Both callers pass the third wave, so the picture, enemies and drops are those of that wave. The
// texts and the cost are set first and still appear when the wave has no row.
void FightInfoView::ShowStage(std::string name, std::string description, uint32_t staminaCost, uint32_t fightId) {
    SetText(kName, std::move(name));
    SetText(kDescription, std::move(description));
    SetNumber(kCost, staminaCost);
    const _tagRES_FIGHT* wave = ParserManager::singleton()->Get_RES_FIGHT_Data(fightId);
    if (!wave) return;
    SetPicture(kBackdrop, "map_" + std::to_string(wave->map) + ".jpg");
    ShowEnemies(*wave);
    ShowDrops(*wave);
}

void FightInfoView::ShowEnemies(const _tagRES_FIGHT& wave) {
    int tag = kFirstEnemy;
    // Empty slots are skipped without using up a widget: ids 5, 0, 7 fill widgets 200 and 201.
    for (const uint32_t heroId : wave.enemyIds) {
        if (heroId == 0) continue;
        HeroHeadView& head = HeroHeadView::In(Get(tag++));
        head.InitView(heroId, wave.enemyLevel, wave.enemyStars, wave.enemyQuality);
        head.EnableTip();
    }
    // The boss is marked only when it holds the last slot. It is then also the last head drawn,
    // which is what makes tag - 1 its widget.
    if (wave.bossId == 0 || wave.enemyIds[kTeamSize - 1] != wave.bossId) return;
    Widget& place = Get(tag - 1);
    HeroHeadView& boss = HeroHeadView::In(place);
    boss.setScale(boss.getScaleX() * kBossScale);
    SetWidgetVisible(kBossMark, true);
    Get(kBossMark).setPosition(place.getPosition() + kBossMarkOffset);
}

void FightInfoView::ShowDrops(const _tagRES_FIGHT& wave) {
    int tag = kFirstDrop;
    // Drops are listed from the end of the table row to its start, again without gaps for empty
    // entries.
    for (auto drop = std::rbegin(wave.drops); drop != std::rend(wave.drops); ++drop) {
        if (drop->itemId != 0) ShowReward(Get(tag++), drop->itemId).EnableTip();
    }
}

// Must run before the sweep buttons are used and again after anything that changes the record,
// tickets or stamina, because it alone sets m_fightsToday and m_sweepTimes.
void FightInfoView::UpdateView() {
    if (!m_stage) return;
    const BattleRecord* record = FindStageRecord(m_battleId);
    const uint32_t fought = record ? record->GetFightDaily() : 0;
    const uint32_t limit = m_stage->dailyLimit;
    // Capping the fights at the limit keeps the unsigned subtraction from wrapping: 5 fights
    // against a limit of 3 leave 3 - 3 = 0.
    const uint32_t left = limit - std::min(fought, limit);
    // Outside an elite map this is 0, so CheckDailyLimit lets the player through there.
    m_fightsToday = IsEliteMapOpen() ? fought : 0;
    SetText(kFightsLeft, std::to_string(left) + "/" + std::to_string(limit));
    SetWidgetVisible(kReset, limit != 0 && left == 0);

    // The count is the smallest of several bounds. With 8 tickets, 50 stamina at 12 a fight and 3
    // fights left, the bounds are 8, 50 / 12 = 4 and 3, so at most 3 sweeps are offered. A stage
    // that costs no stamina skips that bound, which also avoids dividing by zero.
    m_sweepTimes = std::min(Tickets(), kMostSweepsAtOnce);
    if (m_stage->staminaCost != 0) {
        m_sweepTimes = std::min(m_sweepTimes, Player::singleton()->GetRoleExecution() / m_stage->staminaCost);
    }
    if (limit != 0) m_sweepTimes = std::min(m_sweepTimes, left);
    SetNumber(kTickets, Tickets());
    SetText(kSweepManyCaption, FormatMSG(kSweepTimes, m_sweepTimes));
}

void FightInfoView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_EARLY_FIGHT_CLOSE_STAGE_INFO, CenterOf(kFight));
}

void FightInfoView::OnTap(int tag) {
    // The fight button comes before the null check because activity stages can be fought too. The
    // other handlers use m_stage or the campaign record and need a stage.
    if (tag == kFight) return OnEvent_Fight();
    if (!m_stage) return;
    switch (tag) {
    case kSweepOnce: OnEvent_SweepOnce(); break;
    case kSweepMany: OnEvent_SweepContinuous(); break;
    case kReset: OnEvent_ResetFightNum(); break;
    }
}

// With no tickets this opens the purchase view and fails, so the sweep that was asked for does not
// start by itself afterwards.
bool FightInfoView::CheckTickets() {
    if (Tickets() == 0) GuiMgr::Open<SweepBuyView>();
    return Tickets() != 0;
}

bool FightInfoView::CheckStamina() const {
    const bool enough = Player::singleton()->GetRoleExecution() >= m_stage->staminaCost;
    if (!enough) OfferStamina();
    return enough;
}

// A limit of 0 means that the stage has none. The count compared is the one from the last
// UpdateView.
bool FightInfoView::CheckDailyLimit() const {
    const bool allowed = m_stage->dailyLimit == 0 || m_fightsToday < m_stage->dailyLimit;
    if (!allowed) ShowTip(kNoFightsLeft);
    return allowed;
}

void FightInfoView::OnEvent_Fight() {
    // Only campaign battles are checked here. The daily limit is tested first, so a player who
    // lacks both is told about the limit and not offered stamina.
    if (m_stage && IsCampaignBattle() && !(CheckDailyLimit() && CheckStamina())) return;
    GuiMgr& gui = *GuiMgr::singleton();
    // The title bar's touch priority is given up here, and the flag set below makes
    // CloseFightInfoView skip its own removal. Closing with false keeps the battle id, so the
    // stage still counts as chosen while the team is arranged.
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->DelTouchPriority();
    OpenTeamInfoView(LineUpKind());
    gui.setNoTitlePriorityChange(true);
    CloseFightInfoView(false);
}

void FightInfoView::OnEvent_SweepOnce() {
    const Player& player = *Player::singleton();
    // Either VIP status or the level is enough to unlock a single sweep.
    if (player.GetRoleVipType() == 0 && player.GetRoleLevel() < kSweepLevel) return ShowTip(kSweepLocked);
    if (CheckTickets() && CheckStamina() && CheckDailyLimit()) StartSweep(1);
}

void FightInfoView::OnEvent_SweepContinuous() {
    // Refreshes the count first, since tickets or stamina may have changed since the panel was
    // drawn.
    UpdateView();
    if (!CheckTickets() || !CheckDailyLimit()) return;
    // Tickets and the daily limit have passed by now, so a count of 0 is put down to stamina.
    if (m_sweepTimes == 0) return OfferStamina();
    if (Player::singleton()->GetRoleVipType() < kMultiSweepVip) return ShowTip(kMultiSweepLocked);
    StartSweep(m_sweepTimes);
}

void FightInfoView::StartSweep(uint32_t times) const {
    // The narrowing cast holds as long as kMostSweepsAtOnce fits in a byte, as the callers pass 1
    // or a count capped by it.
    PackSend::singleton()->SendRequestStartSweep(m_battleId, static_cast<uint8_t>(times));
    TimeLostView::OpenTimeLostView({MSG_CG_SCENE_SWEEP_G2C::kKey, kRefused});
}

uint32_t FightInfoView::ResetsToday() const {
    const BattleRecord* record = FindStageRecord(m_battleId);
    return record ? record->GetResetTimes() : 0;
}

void FightInfoView::OnEvent_ResetFightNum() {
    // The price is that of the next reset: after 2 resets today, the third one's price is looked
    // up. The question shows that price and the 2 already made.
    const uint32_t price = GetIncPrice(kStageResetCostType, ResetsToday() + 1).amount;
    ComnPopView::Confirm(FormatMSG(kConfirmReset, price, ResetsToday()),
                         guarded(this, [this, price] { ResetFightNum(price); }));
}

// Runs after the player agrees. The price is the one shown in the question, so the token check
// matches what was accepted. It serves that check alone: the request carries just the battle id.
void FightInfoView::ResetFightNum(uint32_t price) const {
    const Player& player = *Player::singleton();
    const auto* powers = ParserManager::singleton()->Get_RES_VIP_LEVEL_POWER_Data(player.GetRoleVipType());
    if (!powers) return ShowTip(kNoVipPowers);
    if (ResetsToday() >= powers->stageResets) return ShowTip(kNoResetsLeft);
    if (player.GetRoleToken() < price) return BuyTokenQuickly();
    PackSend::singleton()->SendRequestRestFightNumDaily(m_battleId);
    TimeLostView::OpenTimeLostView({MSG_CG_BATTLERECORD_G2C::kKey, kRefused});
}
