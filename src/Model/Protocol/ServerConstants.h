#pragma once

#include <array>
#include <cstdint>

// The numbers that the login server configures. "Level" is the role level at which a feature opens.
enum enGSSERVERCFG_CONSTVALUE_TYPE : uint32_t {
    kConstZorevEvadidStonesPerReward = 2,
    kConstEscortLevel = 3,
    kConstZorevEvadidMinHeroLevel = 5,
    kConstShop2Vip = 6,
    kConstZorevEvadidLevel = 7,
    kConstMaxVip = 8,
    kConstTowerLevel = 9,
    kConstShop1Level = 10,
    kConstPeachLevel = 11,
    kConstArenaLevel = 12,
    kConstFeteLevel = 13,
    kConstShop2Level = 14,
    kConstShop3Level = 15,
    kConstLowHpWarningPercent = 16,
    kConstNewbieGuideTriggerX = 17,
    kConstShop3Vip = 18,
    kConstFirstUnitCoefficient = 19,      // five groups of five, in ten-thousandths
    kConstFirstNewbieAngerPosition = 44,  // five positions, in the order their anger is filled
    kConstRechargeButton = 49,
    kConstArenaCooldownSeconds = 50,
    kConstExchangeCodeLength = 52,
    kConstRankingLevel = 53,
    kConstDropMoneyMultiplier = 64,
    kConstFactionFoundingPrice = 67,
    kConstMaxFactionLevel = 68,
    kConstFriendCopyLevel = 69,
    kConstFriendCopySweepVip = 70,
    kConstBattleSpeedSwitch = 71,
    kConstActivitiesOpen = 72,
    kConstHideCodesAndPromotions = 74,
    kConstCount = 100,
};

using ServerConstants = std::array<uint32_t, kConstCount>;

// clang-format off
inline constexpr ServerConstants kDefaultServerConstants = {
    /*  0 */ 100, 80, 1, 45, 1500, 20, 9, 30, 15, 15,
    /* 10 */ 8, 12, 10, 20, 25, 40, 15, 280, 11,
    /* 19 */ 7000, 9000, 10000, 10000, 450,
    /* 24 */ 28000, 10000, 15000, 10000, 100,
    /* 29 */ 10000, 14000, 6000, 4000, 550,
    /* 34 */ 12500, 12500, 10000, 4000, 350,
    /* 39 */ 17500, 10000, 8000, 5000, 550,
    /* 44 */ 0, 3, 2, 4, 1,
    /* 49 */ 0, 600, 3, 12, 15,
    /* 54 */ 300, 15, 15, 300, 999, 999, 1411131100, 1412031400,
    /* 62 */ 1, 1, 1, 0, 0, 1000, 30, 25, 8, 1, 1,
};
// clang-format on
