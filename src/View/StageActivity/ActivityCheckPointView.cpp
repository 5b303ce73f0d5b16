/*
 * Shows up to four difficulty stages of an activity checkpoint and takes the player on to the
 * chosen one. The stages come from the table rows of the checkpoint's group, and the entries used
 * come from the activity screen, capped at the daily allowance. A tap passes level, entry and
 * stamina checks before the choice is noted on the activity screen and the stage information
 * opens. The checkpoint type must be set before InitView, which derives everything else from it.
 */
#include "View/StageActivity/ActivityCheckPointView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Widgets/FloatMsgView.h"

#include <algorithm>

namespace {
// The kFirst tags up to 14 belong to row 0 and repeat every ten: the stage button of row 2 is 11 +
// 2 * 10 = 31. The difficulty images step by one instead.
enum Tag {
    kClose = 1,
    kOutside = 15,
    kFirstCost = 10,
    kFirstStage = 11,
    kFirstLock = 12,
    kFirstLockText = 13,
    kFirstCostMark = 14,
    kFirstDifficulty = 101,
    kEntriesLeft = 50,
    kNoEntriesLeft = 53,
};
enum Text : uint32_t {
    kOpensAtLevel = 10184,
    kEntriesText = 10123,
    kStageAllowanceUsed = 10124,
    kLockedStage = 10153,
    kNoStamina = 10154
};

// A fifth row would not fit this numbering: its cost would get tag 10 + 4 * 10 = 50 and its lock
// text 53, which are the two entry texts.
constexpr size_t kStagesShown = 4;
constexpr int kRowStep = 10;  // row i's widgets are tagged 10 x i apart
constexpr float kEntriesDelay = 1;
constexpr uint8_t kUnknownEntries = 5;
constexpr const char* kUnlockedDifficulty = "n_icon_nanduxuanze_unlock.png";

int RowTag(int firstTag, size_t row) {
    return firstTag + static_cast<int>(row) * kRowStep;
}

// The difficulty images are tagged 101 to 104.
int DifficultyTag(size_t row) {
    return kFirstDifficulty + static_cast<int>(row);
}

// Where the player stands today, as the activity screen read it.
uint8_t EntriesUsed() {
    const StageActivityView* screen = FindStageActivityView(Scene::singleton()->getSceneType());
    // Without the activity screen the count is unknown and this fallback is used; LoadEnterInfo
    // still caps it at the allowance.
    if (!screen) return kUnknownEntries;
    // Saturates before narrowing: 300 becomes 255, where a bare cast would give 44.
    return static_cast<uint8_t>(std::min<uint32_t>(screen->GetEnterNum(), UINT8_MAX));
}
}  // namespace

// A row belongs to the group that its id gives when divided by kActivityStagesPerGroup. The result
// points into the parser's table and owns nothing, so it must not outlive those rows. An unknown
// checkpoint gives an empty list.
std::vector<const _tagRES_ACTIVITY_BASE*> ActivityStagesOf(eACTIVITY_CHECKPOINT checkpoint) {
    std::vector<const _tagRES_ACTIVITY_BASE*> stages;
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(checkpoint);
    if (!rule) return stages;
    for (const _tagRES_ACTIVITY_BASE& row : ParserManager::singleton()->ta_base()) {
        if (row.id / kActivityStagesPerGroup == rule->stageGroup) stages.push_back(&row);
    }
    // The position in this list becomes the row on screen, so the table's own order must not
    // matter.
    std::ranges::sort(stages, {}, &_tagRES_ACTIVITY_BASE::id);
    return stages;
}

ActivityCheckPointView* ActivityCheckPointView::OpenActivityCheckPointView(Node& parent,
                                                                           eACTIVITY_CHECKPOINT checkpoint) {
    ActivityCheckPointView* view = CreateGameUILayer();
    if (!view) return nullptr;
    // A widget parent gets the view placed inside it; another kind of node takes it as a plain
    // child at the view's own z order.
    if (auto* widget = dynamic_cast<Widget*>(&parent)) {
        PlaceInWidget(*widget, view);
    } else {
        parent.addChild(view, view->Traits().z);
    }
    view->setActivityType(checkpoint);
    view->InitView();
    return view;
}

