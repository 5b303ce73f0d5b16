#pragma once

#include <cstdint>

// What the game and its server agree on about tasks beyond the messages: the "mission" table's kinds and the tasks
// that both know by id.
namespace mission {

// What the player does for a task of that kind.
enum Kind : uint32_t {
    kClearStage = 3,
    kClearEliteStage = 4,
    kLevelHeroes = 14,
    kWinStages = 17,
    kWinEliteStages = 18,
    kFightArena = 19,
    kPeach = 20,
    kTower = 21,
    kFete = 22,
    kFetchCoins = 23,
    kPray = 24,
    kZorevEvadid = 25,
    kRecharge = 26,
    kBuyStamina = 27,
    kGiveStamina = 28,
    kEscort = 29,
    kFaction = 30,
    kFriendCopy = 31,
    kEscortAgain = 32,
    kVip = 33,
};

enum Id : uint16_t { kVipTask = 22001, kMonthlyCard = 23001, kPromotion = 30001, kDailyLogin = 31001 };

constexpr bool IsStageKind(uint32_t kind) {
    return kind == kClearStage || kind == kClearEliteStage;
}

// Handed in, these stay in the list until the next day, and show their progress in the title.
constexpr bool StaysWhenHandedIn(uint16_t id) {
    return id == kMonthlyCard || id == kDailyLogin;
}

}  // namespace mission
