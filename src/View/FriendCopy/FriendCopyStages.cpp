/*
 * Shows the friend copy's stages as a horizontal list and sends the request that starts a fight.
 * Each cell works out its state from the player's values on every frame and redraws only when the
 * state differs, so a changed value shows up without anyone telling the list. FriendCopyStageState
 * is the one rule behind both the drawing and the permission to fight. List indexes count from 0,
 * stage numbers from 1.
 */
#include "View/FriendCopy/FriendCopyStages.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Social.h"
#include "Model/Protocol/Sweep.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum MgrTag { kTableHost = 15912, kHighestPassed = 16061, kSweep = 15919, kUnused = 15913 };
enum CellTag {
    kBackground = 16081,
    kFigurePanel = 12,
    kLockedMark = 15956,
    kPassedMark = 16098,
    kLostMark = 16279,
    kStageName = 16099,
    kFriendFirst = 16087,
    kMeFirst = 4223,
    kFigure = 10009,  // made in code
};
enum Text : uint32_t {
    kFirstStageName = 10867,
    kSweepVip = 10863,
    kNothingToSweep = 10748
};  // 10864 measures a wide letter

constexpr float kFigureScale = 1.5F;
constexpr float kTableScale = 10000;
constexpr int kMarkZ = 1100;
constexpr uint32_t kLevelFromPlayer = 1;

Player& Me() {
    return *Player::singleton();
}

// Finds a row by its place in the table, not by its id, and gives null past the end.
// OnEvent_Fighting looks up the same table by stage id instead.
const _tagRES_FRIENDCOPYGUANKA_DATA* StageRow(unsigned int index) {
    const auto& stages = ParserManager::singleton()->friendcopy_stages();
    if (index >= stages.Size()) return nullptr;
    auto it = stages.begin();
    std::advance(it, index);
    return &*it;
}
}  // namespace

// With the player's stage at 3, indexes 0 and 1 are Passed, index 2 is Open, or Lost if the losing
// flag is set, and index 3 onwards is Locked. At 0 no stage matches or lies below it, so the whole
// list is Locked.
FRIENDCOPY_GUANKASTATE FriendCopyStageState(unsigned int index) {
    const uint32_t current = Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyStage);
    const uint32_t stage = index + 1;
    if (stage == current)
        return Me().GetFriendCopyFightingLoseFlag() ? FRIENDCOPY_GUANKASTATE::Lost : FRIENDCOPY_GUANKASTATE::Open;
    return stage < current ? FRIENDCOPY_GUANKASTATE::Passed : FRIENDCOPY_GUANKASTATE::Locked;
}

bool FriendCopyGuanKaCellView::init() {
    scheduleUpdate();
    return true;
}

void FriendCopyGuanKaCellView::InitView(unsigned int index) {
    m_index = index;
    // Forgetting the old state makes the update below draw in full, even if the new stage has the
    // same state as the one this cell showed before.
    m_state.reset();
    const _tagRES_FRIENDCOPYGUANKA_DATA* row = StageRow(index);
    SetText(kStageName, GetMSG(kFirstStageName + index));
    if (row) SetPicture(kBackground, StringWithFormat("n_bg_friendcopy_guanka%d.png", row->background));
    UpdateGuanKaState(FriendCopyStageState(index));
}

void FriendCopyGuanKaCellView::update(float /*dt*/) {
    UpdateGuanKaState(FriendCopyStageState(m_index));
}

void FriendCopyGuanKaCellView::UpdateGuanKaState(FRIENDCOPY_GUANKASTATE state) {
    // update() comes through here on every frame; without this return the figure would be rebuilt
    // each time and its animation would never get past the start.
    if (m_state == state) return;
    m_state = state;
    const bool open = state == FRIENDCOPY_GUANKASTATE::Open;
    SetWidgetVisible(kLockedMark, state == FRIENDCOPY_GUANKASTATE::Locked);
    SetWidgetVisible(kPassedMark, state == FRIENDCOPY_GUANKASTATE::Passed);
    SetWidgetVisible(kLostMark, state == FRIENDCOPY_GUANKASTATE::Lost);
    for (const int button : {kFriendFirst, kMeFirst}) {
        SetWidgetVisible(button, open);
        EnableWidgt(button, open);
    }
    for (const int mark : {kLockedMark, kPassedMark, kLostMark}) Get(mark).setZOrder(kMarkZ);

    Widget& panel = Get(kFigurePanel);
    // Only the tagged figure is taken out, so whatever else the panel holds stays.
    panel.removeNodeByTag(kFigure);
    const _tagRES_FRIENDCOPYGUANKA_DATA* row = StageRow(m_index);
    if (!row) return;
    const auto* look = ParserManager::singleton()->Get_RES_HEROSKELETON_Data(row->figureHeroId);
    SkeletonView* figure = SkeletonView::CreateArmature(look, "stand");
    if (!figure) return;
    // The table gives the scale in ten-thousandths: 8000 makes 1.5 * 0.8 = 1.2. Without a skeleton
    // row the figure keeps 1.5.
    figure->setScale(kFigureScale * (look ? static_cast<float>(look->scale) / kTableScale : 1.0F));
    if (look) figure->SetClr(look->tint);
    figure->setPosition({panel.getSize().width / 2, 0});
    figure->setTag(kFigure);
    panel.addNode(figure);
    // Only the open stage's figure moves and has its colours. Nothing has to undo the grey later,
    // as a change of state builds a new figure.
    if (!open) {
        figure->StopAni();
        figure->ChangeToGray();
    }
}

