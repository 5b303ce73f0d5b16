/*
 * Schedules local notifications whose words come from the message table. RenewReminders cancels
 * and adds again the weekly and the two meal reminders, while RemindOfFullStamina replaces its own
 * from the player's present shortfall.
 */
#include "View/Login/Reminders.h"

#include "Data/GetMSG.h"
#include "Model/Player/Player.h"
#include "Platform/JNIUtil.h"

namespace {

enum Reminder { kAfterAWeek = 2, kStaminaFull = 3, kFirstMeal = 4, kSecondMeal = 5 };
enum Text : uint32_t { kMealText = 10608, kStaminaFullText = 10609, kAfterAWeekText = 11153, kTitle = 11155 };

constexpr int32_t kWeekSeconds = 7 * 24 * 60 * 60;

void Add(Reminder id, uint32_t text, int32_t delaySeconds) {
    addLocalNotification(GetMSG(kTitle), GetMSG(text), delaySeconds, id);
}

}  // namespace

void RenewReminders() {
    for (const Reminder id : {kAfterAWeek, kFirstMeal, kSecondMeal}) removeLocalNotification(id);
    Add(kAfterAWeek, kAfterAWeekText, kWeekSeconds);
    Add(kFirstMeal, kMealText, 0);
    Add(kSecondMeal, kMealText, 0);
}

void RemindOfFullStamina() {
    const Player* player = Player::singleton();
    const int32_t missing = player->GetRoleMaxExecution() - player->GetRoleExecution();
    if (missing <= 0) return;
    removeLocalNotification(kStaminaFull);
    // With 10 points missing the delay is ten regeneration periods, the time until the last point
    // is back.
    Add(kStaminaFull, kStaminaFullText, missing * static_cast<int32_t>(Player::kRegenerationSeconds));
}
