/*
 * Pins down two growth rules by worked numbers: what a skill upgrade costs, and how far fed
 * materials carry an item from its present level and experience. The builders set just the fields
 * under test and leave the others zero.
 */
#include "Data/Tables/ItemRecords.h"
#include "Model/Item/FetePlan.h"
#include "Model/Protocol/GrowthRules.h"

#include <gtest/gtest.h>

namespace {

_tagRES_ITEM_TYPE Piece(uint32_t factor, uint32_t topLevel) {
    _tagRES_ITEM_TYPE piece{};
    piece.quality = factor;
    piece.maxFeteLevel = topLevel;
    return piece;
}

_tagRES_ITEM_TYPE Material(uint32_t id, uint32_t exp) {
    _tagRES_ITEM_TYPE material{};
    material.id = id;
    material.feteExp = exp;
    return material;
}

TEST(SkillCost, RisesEveryTenLevelsAndRoundsUpToHundreds) {
    // The last cost is 2147483647, the largest int32_t, rounded up to the next hundred; it still
    // fits uint32_t.
    const struct {
        size_t slot;
        uint32_t level, cost;
    } cases[] = {{0, 9, 0},     {1, 1, 100},  {2, 9, 900},   {1, 10, 1300},
                 {1, 15, 2000}, {3, 5, 4500}, {4, 1, 15500}, {4, 255, 2147483700}};
    for (const auto& [slot, level, cost] : cases)
        EXPECT_EQ(SkillUpgradeCost(slot, level), cost) << slot << ' ' << level;
}

TEST(FetePlan, CountsFromThePresentLevelAndChargesForMaterialsOnly) {
    const auto piece = Piece(2, 5);
    FetePlan plan(piece, 1, 20);
    // From level 1 the steps need 60, 90, 120 and 150, so the totals are 60, 150, 270 and 420.
    // Level 5 is the top, hence 9999 gives no fifth step.
    for (const auto& [exp, range] : {std::pair{59U, 0U}, {60, 1}, {149, 1}, {150, 2}, {270, 3}, {420, 4}, {9999, 4}})
        EXPECT_EQ(plan.GetRangeFeteTo(exp), range) << exp;

    plan.Add(Material(1, 100));
    EXPECT_EQ(plan.GetReachableRange(), 1U);
    // The material's 100 points cost 100 each; charging the 20 already held as well would give
    // 12000.
    EXPECT_EQ(plan.GetCurMoneyCost(), 10000U);
    EXPECT_TRUE(plan.Remove(Material(1, 100)));
    EXPECT_FALSE(plan.Remove(Material(1, 100)));
    EXPECT_EQ(plan.GetTargetExp(), 20U);
    EXPECT_TRUE(FetePlan(piece, 200, 0).IsAtTop());
}

TEST(FetePlan, RefusesMoreKindsThanARequestHolds) {
    const auto piece = Piece(5, 5);
    FetePlan plan(piece, 0, 0);
    for (uint32_t id = 1; id <= 20; ++id) EXPECT_TRUE(plan.Add(Material(id, 1)));
    EXPECT_FALSE(plan.Add(Material(21, 1)));
    // A kind already in the plan takes no new place. The sum of 21 shows that the refused material
    // left nothing behind.
    EXPECT_TRUE(plan.Add(Material(20, 1)));
    EXPECT_EQ(plan.GetTargetExp(), 21U);
}

}  // namespace
