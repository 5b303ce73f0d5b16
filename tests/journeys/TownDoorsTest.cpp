// Every building of the town opens its screen for a role that may enter it.

#include "View/Home/HomePageView.h"
#include "View/Home/TownBuildings.h"
#include "tests/support/InWorld.h"

namespace {

// One row of the table: the building to touch and the class of the screen it must open.
struct Door {
    BuildingTag building;
    const char* screen;
};

constexpr Door kDoors[] = {
    {kBuildingBattle, "BattleManagerView"},
    {kBuildingArena, "ArenaView"},
    {kBuildingMail, "MailView"},
    {kBuildingClimb, "ZorevEvadidView"},
    {kBuildingFete, "ItemFeteView"},
    {kBuildingTower, "TowerActivityView"},
    {kBuildingPray, "PrayView"},
    {kBuildingShop1, "MallView"},
    {kBuildingPeach, "PeachActivityView"},
    {kBuildingShop3, "MallView"},
    {kBuildingShop2, "MallView"},
    {kBuildingRankings, "RankingListView"},
    {kBuildingFriendCopy, "FriendCopyView"},
    {kBuildingFaction, "FactionListView"},
    {kBuildingExplore, "FactionExploreView"},
    {kBuildingEscort, "EscortView"},
};

// Each door runs as a test of its own in a fresh world, so one that fails does not hide the
// others.
class TownDoors : public testing_support::InWorld, public testing::WithParamInterface<Door> {
protected:
    // Scrolls the town until the building stands well inside the screen.
    void tapBuilding(int building) {
        // Eight drags at most, so a building that never comes into range cannot hang the test; it
        // is then touched where it stands. A building at x 1200 is pulled to the left, one at 100
        // to the right, and anything from 180 to 950 is left alone.
        for (int drags = 0; drags < 8; ++drags) {
            const float x = drive::centreOf(widget("HomePageView", building)).x;
            if (x > 950) {
                drag(800, 560, 500, 560);
            } else if (x < 180) {
                drag(500, 560, 800, 560);
            } else {
                break;
            }
            // Lets the scrolling settle before the position is measured again.
            run(0.5F);
        }
        tap("HomePageView", building);
    }
};

TEST_P(TownDoors, OpenTheirScreens) {
    enterWorld();
    run(1);
    tapBuilding(GetParam().building);
    wait(GetParam().screen);
    EXPECT_FALSE(sees("Closed for now. Come back another day!"));
}

// Each building must be listed exactly once, and the equal sizes then rule out rows for buildings
// that do not exist.
TEST(TownDoorList, HasEveryBuilding) {
    for (const TownBuilding& building : TownBuilding::All())
        EXPECT_TRUE(std::ranges::count(kDoors, building.tag, &Door::building) == 1) << building.tag;
    EXPECT_EQ(std::size(kDoors), TownBuilding::All().size());
}

// The building's number names the test, so the numbers must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Buildings, TownDoors, testing::ValuesIn(kDoors),
                         [](const auto& door) { return std::to_string(door.param.building); });

}  // namespace
