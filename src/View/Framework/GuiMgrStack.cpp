// The opened-view stack with the back action, and the screen put aside during a battle.
#include "Controller/SoundMgr.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/SceneTypes.h"

void GuiMgr::PruneStack() const {
    std::erase_if(m_stack, [](const GameUILayer* screen) { return !screen || screen->isDiscarded(); });
}

void GuiMgr::AddUI(GameUILayer* screen) {
    std::erase_if(m_stack, [screen](const GameUILayer* stacked) { return stacked == screen; });
    m_stack.emplace_back(screen);
}

void GuiMgr::PopUI() {
    if (GetUISize() > 0) m_stack.pop_back();
}

GameUILayer* GuiMgr::GetUI(int index) const {
    return index >= 0 && index < GetUISize() ? m_stack[index].get() : nullptr;
}

int GuiMgr::GetUISize() const {
    PruneStack();
    return static_cast<int>(m_stack.size());
}

void GuiMgr::OnBackClicked() {
    // The result lies over the pray screen without being stacked.
    if (getPrayResultView()) return m_PrayResultView.ClosePlain();
    const GameUILayer* top = GetBackUI();
    if (!top) {
        BackWithoutStack();
        return;
    }
    if (const GameUILayer* below = GetUI(GetUISize() - 2)) {
        // These two set their kind when they are made, but not when they come back to the top.
        const bool restores = below->getUIType() != eUITYPE::FactionMember && below->getUIType() != eUITYPE::FriendCopy;
        if (const auto type = SceneTypeOfScreen(below->getUIType()); type && restores) SetBattleSceneType(*type);
    } else if (getBattleManagerView()) {
        SetBattleSceneType(eSceneType::Campaign);
    }
    CloseStacked(top->getUIType());
    if (UIOpendListEmpty() && m_battleIdOfFightView == 0 && !getBattleManagerView()) ReLoadTitleUI(true);
}

void GuiMgr::BackWithoutStack() {
    if (m_battleIdOfFightView != 0) {
        CloseFightInfoView(true);
        ShowBattleMgrView();
        SetBattleSceneType(eSceneType::Campaign);
        return;
    }
    if (getBattleManagerView()) {
        SoundMgr::singleton()->playEffect("ui_close.mp3");
        CloseBattleMgrView();
    }
    if (UIOpendListEmpty()) ReLoadTitleUI(true);
}

void GuiMgr::CloseStacked(eUITYPE type) {
    switch (type) {
    case eUITYPE::Material: CloseMaterialView(); break;
    case eUITYPE::HeroList: CloseHeroListView(); break;
    case eUITYPE::Mall: CloseMallView(); break;
    case eUITYPE::Backpack: CloseBackpackView(); break;
    case eUITYPE::Pray: ClosePrayView(); break;
    // TODO(wiring): close the arena, activity, climb, ranking, faction, friend-copy and escort screens
    default: break;
    }
}

void GuiMgr::PushMemoryUI(GameUILayer* screen) {
    if (!screen) return;
    UI_MEMORY_OPEN_TAG memory{.type = screen->getUIType()};
    if (memory.type == eUITYPE::HeroList) PutAsideHeroList(memory);
    // TODO(wiring): put aside the peach, tower, climb, faction home and faction war screens
    m_memory = std::move(memory);
}

GameUILayer* GuiMgr::GetMemoryUI(eUITYPE type) const {
    return m_memory && m_memory->type == type ? m_memory->screen.get() : nullptr;
}

bool GuiMgr::PopMemoryUI(eUITYPE type) {
    if (!m_memory || m_memory->type != type) return false;
    UI_MEMORY_OPEN_TAG memory = std::move(*m_memory);
    m_memory.reset();
    // TODO(wiring): bring back the peach, tower, climb, faction home and faction war screens, and stack them again
    return type == eUITYPE::HeroList && ShowHeroListView(memory);
}
