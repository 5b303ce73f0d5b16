/*
 * Checks how owned materials are divided among the places of a recipe, and whether an item can be
 * made when its materials must be made too. Amounts given within one test add up, so each step
 * builds on the bag left by the one before.
 */
#include "Model/Item/ItemLore.h"

#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;

// A sword takes a blade and a hilt; a blade two ore, and a hilt one.
using ItemLore = ModelTest;

TEST_F(ItemLore, ARepeatedMaterialIsSharedOut) {
    Give(kOre, 1);
    EXPECT_THAT(MaterialSharesOf(kBlade), ElementsAre(MaterialShare{kOre, 1, 1}, MaterialShare{kOre, 1, 0}));
    Give(kOre, 2);
    // With three ores the first place takes the one it needs and the last place shows all that
    // remains.
    EXPECT_THAT(MaterialSharesOf(kBlade), ElementsAre(MaterialShare{kOre, 1, 1}, MaterialShare{kOre, 1, 2}));
}

TEST_F(ItemLore, TheBranchesOfATreeDoNotCountOnTheSameMaterial) {
    Give(kOre, 2);
    EXPECT_TRUE(IsItemCanMateria(kBlade, 1));
    EXPECT_FALSE(IsItemCanMateria(kSword, 1));
    Give(kHilt, 1);
    EXPECT_TRUE(IsItemCanMateria(kSword, 1));
    EXPECT_FALSE(IsItemCanMateria(kSword, 2));
    // Two swords need two blades, four ores, and one more hilt, one ore: five in all, with one
    // hilt already owned.
    Give(kOre, 3);
    EXPECT_TRUE(IsItemCanMateria(kSword, 2));
    EXPECT_FALSE(IsItemCanMateria(kOre, 1));
}

TEST_F(ItemLore, ARecipeThatLeadsBackToItselfCannotBeMade) {
    const_cast<_tagRES_ITEM_TYPE*>(ItemRow(kHilt))->materialIds[0] = kSword;
    // Ore is plentiful, so the loop is the only thing that can make this fail.
    Give(kOre, 100);
    EXPECT_FALSE(IsItemCanMateria(kSword, 1));
}

}  // namespace
