/*
 * Presents a stage where an item drops, and fills a screen's three source slots with such rows.
 * ShowSources() makes a row for each stage found, or a line of text when there is none. InitView()
 * writes what stays fixed, while Refresh() sets what battles change and runs each time the row
 * enters. A tap relies on the m_open that Refresh() last stored.
 */
#include "View/Item/DropInfoView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "Model/Stage/BattleRecordManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroListView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Widgets/FloatMsgView.h"
#include "Widgets/Layouts.h"

namespace {
enum Tag { kBack = 1, kImage = 11, kChapter = 12, kName = 13, kElite = 20, kClosed = 21, kFightsLeft = 22, kGo = 38 };
enum Text : uint32_t { kChapterTitle = 10059, kNoSource = 10137, kStageClosed = 10140, kChapterNumerals = 10451 };

constexpr size_t kRows = 3;
constexpr uint32_t kFirstStage = 10101;
constexpr uint32_t kFirstEliteStage = 20103;

const BattleRecord* RecordOf(uint32_t stageId) {
    return Player::singleton()->GetBattleRecordManager()->FindBattleRecord(stageId);
}

bool IsOpen(const _tagRES_BATTLE& stage) {
    // The first elite stage opens by level alone; below that level it still falls through to the
    // test for the stage before it.
    if (stage.id == kFirstEliteStage && Player::singleton()->GetRoleLevel() >= stage.requiredLevel) return true;
    // The very first stage has no condition; the others need a battle record of their previous
    // stage.
    return stage.id == kFirstStage || RecordOf(stage.previousId);
}
}  // namespace

DropInfoView* DropInfoView::OpenDropInfoView(uint32_t stageId) {
    DropInfoView* row = CreateGameUILayer();
    if (row) row->InitView(stageId);
    return row;
}

void DropInfoView::ShowSources(const GameUILayer& screen, int firstTag, uint32_t itemId) {
    const std::vector<uint32_t> stages = StagesToFarm(itemId, kRows);
    for (size_t i = 0; i < kRows; ++i) {
        screen.Place(firstTag + static_cast<int>(i), i < stages.size() ? OpenDropInfoView(stages[i]) : nullptr);
    }
    if (!stages.empty()) return;
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    auto* elsewhere = Layouts::instance().create<Label>("message");
    elsewhere->setTextArea(screen.Get(firstTag).getSize());
    elsewhere->setText(item ? std::string(item->sourceText) : GetMSG(kNoSource));
    screen.Place(firstTag, elsewhere);
}

void DropInfoView::InitView(uint32_t stageId) {
    m_stageId = stageId;
    const _tagRES_BATTLE* stage = ParserManager::singleton()->Get_RES_BATTLE_Data(stageId);
    // m_stageId is kept even without a table row; m_open then stays false, and a tap only shows
    // the closed tip.
    if (!stage) return;
    SetPicture(kImage, stage->image + ".png");
    // The middle digits of the id pick the chapter numeral: 10203 / 100 % 100 is 2, which gives
    // text 10453.
    SetText(kChapter, FormatMSG(kChapterTitle, GetMSG(kChapterNumerals + stageId / 100 % 100), ""));
    SetText(kName, stage->chapterName + " (" + stage->name + ")");
    SetWidgetVisible(kElite, stageId > kNoEliteStageCleared);
}

void DropInfoView::onEnter() {
    GameUILayer::onEnter();
    Refresh();
}

void DropInfoView::Refresh() {
    const _tagRES_BATTLE* stage = ParserManager::singleton()->Get_RES_BATTLE_Data(m_stageId);
    if (!stage) return;
    m_open = IsOpen(*stage);
    SetWidgetVisible(kClosed, !m_open);
    SetWidgetVisible(kGo, m_open);
    SetWidgetVisible(kFightsLeft, m_open && stage->dailyLimit > 0);
    const BattleRecord* record = RecordOf(m_stageId);
    // Capping at the limit keeps the unsigned subtraction below from wrapping: 5 fights against a
    // limit of 3 leave 0, not a huge number. Without a record, no fights are counted.
    const uint32_t fought = std::min<uint32_t>(record ? record->GetFightDaily() : 0, stage->dailyLimit);
    SetText(kFightsLeft, StringWithFormat("(%d / %d)", stage->dailyLimit - fought, stage->dailyLimit));
}

void DropInfoView::OnTap(int tag) {
    if (tag != kBack) return;
    if (!m_open) return ShowTip(kStageClosed);
    GuiMgr* gui = GuiMgr::singleton();
    gui->PushMemoryUI(GuiMgr::Find<HeroListView>());
    OpenBattleMgrView(m_stageId, true);
}
