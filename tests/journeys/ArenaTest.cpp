// The arena: the ladder, a challenge between two players, records and replays, the day's challenges and the ranking.

#include "Model/Arena/ArenaManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arena.h"
#include "View/Home/TownBuildings.h"
#include "sandbox/World.h"
#include "sandbox/features/Arena.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

constexpr const char* kArena = "ArenaView";
enum ArenaTag { kPlace = 21, kBest = 25, kRanking = 23, kRecords = 26, kRules = 22, kLeft = 31, kCooldown = 32 };

class Arena : public testing_support::InWorld {
protected:
    void openArena() {
        drag(100, 420, 600, 420);
        run(0.2F);
        tap("HomePageView", kBuildingArena);
        wait(kArena);
        run(1);
    }
};

TEST_F(Arena, Looks) {
    enterWorld();
    openArena();
    shot("arena");
    tap(kArena, kRules);
    wait("ArenaInformation");
    run(0.5F);
    shot("arena-rules");
}

}  // namespace
