// The opened-view stack with the back action, and the screen put aside during a battle.
#include "Controller/SoundMgr.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/SceneTypes.h"
#include "View/Pray/PrayResultView.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/GuiMgrStage.h"

// The entries are weak, so a destroyed screen reads null here; a discarded one goes too.
// GetUISize() calls this, which is why the stack is mutable and its reads are const.
void GuiMgr::PruneStack() const {
    std::erase_if(m_stack, [](const GameUILayer* screen) { return !screen || screen->isDiscarded(); });
}

void GuiMgr::AddUI(GameUILayer* screen) {
    // A screen already stacked moves to the top, so it is never listed twice.
    std::erase_if(m_stack, [screen](const GameUILayer* stacked) { return stacked == screen; });
    m_stack.emplace_back(screen);
}

void GuiMgr::PopUI() {
    // GetUISize() has just pruned, so this drops the last live screen and not a dead entry.
    if (GetUISize() > 0) m_stack.pop_back();
}

GameUILayer* GuiMgr::GetUI(int index) const {
    // The size test prunes before the entry is read. GetBackUI() on an empty stack asks for -1 and
    // gets null.
    return index >= 0 && index < GetUISize() ? m_stack[index].get() : nullptr;
}

int GuiMgr::GetUISize() const {
    PruneStack();
    return static_cast<int>(m_stack.size());
}

void GuiMgr::OnBackClicked() {
    // The result lies over the pray screen without being stacked.
    if (PrayResultView* result = Find<PrayResultView>()) return result->removeFromParent();
    GameUILayer* top = GetBackUI();
    const BattleManagerView* map = Find<BattleManagerView>();
    if (!top || (map && map->LiesOver(top))) {
        BackWithoutStack();
        return;
    }
    // With one screen stacked the index is -1, so this is null and the stage map, if open, decides
    // the battle kind.
    if (const GameUILayer* below = GetUI(GetUISize() - 2)) {
        const ScreenTraits& traits = below->Traits();
        if (traits.scene && traits.restoresScene) SetBattleSceneType(*traits.scene);
    } else if (Find<BattleManagerView>()) {
        SetBattleSceneType(eSceneType::Campaign);
    }
    top->CloseScreen();
    // The stack is counted again after the close, and the player's head returns only when no
    // screen, stage information or map is left.
    if (UIOpendListEmpty() && m_battleIdOfFightView == 0 && !Find<BattleManagerView>()) ReLoadTitleUI(true);
}

void GuiMgr::BackWithoutStack() {
    // Stage information goes before the map, so each back action undoes one layer.
    if (m_battleIdOfFightView != 0) {
        CloseFightInfoView(true);
        Show<BattleManagerView>();
        SetBattleSceneType(eSceneType::Campaign);
        return;
    }
    if (Find<BattleManagerView>()) {
        SoundMgr::singleton()->playEffect("ui_close.mp3");
        CloseBattleMgrView();
    }
    if (UIOpendListEmpty()) return ReLoadTitleUI(true);
    // The screen that the map lay over is on top again.
    const ScreenTraits& traits = GetBackUI()->Traits();
    if (traits.scene && traits.restoresScene) SetBattleSceneType(*traits.scene);
    ReLoadTitleUI(false);
}

void GuiMgr::PushMemoryUI(GameUILayer* screen) {
    if (!screen) return;
    UI_MEMORY_OPEN_TAG memory{.type = screen->getUIType()};
    screen->PutAside(memory);
    m_memory = std::move(memory);
}

GameUILayer* GuiMgr::GetMemoryUI(eUITYPE type) const {
    return m_memory && m_memory->type == type ? m_memory->screen.get() : nullptr;
}

bool GuiMgr::PopMemoryUI(eUITYPE type) {
    if (!m_memory || m_memory->type != type) return false;
    // Emptied before BringBack() runs, so one put-aside screen is restored at most once.
    UI_MEMORY_OPEN_TAG memory = std::move(*m_memory);
    m_memory.reset();
    return memory.screen && memory.screen->BringBack(memory);
}