void FriendCopyGuanKaCellView::OnTap(int tag) {
    if (tag == kFriendFirst || tag == kMeFirst) OnEvent_Fighting(m_index + 1, tag);
}

void FriendCopyGuanKaCellView::OnEvent_Fighting(uint32_t stage, int button) {
    // Asked again at the moment of the tap, so a button that still shows from the last frame can't
    // start a stage that is no longer open. The stage counts from 1 and has to be at least 1 for
    // the subtraction.
    if (FriendCopyStageState(stage - 1) != FRIENDCOPY_GUANKASTATE::Open) return;
    const uint32_t stageId = FriendCopyStageId(stage);
    const _tagRES_FRIENDCOPYGUANKA_DATA* row = ParserManager::singleton()->friendcopy_stages().FindData(stageId);
    const Friend* chosen = GetFriend();
    uint32_t level = Me().GetRoleLevel();
    // The friend's level counts only if the row asks for it and a friend is chosen; otherwise the
    // player's own level stands. The level is then added to the stage id: with the player at 30
    // and the friend at 42, such a row sends the id plus 42.
    if (row && row->levelSource != kLevelFromPlayer && chosen) level = chosen->GetLevel();
    PackSend::singleton()->SendRequestFight(eSceneType::FriendCopy, stageId + level, button == kFriendFirst, 0, {}, 0);
    Scene::singleton()->setSceneType(eSceneType::FriendCopy);
}

bool FriendCopyGuanKaMgrView::init() {
    scheduleUpdate();
    return true;
}

void FriendCopyGuanKaMgrView::InitView() {
    Widget& area = Get(kTableHost);
    // A second call would otherwise put a new list on top of the old one.
    area.removeAllNodes();
    auto* list = RowList<FriendCopyGuanKaCellView>::In(
        area, [](FriendCopyGuanKaCellView& row, int index) { row.InitView(static_cast<unsigned>(index)); },
        {.gap = 0, .direction = ScrollDirection::Horizontal});
    m_stages = list;
    const auto count = static_cast<uint32_t>(ParserManager::singleton()->friendcopy_stages().Size());
    list->SetCount(static_cast<int>(count));
    UpdateMaxFightIDPassed();
    // Brings the current stage into view with its neighbours. Of 10 stages, stage 5 passes 3, the
    // index of the stage before it; stage 10, or a higher value cut to 10, passes 7, the third
    // from the end. Below 3 the list stays at its start, which also keeps the unsigned
    // subtractions from wrapping.
    const uint32_t current = std::min<uint32_t>(Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyStage), count);
    if (current >= 3) list->ScrollTo(static_cast<int>(current == count ? current - 3 : current - 2));
}

void FriendCopyGuanKaMgrView::update(float /*dt*/) {
    UpdateMaxFightIDPassed();
}

void FriendCopyGuanKaMgrView::UpdateMaxFightIDPassed() {
    SetText(kHighestPassed, StringWithFormat("%d", Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyBestStage)));
}

void FriendCopyGuanKaMgrView::OnTap(int tag) {
    if (tag == kSweep) OnEvent_Sweep();
}

void FriendCopyGuanKaMgrView::OnEvent_Sweep() {
    if (Me().GetRoleVipType() < GetConstValue(kConstFriendCopySweepVip)) return ShowTip(kSweepVip);
    // Sweeping needs a best stage no lower than the current one: with the current stage at 4, a
    // best of 3 is refused and a best of 4 goes through.
    if (Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyBestStage) <
        Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyStage))
        return ShowTip(kNothingToSweep);
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_SWEEP_G2C::kKey});
    PackSend::singleton()->SendRequestSweepFriendCopy();
}

void OpenFriendCopyGuanKaMgrView() {
    if (FriendCopyGuanKaMgrView* view = GuiMgr::Open<FriendCopyGuanKaMgrView>()) {
        view->InitView();
        GuiMgr::singleton()->ReLoadTitleUI(false);
    }
}
