/*
 * Joins name parts drawn from the table; a single row makes the random result certain, and none
 * gives "Hero".
 */
#include "Model/Player/RandomName.h"

#include "tests/client/Model/ModelTest.h"

using RandomName = ModelTest;

TEST_F(RandomName, JoinsTwoPartsOrFallsBackWithoutRows) {
    EXPECT_EQ(GetRandomName(), "Hero");
    _tagRES_PLAYER_NAME row{};
    row.firstPart.assign("Ash");
    row.secondPart.assign("bane");
    AddRow(tables().player_name(), 1, row);
    EXPECT_EQ(GetRandomName(), "Ashbane");
}
