/*
 * Puts up the stamina pop-up and keeps its texts current. ShowObject fills it once before it is
 * added, and the scheduled update then runs InitView again each frame, reading the player anew.
 */
#include "View/Home/ExecutionTips.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kRecoveryTitle = 11, kPurchases = 12, kRecovery = 13 };
enum Text : uint32_t { kStaminaFull = 10259 };

constexpr Vec2 kPosition{400, 450};
}  // namespace

ExecutionTips* ExecutionTips::ShowObject() {
    ExecutionTips* tips = CreateGameUILayer();
    if (!tips) return nullptr;
    tips->InitView();
    tips->setPosition(kPosition);
    tips->scheduleUpdate();
    return GuiMgr::singleton()->addChild(tips, kZPopup);
}

void ExecutionTips::InitView() {
    const Player& player = *Player::singleton();
    SetText(kPurchases, StringWithFormat("%d/%d", player.GetDailyState(eDAILYSTATE_TYPE::StaminaPurchases),
                                         player.MaxExecutionPurchaseOneDay()));
    const bool full = player.GetRoleExecution() >= player.GetRoleMaxExecution();
    // Set both ways, so the countdown comes back when stamina drops below its maximum.
    SetWidgetVisible(kRecovery, !full);
    if (full) return SetText(kRecoveryTitle, GetMSG(kStaminaFull));
    const int seconds = static_cast<int>(player.getExecutionTime());
    // The hours are fixed at 0: 335 seconds are shown as 00:05:35.
    SetText(kRecovery, StringWithFormat("%02d:%02d:%02d", 0, seconds / 60, seconds % 60));
}
