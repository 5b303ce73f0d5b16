/*
 * Takes the prepared role from the launch screen into the town and checks its level in the
 * client's own copy.
 */
#include "Model/Player/Player.h"
#include "tests/support/InWorld.h"

using Entering = testing_support::InWorld;

TEST_F(Entering, LeadsTheVeteranIntoTheTown) {
    reachLaunchScreen();
    shot("launch");
    enterWorld();
    wait("HomePageView");
    EXPECT_EQ(Player::singleton()->GetRoleLevel(), 60);
    shot("entered");
}
