/*
 * Gives the interface's stock effects fixed numbers, and declares the lookup that turns one into a
 * skeleton file and an animation. Callers name an effect by its enumerator, so file names stay out
 * of their code.
 */
#pragma once

#include <optional>

// The interface's stock effects.
enum class eTAG_VIEWSPECIALEFFECT {
    WinOneStar = 1,
    WinTwoStars = 2,
    WinThreeStars = 3,
    WinTitle = 4,
    PopupRays = 5,
    // The numbers skip 6 here and 14 further down. Each value is written out, so adding or
    // removing an enumerator does not shift the others.
    BronzeBoxOpen = 7,
    GoldBoxOpen = 8,
    JadeBoxOpen = 9,
    BronzeBoxIdle = 10,
    GoldBoxIdle = 11,
    JadeBoxIdle = 12,
    PrizeFlight = 13,
    PrizeBurstBlue = 15,
    PrizeBurstGreen = 16,
    PrizeBurstPurple = 17,
    PrizeGlowPurple = 18,
    PrizeGlowGreen = 19,
    PrizeGlowBlue = 20,
    ItemMade = 21,
    ExpItemUsed = 22,
    ExpLevelUp = 23,
    AdvanceButtonGlow = 24,
    SummonFrameGlow = 25,
    HeroDrawn1 = 26,
    HeroDrawn2 = 27,
    HeroDrawn3 = 28,
    HeroDrawn4 = 29,
    HeroDrawn5 = 30,
    Loading = 31,
    GuideHint = 32,
    GuidePointer = 33,
    HeroGained1 = 34,
    HeroGained2 = 35,
    HeroGained3 = 36,
    HeroGained4 = 37,
    HeroGained5 = 38,
    HeroGainedLoop = 39,
    FeteWhirl = 40,
    FeteStar1 = 41,
    FeteStar2 = 42,
    FeteStar3 = 43,
    FeteStar4 = 44,
    FeteStar5 = 45,
    HeroLevelUp = 46,
    ClimbGoldBoxIdle = 47,
    ClimbBronzeBoxIdle = 48,
    ClimbSilverBoxIdle = 49,
    ClimbGoldBoxOpen = 50,
    ClimbBronzeBoxOpen = 51,
    ClimbSilverBoxOpen = 52,
    PrayArrow = 53,
    SignIn = 54,
    FactionTree = 55,
    FactionTreeSecond = 56,
    Dinner = 57,
    DinnerSecond = 58,
    FactionStronghold = 59,
    EscortBuild = 60,
    EscortBuildSecond = 61,
    GiftBagBox = 62,
    GiftBagSelected = 63,
    GiftBagPrize = 64,
    GiftBagPrizeLoop = 65,
};
using SpecialEffect = eTAG_VIEWSPECIALEFFECT;

namespace ViewSpecialEffect {

struct Name {
    const char* file;  // a skeleton, without its extension
    const char* animation;
};

// Empty for a value without a row in the table, so test the result before reading it. The strings
// belong to the table, not to the caller.
std::optional<Name> GetSpecialName(SpecialEffect effect);

}  // namespace ViewSpecialEffect
