/*
 * Runs the climb's map: fifteen stages, each with a box to open before the next stage can be
 * fought. GetNavigatorPos turns the player's progress into one stage and whether its box is still
 * pending, and the covers, the marker, the scroll width and the touch rules all follow from that
 * pair. Taps on a stage or box either show what is known or send a request, and the reply handlers
 * carry on from the stage remembered in m_askedStage or m_openingBox. Opponents are kept in the
 * player's saved record, which the stage panel reads. Around a battle the view is put aside and
 * brought back.
 */
#include "View/ZorevEvadid/ZorevEvadidView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/ZorevEvadid.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/GraySprite.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/ZorevEvadid/ZorevEvadidRewardView.h"
#include "View/ZorevEvadid/ZorevEvadidRuleView.h"

#include <cmath>

namespace {

enum Tag {
    kMap = 11,
    kMapImage = 111,
    kControls = 12,
    kRules = 121,
    kShop = 122,
    kReset = 123,
    kResetsLeft = 125,
    kStagePanel = 14,
    kOpponentHead = 1411,
    kFight = 1413,
    kClosePanel = 1414,
    kOpponentLevel = 1415,
    kOpponentName = 1416,
    kStageCount = 1417,
    kStageNumber = 1418,
    kNoRecord = 1419,
    kStageCaption = 1420,
};
// The stage buttons, then the boxes, of stages 1 to 15.
constexpr int kStageTags[] = {112, 113, 114, 115, 116, 117, 118, 119, 1110, 1111, 1112, 1113, 1114, 1115, 1116};
// Stage n is at index n - 1 in both arrays. The negated tags mark the covers laid over the buttons
// and boxes, so that these can be found and removed again.
constexpr int kBoxTags[] = {1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130, 1131};
constexpr int kHeadTags[] = {141, 142, 143, 144, 145};
constexpr int kMaskTags[] = {146, 147, 148, 149, 1410};

enum Text : uint32_t {
    kAwaitingTeam = 10176,
    kResetQuestion = 10195,
    kNoResetsLeft = 10198,
    kBonusLine = 10491,
};

constexpr int kAnimatedBoxTag = 12345;
constexpr uint8_t kOpaque = 255;
constexpr int kTenthStage = 10;
// One past the last stage, 16: the climb is won and no stage is left to mark.
constexpr int kAllDone = ZorevEvadidView::kStages + 1;
constexpr float kRevealMargin = 200;
constexpr float kTargetRaise = 30;
constexpr float kBoxEffectDrop = 20;
constexpr float kResetScrollSeconds = 0.1F;
constexpr uint8_t kBonusVip = 13;
constexpr uint32_t kBonusPercent = 50;
constexpr uint8_t kSecondResetVip = 10;
constexpr eTYPE_MALL_VIEW kClimbShop{5};
constexpr const char* kPopupSound = "ui_popup_window.mp3";

enum class BoxKind { Copper, Silver, Gold };

BoxKind KindOf(int stage) {
    // Tested first, since the last stage is a multiple of 3 too; 3, 6, 9 and 12 are silver.
    if (stage == ZorevEvadidView::kStages) return BoxKind::Gold;
    return stage % 3 == 0 ? BoxKind::Silver : BoxKind::Copper;
}

const char* ClosedBoxPicture(int stage) {
    switch (KindOf(stage)) {
    case BoxKind::Gold: return "icon_noisywilken_gold_notopen.png";
    case BoxKind::Silver: return "icon_noisywilken_silver_notopen.png";
    default: return "icon_noisywilken_copper_notopen.png";
    }
}

SpecialEffect IdleBoxEffect(int stage) {
    switch (KindOf(stage)) {
    case BoxKind::Gold: return SpecialEffect::ClimbGoldBoxIdle;
    case BoxKind::Silver: return SpecialEffect::ClimbSilverBoxIdle;
    default: return SpecialEffect::ClimbBronzeBoxIdle;
    }
}

SpecialEffect OpeningBoxEffect(int stage) {
    switch (KindOf(stage)) {
    case BoxKind::Gold: return SpecialEffect::ClimbGoldBoxOpen;
    case BoxKind::Silver: return SpecialEffect::ClimbSilverBoxOpen;
    default: return SpecialEffect::ClimbBronzeBoxOpen;
    }
}

int CurrentStage() {
    // The cap keeps later code from meeting a stage above kAllDone.
    return std::min<int>(Player::singleton()->GetZorevEvadidCurrentStage(), kAllDone);
}

uint8_t ClimbLevel() {
    const Player& player = *Player::singleton();
    const uint8_t level = player.GetZorevEvadidCurrentLev();
    // A climb level of 0 means none is set, and the role's own level is sent instead.
    return level != 0 ? level : player.GetRoleLevel();
}

bool Standing(const NWRcdFile_1_1::_ENEMY_HERO_RECORD& enemy) {
    // A unit id of 0 is an empty place in the team, not a living enemy.
    return enemy.unitId != 0 && !enemy.dead;
}

// The position of `tag` in the list, from 0, or -1 when it is not there.
int TagIndex(std::span<const int> tags, int tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

}  // namespace

// Rules

ClimbNavigator ZorevEvadidView::GetNavigatorPos() {
    const int current = CurrentStage();
    const int opened = Player::singleton()->GetLatestOpenStageIdx();
    // Stage 5 with box 4 opened gives {5, false}; with only box 3 opened it gives {4, true}, so
    // the player is held at box 4. After the last fight this gives {15, true} until its box is
    // opened, then {16, false}.
    if (current == 1 || opened >= current - 1) return {current, false};
    return {current - 1, true};
}

// Drops the saved stages that contradict the player's progress. At stage 4, an unpassed record of
// stage 3, a passed one of stage 4 and any of stage 5 go; passed ones of 1 to 3 and an unfinished
// one of 4 stay. The flag keeps init from repeating this.
void ZorevEvadidView::ResolveDeviceRecordDataConsistency(NWRcdT<NWRcdFile_1_1>& record) {
    const int current = CurrentStage();
    std::erase_if(record.stages, [current](const auto& entry) {
        const auto& [stage, kept] = entry;
        return (stage < current && !kept.passed) || (stage == current && kept.passed) || stage > current;
    });
    record.consistencyChecked = true;
    Player::singleton()->SaveZorevEvadidRecord();
}

bool ZorevEvadidView::IsEnenmyAllDeadInRecord(const NWRcdFile_1_1::_STAGE_RECORD* record) {
    // No record counts as nobody standing, as does an empty one, so that a tap on the stage asks
    // for a team.
    if (!record) return true;
    const size_t counted = std::min(record->enemies.size(), kTeamSize);
    return std::none_of(record->enemies.begin(), record->enemies.begin() + static_cast<ptrdiff_t>(counted), Standing);
}

uint32_t ZorevEvadidView::GetVipAddCoinPercent(uint8_t vip) {
    return vip >= kBonusVip ? kBonusPercent : 0;
}

// A server that sets no opening level gets no scaling by level.
uint32_t ZorevEvadidView::PreviewCoins(uint32_t coinBase) {
    const Player& player = *Player::singleton();
    auto coins = static_cast<float>(coinBase);
    if (const uint32_t bonus = GetVipAddCoinPercent(player.GetRoleVipType()))
        coins = std::trunc(coins * (1.0F + static_cast<float>(bonus) / 100.0F));
    if (const uint32_t openingLevel = GetConstValue(kConstZorevEvadidLevel))
        coins = std::trunc(coins * (static_cast<float>(player.GetRoleLevel()) / static_cast<float>(openingLevel)));
    return static_cast<uint32_t>(coins);
}

uint32_t ZorevEvadidView::GetSelectedBattleID() const {
    return Scene::GetZorevEvadidFightID(static_cast<uint32_t>(m_selected));
}

// Building

Widget& ZorevEvadidView::StageButton(int stage) const {
    // The clamp lets callers pass kAllDone, which gives the last stage, and keeps the index inside
    // the array.
    return Get(kStageTags[std::clamp(stage, 1, kStages) - 1]);
}

Widget& ZorevEvadidView::Box(int stage) const {
    return Get(kBoxTags[std::clamp(stage, 1, kStages) - 1]);
}

bool ZorevEvadidView::init() {
    SetWidgetVisible(kStagePanel, false);
    SetWidgetVisible(kNoRecord, false);
    Get<ScrollView>(kMap).setClipping(true);

    NWRcdT<NWRcdFile_1_1>& record = *Player::singleton()->GetNoisyWelkenRecord();
    // Before the map is built, so that no tap can meet a record that contradicts the progress.
    if (!record.consistencyChecked) ResolveDeviceRecordDataConsistency(record);

    InitStageBoxPos();
    InitStageBoxStatus();
    SetNavigator();
    UpdateResetRemainTimes();
    return true;
}

void ZorevEvadidView::onEnter() {
    Screen::onEnter();
    // The width to scroll to was worked out by SetNavigator during init.
    ScrollMapToCurrentRight();
}

void ZorevEvadidView::InitStageBoxPos() {
    const ParserManager& tables = *ParserManager::singleton();
    for (int stage = 1; stage <= kStages; ++stage) {
        const auto* row = tables.Get_RES_NOISY_WELKIN_STAGES_Data(static_cast<uint32_t>(stage));
        // A stage without a row keeps its place from the layout.
        if (!row) continue;
        StageButton(stage).setPosition({static_cast<float>(row->stageX), static_cast<float>(row->stageY)});
        Box(stage).setPosition({static_cast<float>(row->boxX), static_cast<float>(row->boxY)});
    }
}

// Covers what is not reached yet: {4, true} greys the stages and closes the boxes from 5 on, while
// {5, false} greys from 6 but closes from 5, as that box is still to be won. This only adds
// covers; UpdateStageStatus and UpdateBoxStatus take them off.
void ZorevEvadidView::InitStageBoxStatus() {
    m_navigator = GetNavigatorPos();
    const auto [last, pending] = m_navigator;
    for (int stage = last + 1; stage <= kStages; ++stage) {
        auto& button = static_cast<Button&>(StageButton(stage));
        // The old cover goes first, so that a second call after a reset does not stack another on
        // it.
        button.removeNodeByTag(-kStageTags[stage - 1]);
        GraySprite::addGrayToButton(button, button.getPictureName(), -kStageTags[stage - 1]);
    }
    if (last <= kTenthStage - 1) StageButton(kTenthStage).setColor({0, 0, 0});
    for (int stage = pending ? last + 1 : last; stage <= kStages; ++stage) {
        // A current stage of 0 would otherwise start the loop at a box that does not exist.
        if (stage < 1) continue;
        Widget& box = Box(stage);
        box.removeNodeByTag(-kBoxTags[stage - 1]);
        if (Sprite* closed = Sprite::create(ClosedBoxPicture(stage))) {
            closed->setPosition(box.getLocalBox().center());
            box.addNode(closed, 0, -kBoxTags[stage - 1]);
        }
    }
}

void ZorevEvadidView::UpdateStageStatus() {
    // Capped because the navigator can stand at 16, which has no button.
    const int last = std::min(GetNavigatorPos().stage, kStages);
    for (int stage = 1; stage <= last; ++stage) StageButton(stage).removeNodeByTag(-kStageTags[stage - 1]);
    if (last >= kTenthStage) StageButton(kTenthStage).setColor({255, 255, 255});
}

void ZorevEvadidView::UpdateBoxStatus() {
    const auto [last, pending] = GetNavigatorPos();
    for (int stage = 1; stage < std::min(last, kAllDone); ++stage) Box(stage).removeNodeByTag(-kBoxTags[stage - 1]);
    // A pending box loses its closed cover too, since SetNavigator puts the animated box in its
    // place.
    if (pending) Box(last).removeNodeByTag(-kBoxTags[last - 1]);
    if (last == kAllDone) Box(kStages).removeNodeByTag(-kBoxTags[kStages - 1]);
}

void ZorevEvadidView::UpdateNavigator() {
    SetNavigator();
    ScrollMapToCurrentRight();
}

// Moves the marker to the stage to fight or the box to open. The old marker is removed before the
// check for a finished climb, so that none is left behind then.
void ZorevEvadidView::SetNavigator() {
    m_navigator = GetNavigatorPos();
    const auto [stage, pending] = m_navigator;
    if (LightObjectView* old = m_target.get()) old->removeFromParent();
    if (stage == kAllDone) return;

    const LightOptions target{.type = ELightType::Kept, .rotation = 0, .scale = 1};
    if (!pending) {
        Widget& button = StageButton(stage);
        m_target = LightObjectView::CreateLightObject(button.getParent(), "uieffect_stage_target", button.getPosition(),
                                                      target);
    } else {
        // Only its look goes: the animated box in its place takes no touches, so the box itself still must.
        Widget& box = Box(stage);
        box.setOpacity(0);
        Node* map = box.getParent();
        m_target = LightObjectView::CreateLightObject(map, "uieffect_stage_target",
                                                      box.getPosition() + Vec2{0, kTargetRaise}, target);
        // The tag allows one animated box at a time; without this, a repeated call would pile them
        // up.
        if (map) map->removeChildByTag(kAnimatedBoxTag);
        if (LightObjectView* idle =
                LightObjectView::Decorate(IdleBoxEffect(stage), map, box.getPosition() - Vec2{0, kBoxEffectDrop}))
            idle->setTag(kAnimatedBoxTag);
    }
    SetMapWidth();
}

void ZorevEvadidView::SetMapWidth() {
    const auto [stage, pending] = m_navigator;
    const Widget& reference = stage == kAllDone             ? Box(kStages)
                              : pending || stage == kStages ? Box(stage)
                                                            : StageButton(stage);
    const float x = reference.getPosition().x + kRevealMargin;
    // The width only grows, so a stage further left does not narrow it; Reset sets it to 0 to
    // start over.
    if (x <= m_keptWidth) return;
    const auto& map = Get<ScrollView>(kMap);
    const float visible = map.getSize().width;
    // Never narrower than the window nor wider than the map. With a window of 960 and a map of
    // 2000, a stage at x 1100 gives 1300.
    m_keptWidth = x > visible ? std::min(x, map.getInnerSize().width) : visible;
}

void ZorevEvadidView::ScrollMapToCurrentRight() {
    auto& map = Get<ScrollView>(kMap);
    const float visible = map.getSize().width;
    // A negative offset moves the map to the left: 960 - 1300 = -340 brings x 1300 to the window's
    // right edge.
    if (m_keptWidth > visible) map.scrollTo({visible - m_keptWidth, 0});
}

void ZorevEvadidView::ResetScrollPosition() {
    Get<ScrollView>(kMap).scrollTo({0, 0}, kResetScrollSeconds);
}

void ZorevEvadidView::UpdateResetRemainTimes() {
    const Player& player = *Player::singleton();
    // The number shown follows this limit, while ResetProgress takes its own from the VIP table,
    // so a new limit has to be set in both places.
    const int allowed = player.GetRoleVipType() >= kSecondResetVip ? 2 : 1;
    const int used = player.GetDailyState(eDAILYSTATE_TYPE::ClimbResets);
    SetNumber(kResetsLeft, std::max(allowed - used, 0));
}

// Touches

void ZorevEvadidView::OnTap(int tag) {
    // TagIndex counts from 0 and stages from 1.
    if (const int stage = TagIndex(kStageTags, tag); stage >= 0) return OnEvent_StageClicked(stage + 1);
    if (const int box = TagIndex(kBoxTags, tag); box >= 0) return OnEvent_BoxClicked(box + 1);
    switch (tag) {
    case kRules: ZorevEvadidRuleView::Open(); break;
    case kShop: OpenMallView(kClimbShop); break;
    case kReset:
        // The question can outlast the map, so the callback holds it weakly and does nothing once
        // it is gone.
        ComnPopView::Confirm(GetMSG(kResetQuestion), [view = Weak<ZorevEvadidView>(this)] {
            if (view) view->ResetProgress();
        });
        break;
    case kFight: OnEvent_SelectTeam(); break;
    case kClosePanel:
        SoundMgr::singleton()->playEffect("ui_close.mp3");
        SetWidgetVisible(kStagePanel, false);
        break;
    }
}

// A locked stage leaves the selection as it was, so that an awaited team and a fight keep their stage.
void ZorevEvadidView::OnEvent_StageClicked(int stage) {
    const auto [current, pending] = GetNavigatorPos();
    if (stage > current) return;
    m_selected = stage;
    SoundMgr::singleton()->playEffect(kPopupSound);
    // With a box pending, the navigator's stage is already won: at {4, true} a tap on 4 shows it
    // as passed, and 5 is still locked.
    if (stage < current || pending) return ShowPassedStageInfo(stage);
    // One request at a time: a second would overwrite the stage that the awaited team belongs to.
    if (m_askedStage != 0) return ShowTip(kAwaitingTeam);
    const auto* record = Player::singleton()->GetNoisyWelkenRecord()->GetStageRecord(stage);
    // A saved team with someone standing is used again, so the enemies already beaten stay beaten;
    // otherwise a new team is asked for.
    if (record && !record->passed && !IsEnenmyAllDeadInRecord(record)) return ShowCurStageInfo();
    m_askedStage = stage;
    PackSend::singleton()->SendZorevEvadidGetEnemyTeam(ClimbLevel(), static_cast<uint8_t>(stage));
}

void ZorevEvadidView::ReceiveCurStageEnemyTeam(const NWRcdFile_1_1::_STAGE_RECORD& record) {
    if (m_askedStage == 0) return;
    // A passed stage tapped during the wait has changed the selection, so it goes back to the
    // stage that was asked for. Clearing m_askedStage makes a further reply without a request do
    // nothing.
    m_selected = std::exchange(m_askedStage, 0);
    Player& player = *Player::singleton();
    // Stored before the panel opens, because ShowCurStageInfo reads the team from the record.
    player.GetNoisyWelkenRecord()->stages[m_selected] = record;
    player.SaveZorevEvadidRecord();
    ShowCurStageInfo();
}

void ZorevEvadidView::OnEvent_SelectTeam() {
    SetWidgetVisible(kStagePanel, false);
    if (!OpenTeamInfoView(TEAM_TYPE::ZorevEvadid)) return;
    // The line-up needs the battle's id, which comes from the selected stage.
    if (TeamInfoView* lineUp = GuiMgr::Find<TeamInfoView>())
        lineUp->SetTarget({.climbBattleId = GetSelectedBattleID()});
}

void ZorevEvadidView::OnEvent_BoxClicked(int stage) {
    const auto [current, pending] = GetNavigatorPos();
    // Boxes before the navigator's stage are already opened.
    if (stage < current) return;
    if (stage == current && pending) {
        SoundMgr::singleton()->playEffect("ui_open_box.mp3");
        // Remembered for the reply: once the box counts as opened, GetNavigatorPos names the next
        // stage instead.
        m_openingBox = stage;
        PackSend::singleton()->SendZorevEvadidOpenBox(static_cast<uint8_t>(stage));
        return;
    }
    const auto* row = ParserManager::singleton()->Get_RES_ZOREVEVADID_REWARDS_Data(static_cast<uint32_t>(stage));
    if (!row) {
        FloatMsgView::AddTips("No resource!");
        return;
    }
    // Item 0 with `preview` set keeps the layout's item row as it is, since the real item is known
    // only from the reply.
    OpenRewardUI(PreviewCoins(row->coinBase), 0, 0, row->stoneBase, true);
}

void ZorevEvadidView::ResetProgress() {
    const Player& player = *Player::singleton();
    const auto* vip = ParserManager::singleton()->Get_RES_VIP_LEVEL_POWER_Data(player.GetRoleVipType());
    // Without a row for this VIP level, one reset a day is allowed.
    const uint32_t allowed = vip ? vip->zorevEvadidResets : 1;
    if (player.GetDailyState(eDAILYSTATE_TYPE::ClimbResets) >= allowed) return ShowTip(kNoResetsLeft);
    SetWidgetVisible(kStagePanel, false);
    // Only asks; the map is redrawn in Reset.
    PackSend::singleton()->SendZorevEvadidReset();
}

// Draws the map again from the player's present progress. The kept width goes to 0 first, as
// SetMapWidth would not shrink it, and covers are laid before the two updates remove those not
// needed.
void ZorevEvadidView::Reset() {
    m_keptWidth = 0;
    m_openingBox = 0;
    Get<ScrollView>(kMap).inner().removeChildByTag(kAnimatedBoxTag);
    Get(kMapImage).removeChildByTag(kAnimatedBoxTag);
    InitStageBoxStatus();
    UpdateStageStatus();
    UpdateBoxStatus();
    UpdateResetRemainTimes();
    // Has to come before SetNavigator, which hides a pending box again.
    for (int stage = 1; stage <= kStages; ++stage) Box(stage).setOpacity(kOpaque);
    SetNavigator();
}

// Boxes

void ZorevEvadidView::OpenBoxSuccess(const MSG_CG_ZOREVEVADID_OPENBOX_G2C& reply) {
    m_boxReply = {+reply.first, +reply.coins, +reply.itemId, +reply.itemCount};
    const int stage = m_openingBox != 0 ? m_openingBox : GetNavigatorPos().stage;
    Widget& box = Box(stage);
    Node* map = box.getParent();
    if (map) map->removeChildByTag(kAnimatedBoxTag);
    LightObjectView* opening =
        LightObjectView::CreateLightObject(OpeningBoxEffect(stage), map, box.getPosition() - Vec2{0, kBoxEffectDrop});
    // Without the effect or its animation the time is 0, so the reward still follows.
    const float seconds =
        opening && opening->getLightEffect() ? opening->getLightEffect()->GetRunningSequenceTime("Animation1") : 0;
    // The map and the reward wait until the opening animation has played; the values are copied
    // into the callback, so a later change of m_boxReply does not affect them.
    scheduleOnce("box opened", seconds, [this, coins = m_boxReply[1], item = m_boxReply[2], count = m_boxReply[3]] {
        OpenBoxSuccessCallBack(coins, item, count);
    });
}

void ZorevEvadidView::OpenBoxSuccessCallBack(uint32_t coins, uint32_t itemId, uint32_t itemCount) {
    const int stage = m_openingBox != 0 ? m_openingBox : GetNavigatorPos().stage;
    m_openingBox = 0;
    // SetNavigator had hidden the box under its animation; it is shown again before the navigator
    // moves on.
    Box(stage).setOpacity(kOpaque);
    UpdateNavigator();
    UpdateStageStatus();
    UpdateBoxStatus();
    const auto* row = ParserManager::singleton()->Get_RES_ZOREVEVADID_REWARDS_Data(static_cast<uint32_t>(stage));
    OpenRewardUI(coins, itemId, itemCount, row ? row->stoneBase : 0, false);
}

void ZorevEvadidView::OpenRewardUI(uint32_t coins, uint32_t itemId, uint32_t itemCount, uint32_t stoneBase,
                                   bool preview) const {
    const uint32_t bonus = GetVipAddCoinPercent(Player::singleton()->GetRoleVipType());
    // VIP 13 and above gets "50%"; an empty text tells the popup to leave out the bonus line.
    const std::string bonusText = bonus != 0 ? StringWithFormat("%u%%", bonus) : std::string();
    GuiMgr::Open<ZorevEvadidRewardView>([&](ZorevEvadidRewardView& view) {
        view.InitView(coins, itemId, itemCount, bonusText, preview);
        // After InitView, which decides where the stones go.
        view.SetStoneCount(stoneBase);
    });
}

// Stage panels

void ZorevEvadidView::ShowStageBaseInfo(int stage, const NWRcdFile_1_1::_STAGE_RECORD* record) {
    if (record) {
        PlayerHeadView2* head = PlayerHeadView2::AddPlayerHeadView2(record->roleId, 1);
        if (head && head->getHeadImage()) head->getHeadImage()->setScale(0.88F);
        Place(kOpponentHead, head);
        SetNumber(kOpponentLevel, record->roleLevel);
        SetText(kOpponentName, record->roleName);
    }
    SetText(kStageCount, StringWithFormat("/%d)", kStages));
    SetNumber(kStageNumber, stage);
    // The number's left edge depends on its digits, so the caption is placed after the number is
    // set.
    Get(kStageCaption).setPositionX(Get(kStageNumber).getBoundingBox().origin().x);
}

void ZorevEvadidView::ClearTeamHeroHeads() {
    // The type is spelled out because nullptr alone does not tell the template what is placed.
    for (const int tag : kHeadTags) Place<Node>(tag, nullptr);
    for (const int tag : kMaskTags) SetWidgetVisible(tag, false);
}

void ZorevEvadidView::ShowEnemyHead(size_t panel, const NWRcdFile_1_1::_ENEMY_HERO_RECORD& enemy) {
    const HeroLook look(enemy.unitId, enemy.unitLevel, enemy.hero.star, enemy.hero.quality);
    if (HeroHeadView* head = Place(kHeadTags[panel], HeroHeadView::AddHeroHead(look, kNoTag, 1.04F)))
        head->ScaleStar(1.5F, -5);
}

// Shows the selected stage ready to fight, from its saved team. Heads close up to the left: unit
// ids 7, 0, 9 fill panels 0 and 1, and so `panel` is counted apart from `i`. Masks lie on the dead
// ones only.
void ZorevEvadidView::ShowCurStageInfo() {
    SetWidgetVisible(kStagePanel, true);
    SetWidgetVisible(kNoRecord, false);
    const auto* record = Player::singleton()->GetNoisyWelkenRecord()->GetStageRecord(m_selected);
    ShowStageBaseInfo(m_selected, record);
    ClearTeamHeroHeads();
    SetWidgetVisible(kFight, true);
    if (!record) return;
    size_t panel = 0;
    for (size_t i = 0; i < std::min(record->enemies.size(), kTeamSize); ++i) {
        const auto& enemy = record->enemies[i];
        if (enemy.unitId == 0) continue;
        ShowEnemyHead(panel, enemy);
        SetWidgetVisible(kMaskTags[panel], enemy.dead);
        ++panel;
    }
}

void ZorevEvadidView::ShowPassedStageInfo(int stage) {
    SetWidgetVisible(kStagePanel, true);
    SetWidgetVisible(kNoRecord, false);
    const auto* record = Player::singleton()->GetNoisyWelkenRecord()->GetStageRecord(stage);
    // A passed stage can lack a record on this device; it then gets the notice and no heads.
    if (!record) {
        SetWidgetVisible(kNoRecord, true);
        SetWidgetVisible(kFight, false);
        ClearTeamHeroHeads();
        ShowStageBaseInfo(stage, nullptr);
        return;
    }
    ShowStageBaseInfo(stage, record);
    ClearTeamHeroHeads();
    SetWidgetVisible(kFight, false);
    for (size_t i = 0; i < std::min(record->enemies.size(), kTeamSize); ++i) {
        if (record->enemies[i].unitId == 0) continue;
        // Here a head keeps its place in the team, so ids 7, 0, 9 fill panels 0 and 2.
        ShowEnemyHead(i, record->enemies[i]);
        // The stage is won, so each enemy shown is masked, whatever its record says.
        SetWidgetVisible(kMaskTags[i], true);
    }
}

// During a battle the map waits off the screen, on the stack no longer.

void ZorevEvadidView::PutAside(UI_MEMORY_OPEN_TAG& memory) {
    memory.screen = this;
    GuiMgr& gui = *GuiMgr::singleton();
    // Popped only when this view is on top, so that another screen's entry is not taken off.
    if (gui.GetBackUI() == this) gui.PopUI();
    removeFromParent();
    GuiMgr::Forget<ZorevEvadidView>();
}

bool ZorevEvadidView::BringBack(UI_MEMORY_OPEN_TAG& /*memory*/) {
    GuiMgr& gui = *GuiMgr::singleton();
    // When another map has been opened meanwhile, this one stays off the screen and the caller
    // gets false.
    if (GuiMgr::Find<ZorevEvadidView>()) return false;
    GuiMgr::Remember(gui.addChild(this, Traits().z));
    gui.AddUI(this);
    gui.ReLoadTitleUI(false);
    OnPopFromMemory();
    // The battle may have moved the progress on, so the marker, scroll and covers are brought up
    // to date.
    UpdateNavigator();
    UpdateStageStatus();
    UpdateBoxStatus();
    return true;
}