void ActivityCheckPointView::InitView() {
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(m_type);
    m_tower = rule && rule->tower;
    m_stages = ActivityStagesOf(m_type);
    LoadEnterInfo();

    // A group with fewer stages shows those it has; the other rows stay hidden and take no touches.
    const uint32_t level = Player::singleton()->GetRoleLevel();
    for (size_t row = 0; row < kStagesShown; ++row) {
        const bool shown = row < m_stages.size();
        for (const int tag : {kFirstStage, kFirstCost, kFirstLock, kFirstLockText, kFirstCostMark}) {
            SetWidgetVisible(RowTag(tag, row), shown);
        }
        SetWidgetVisible(DifficultyTag(row), shown);
        Get(RowTag(kFirstStage, row)).setTouchEnabled(shown);
        if (!shown) continue;
        const _tagRES_ACTIVITY_BASE& stage = *m_stages[row];
        SetNumber(RowTag(kFirstCost, row), stage.staminaCost);
        // A locked stage shows the lock and the level it needs in the place where an open one
        // shows its cost. The difficulty picture is replaced for open stages only.
        const bool locked = level < stage.requiredLevel;
        SetWidgetVisible(RowTag(kFirstLock, row), locked);
        SetWidgetVisible(RowTag(kFirstLockText, row), locked);
        SetWidgetVisible(RowTag(kFirstCostMark, row), !locked);
        SetWidgetVisible(RowTag(kFirstCost, row), !locked);
        if (locked) SetText(RowTag(kFirstLockText, row), FormatMSG(kOpensAtLevel, stage.requiredLevel));
        if (!locked) SetPicture(DifficultyTag(row), kUnlockedDifficulty);
    }
    // Both texts stay hidden until the timer fires, and ShowEntries then turns on exactly one of
    // them.
    SetWidgetVisible(kEntriesLeft, false);
    SetWidgetVisible(kNoEntriesLeft, false);
    scheduleOnce(kEntriesDelay, [this] { ShowEntries(); });
}

void ActivityCheckPointView::LoadEnterInfo() {
    const uint8_t most = DailyEntries();
    // The cap keeps most - m_enterNum from going below zero in ShowEntries: 5 used against an
    // allowance of 3 is stored as 3, which reads as none left.
    m_enterNum = std::min(EntriesUsed(), most);
}

// Peach and Tower are the two activities that open this choice. A closed screen, or one without an
// open choice, is passed over.
void ReloadActivityEntries() {
    for (const eSceneType battle : {eSceneType::Peach, eSceneType::Tower}) {
        const StageActivityView* screen = FindStageActivityView(battle);
        if (ActivityCheckPointView* choice = screen ? screen->getActivityCheckPointView() : nullptr) {
            choice->LoadEnterInfo();
        }
    }
}

uint8_t ActivityCheckPointView::DailyEntries() const {
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(m_type);
    return static_cast<uint8_t>(rule ? rule->dailyEntries : 0);
}

void ActivityCheckPointView::ShowEntries() {
    const uint8_t most = DailyEntries();
    const bool left = m_enterNum < most;
    SetWidgetVisible(kEntriesLeft, left);
    SetWidgetVisible(kNoEntriesLeft, !left);
    if (left) SetText(kEntriesLeft, FormatMSG(kEntriesText, most - m_enterNum, most));
}

void ActivityCheckPointView::OnTap(int tag) {
    if (tag == kClose || tag == kOutside) return OnEventCloseView();
    // Bounded by the stages really present, so OnStageChosen gets a valid index.
    for (size_t row = 0; row < std::min(kStagesShown, m_stages.size()); ++row) {
        if (tag == RowTag(kFirstStage, row)) return OnStageChosen(row);
    }
}

void ActivityCheckPointView::OnEventCloseView() {
    setCloseStyle(UIStyle::Popup);
    CloseWithStyle(true);
}

void ActivityCheckPointView::OnStageChosen(size_t index) {
    const _tagRES_ACTIVITY_BASE& stage = *m_stages[index];
    const Player& player = *Player::singleton();
    if (player.GetRoleLevel() < stage.requiredLevel) {
        // The remainder is the stage's place within its group, the counterpart of the division in
        // ActivityStagesOf.
        FloatMsgView::AddTips(FormatMSG(kLockedStage, stage.requiredLevel, stage.id % kActivityStagesPerGroup));
        return;
    }
    // The entries are counted for the whole checkpoint, but each stage compares them with its own
    // limit.
    if (m_enterNum >= stage.dailyLimit) return ShowTip(kStageAllowanceUsed);
    if (player.GetRoleExecution() < stage.staminaCost) {
        ShowTip(kNoStamina);
        if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->OnEventFetchingPower();
        return;
    }
    const eSceneType battle = m_tower ? eSceneType::Tower : eSceneType::Peach;
    // The choice is recorded on the screen of the running activity, so nothing happens if the
    // scene is no longer that activity's.
    StageActivityView* screen = Scene::singleton()->getSceneType() == battle ? FindStageActivityView(battle) : nullptr;
    if (!screen) return;
    const uint32_t stageId = stage.id;
    // The battle id comes from the third wave: 12343 gives (12343 - 3) / 10 = 1234, from which
    // InitActivityView finds the same row again through wave 12341.
    const _tagRES_ACTIVITY_BASE* row = ParserManager::singleton()->Get_RES_ACTIVITY_BASE_Data(stageId);
    if (!row) return;
    screen->setClickedActivity(stageId);
    // The tower also notes the checkpoint in the scene's choices, before the stage information
    // opens.
    if (m_tower) Scene::singleton()->Choices().towerCheckpoint = static_cast<TowerCheckpoint>(m_type);
    // The stage's battle is named by its last wave.
    OpenFightInfoView((row->fightIds[2] - 3U) / 10U);
    GuiMgr::singleton()->ReLoadTitleUI(false);
}
