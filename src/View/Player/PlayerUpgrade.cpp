/*
 * Shows the role's old and new level, stamina and limits, with a text on what the new level
 * unlocks. ShowObject makes the view, fills it through InitView and hands it to GuiMgr at kZTip;
 * both columns go through InitColumn. InitView also refreshes the home page and the stage map if
 * they are open, so showing this view has effects outside it.
 */
#include "View/Player/PlayerUpgrade.h"

#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Tag {
    kOutside = 1,
    kUnlockText = 62,
    kCloseButton = 72,
    kUnlock = 97,
    kNoUnlock = 98,
    kLight = 148,
};
// A value's tag is its column's plus its row's.
enum Column { kOldColumn = 40, kNewColumn = 50 };
// The new stamina limit has tag 50 + 3 = 53, the old hero level limit 40 + 4 = 44.
enum Row { kLevel = 1, kStamina = 2, kStaminaLimit = 3, kHeroLevelLimit = 4 };

constexpr int kTouchPriority = -30;
constexpr Vec2 kRaysOffset{0, 13};
constexpr float kRaysScale = 0.7F;
constexpr std::string_view kNothingUnlocked = "NULL";
}  // namespace

PlayerUpgrade* PlayerUpgrade::ShowObject(uint32_t oldLevel, uint32_t newLevel, uint32_t oldStamina,
                                         uint32_t newStamina) {
    PlayerUpgrade* view = CreateGameUILayer();
    if (!view) return nullptr;
    view->setTouchGroupPriorityValue(kTouchPriority);
    view->InitView(oldLevel, newLevel, oldStamina, newStamina);
    return GuiMgr::singleton()->addChild(view, kZTip);
}

void PlayerUpgrade::InitView(uint32_t oldLevel, uint32_t newLevel, uint32_t oldStamina, uint32_t newStamina) {
    InitColumn(kOldColumn, oldLevel, oldStamina);
    InitColumn(kNewColumn, newLevel, newStamina);
    LightObjectView::Decorate(SpecialEffect::PopupRays, &Get(kLight), kRaysOffset, kRaysScale);

    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(newLevel);
    const std::string unlock = row ? std::string(row->unlockText) : "";
    // The text counts only when the level has risen and the table has something to tell; an empty
    // text and "NULL" both mean nothing, and kNoUnlock is shown instead.
    const bool unlocks = newLevel > oldLevel && !unlock.empty() && unlock != kNothingUnlocked;
    SetWidgetVisible(kUnlock, unlocks);
    SetWidgetVisible(kNoUnlock, !unlocks);
    SetText(kUnlockText, unlock);

    // The level itself may come after this message, or have come already with a later one.
    if (HomePageView* home = GuiMgr::Find<HomePageView>())
        home->UpdateBuildings(std::max<uint32_t>(newLevel, Player::singleton()->GetRoleLevel()));
    if (BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) map->ShowJingyingButton();
}

void PlayerUpgrade::InitColumn(int column, uint32_t level, uint32_t stamina) {
    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(level);
    SetNumber(column + kLevel, level);
    SetNumber(column + kStamina, stamina);
    // Without a row for the level the two limits show "-"; level and stamina come from the caller
    // and need no row.
    SetText(column + kStaminaLimit, row ? std::to_string(row->maxStamina) : "-");
    SetText(column + kHeroLevelLimit, row ? std::to_string(row->heroLevelLimit) : "-");
}

void PlayerUpgrade::OnTap(int tag) {
    if (tag == kOutside || tag == kCloseButton) CloseWithStyle();
}
