/*
 * Names the numeric tags of the battle screen's widgets, so that the code that fills the screen
 * and the code that answers taps reach the same widget by one name.
 */
#pragma once

// The widgets of "FightSceneView.json".
namespace FightTag {
enum : int {
    kGo = 2,
    kMapPanel = 3,
    kHeroPanel = 4,
    kBreak = 5,
    kTimerPlate = 6,
    kWavePlate = 7,
    kGoldPlate = 8,
    kItemPlate = 9,
    kAuto = 11,
    kOddHeads = 12,
    kEvenHeads = 13,
    kHeadTray = 14,
    kRestTime = 61,
    kWave = 71,
    kGold = 81,
    kItems = 91,
    kAutoFlag = 111,
    kAutoLock = 112,
    kRightmostOddHead = 125,   // down to 121
    kRightmostEvenHead = 134,  // down to 131
    kTopBar = 998877,
    kSpeed = 1001174,
    kSpeedSelected = 1001861,
};
}  // namespace FightTag
