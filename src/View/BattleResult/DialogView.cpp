/*
 * Plays the lines of one occasion in the order of their keys. InitView queues them and shows the
 * first, each tap runs ReFresh to take the next off the queue, and an empty queue leads to Finish,
 * which hands control back to the map or the battle. The title bar is hidden while narration is
 * shown and comes back with speech or when Finish closes the dialogue.
 */
#include "View/BattleResult/DialogView.h"

#include "Data/ParserManager.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleManagerView.h"

namespace {
enum Tag {
    kSpeechPanel = 1,
    kNarrationPanel = 2,
    kLeftHead = 11,
    kRightHead = 12,
    kLeftName = 13,
    kRightName = 14,
    kSpeech = 15,
    kNarration = 21,
    kLeftNamePlate = 131,
    kRightNamePlate = 141,
};

constexpr uint32_t kLinesPerOccasion = 100;
// Over whatever its parent shows.
void ShowTitleBar(bool shown) {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->setVisible(shown);
}
}  // namespace

void DialogView::InitView(uint32_t key) {
    const uint32_t first = key - key % kLinesPerOccasion;
    // Undoes KeyOf: 10109500 has the hundreds digit 5, which gives 4, AfterGo; its lines run from
    // 10109500 to 10109599.
    m_occasion = static_cast<DIALOGVIEW_TYPE>(static_cast<int>(key / kLinesPerOccasion % 10) - 1);
    for (uint32_t line = 0; line < kLinesPerOccasion; ++line) {
        // Gaps in the numbering are skipped.
        if (const auto* row = ParserManager::singleton()->Get_RES_DialogMessage_Data(first + line))
            m_lines.push_back(row);
    }
    SetWidgetVisible(kSpeechPanel, false);
    SetWidgetVisible(kNarrationPanel, false);
    ReFresh();
}

void DialogView::ReFresh() {
    // Also reached straight from InitView when the occasion has no lines.
    if (m_lines.empty()) return Finish();
    const _tagRES_DialogMessage& line = *m_lines.front();
    m_lines.pop_front();

    const bool narrated = line.fullScreen != 0;
    SetWidgetVisible(kSpeechPanel, !narrated);
    SetWidgetVisible(kNarrationPanel, narrated);
    ShowTitleBar(!narrated);
    if (narrated) return SetText(kNarration, line.text);
    HeroSpeaking(line);
}

void DialogView::HeroSpeaking(const _tagRES_DialogMessage& line) {
    const bool right = line.rightSide != 0;
    const std::string head = line.headImage;
    SetWidgetVisible(kLeftNamePlate, !right);
    SetWidgetVisible(kRightNamePlate, right);
    // A line without a picture hides both heads.
    SetWidgetVisible(kLeftHead, !right && !head.empty());
    SetWidgetVisible(kRightHead, right && !head.empty());
    if (!head.empty()) SetPicture(right ? kRightHead : kLeftHead, head);
    SetText(right ? kRightName : kLeftName, line.speaker);
    SetText(kSpeech, line.text);
}

void DialogView::Finish() {
    using enum DIALOGVIEW_TYPE;
    // AfterGo has nothing to resume, so its last line stays up.
    if (m_occasion < BeforeStageInfo || m_occasion >= AfterGo) return;
    removeFromParent();
    ShowTitleBar(true);

    if (m_occasion == BeforeStageInfo) {
        if (BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) map->OpenFightInfoView();
    } else if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) {
        // Both occasions within a fight resume it the same way.
        m_occasion == AfterWin ? battle->OpenFightResultView2() : battle->StartFight2();
    }
}
