// The four arrays of small per-role counters, timers and flags that the server keeps and the client mirrors.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kDwordValueCount = 72;
inline constexpr size_t kWordValueCount = 36;
inline constexpr size_t kDailyStateCount = 36;
inline constexpr size_t kOtherStateCount = 36;

enum class eUSERDWORDVAL_TYPE : uint32_t {
    CoinPrayFreeAt = 0,  // seconds since the epoch
    DiamondPrayFreeAt = 1,
    ArenaCurrency = 4,
    ClimbCurrency = 5,
    SignedDays = 6,
    SignDate = 7,   // decimal yyyymmddhh
    SignState = 8,  // 0 = not signed today
    PeachSkyEntries = 11,
    PeachGroundEntries = 12,
    TowerPhysicalEntries = 14,
    TowerMagicEntries = 16,
    TowerFarEntries = 18,
    RechargeTotal = 19,
    GuideProgress0 = 20,  // one byte per guide type
    GuideProgress1 = 22,
    GuideProgress2 = 23,
    GuideProgress3 = 25,
    ArenaCooldown = 27,
    EscortStartTime = 37,
    FirstEscortRobber = 38,  // role ids
    LastEscortRobber = 46,
};

enum class eUSERWORDVAL_TYPE : uint32_t {
    CoinPrays = 0,
    DiamondPrays = 1,
    ClimbPosition = 2,  // low byte stage, high byte level
    SevenDayCountdown = 3,
    Shop2Countdown = 4,
    Shop3Countdown = 5,
    FriendlyArmyHigh = 6,
    FriendlyArmyLow = 7,
    FactionTreeCooldown = 8,
    FactionDinnerCountdown = 9,
    BestArenaPlace = 10,
    FactionWarTeam = 11,
    ExploreCountdown = 12,
    Sweeps = 13,
};

// The server resets these every day.
enum class eDAILYSTATE_TYPE : uint32_t {
    CoinFetchings = 0,
    FreeCoinPrays = 1,
    StaminaPurchases = 4,
    SkillPointPurchases = 5,
    ArenaChallenges = 8,
    FactionDonations = 11,
    Shop1Refreshes = 14,
    Shop2Refreshes = 15,
    Shop3Refreshes = 16,
    ArenaShopRefreshes = 17,
    ClimbShopRefreshes = 18,
    ClimbResets = 19,
    ArenaChallengePurchases = 20,
    SevenDayPrize = 21,  // the day that is due; 99 = all taken
    FactionShopRefreshes = 22,
    FactionTreeCastings = 24,
    StaminaGiftsTaken = 25,
    FactionPrizeResets = 26,
    FactionPrizesOpened = 27,
    FactionWarWorship = 28,
    ExploreDoublePrizes = 29,
};

enum class eOTHERSTATE_TYPE : uint32_t {
    SkillPoints = 0,
    Renames = 3,
    ClimbBoxesOpened = 4,
    FirstRechargeDone = 5,
    FriendCopyAttempts = 6,
    FriendCopyPurchases = 7,
    FriendCopyBestStage = 8,
    FriendCopyStage = 9,
    FriendCopyLost = 10,
    FactionTreeRewardWaiting = 11,
    RechargeProductsBought = 12,  // bit n-1 for product n
    ChatRefused = 13,
    EscortKind = 15,  // 0 = no escort of the player's is running
    EscortsToday = 16,
    EscortRefreshes = 17,
    RobberiesToday = 18,
    EscortTimesRobbed = 20,
    EscortEncounters = 21,
    EscortTeamReleased = 22,
    EscortBuildingLevel = 23,
};

enum class eOPERATE : uint32_t { Set = 0, Add = 1, Subtract = 2 };
