// Many rounds of the same fight, from the town and back, while the living nodes and the heap are watched for growth.
// MELQUIN_SOAK_ROUNDS sets the number of rounds; the check plays a few.

#include "Model/Stage/Campaign.h"
#include "Scene/Node.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TownBuildings.h"
#include "tests/support/InWorld.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MELQUIN_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef MELQUIN_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr const char* kBattle = "FightSceneView";
constexpr const char* kWin = "FightWinView";
enum : int { kInfoFight = 14, kTeamFight = 27, kLeaveWin = 6, kTitleBack = 61 };
constexpr uint32_t kStage = 10101;
constexpr int kDefaultRounds = 6;
// Caches fill during the first rounds; growth is judged against this round, or half the run when it is shorter.
constexpr int kSettledRound = 10;
constexpr double kAllowedGrowth = 0.05;
constexpr float kRoundLimit = 300;

struct Sample {
    size_t nodes;
    size_t heapBytes;
    size_t residentBytes;
};

size_t heapInUse() {
#ifdef MELQUIN_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

int rounds() {
    const char* setting = std::getenv("MELQUIN_SOAK_ROUNDS");
    const int wanted = setting ? std::atoi(setting) : kDefaultRounds;
    return wanted > 1 ? wanted : kDefaultRounds;
}

class Soak : public testing_support::InWorld {
protected:
    // Town, stage map, line-up, the fight to its win panel, and back to the town by touch.
    void playRound() {
        server().clearRequests();  // the sandbox's log of them is not the game's memory
        tap("HomePageView", kBuildingBattle);
        wait("BattleManagerView");
        run(1);
        tap(FindStage(kStage)->mapX, 640 - FindStage(kStage)->mapY);
        hearOut();
        tap("FightInfoView", kInfoFight);
        wait("TeamInfoView");
        run(0.5F);
        tap("TeamInfoView", kTeamFight);
        // A drop box opens by itself.
        for (int frame = 0; !isShowing(kWin); ++frame) {
            if (frame > static_cast<int>(kRoundLimit * 40)) fail("the fight did not end");
            if (isShowing("DialogView")) {
                tap(568, 320);
            } else if (isShowing(kBattle) && widget(kBattle, FightTag::kGo).isShowing()) {
                tap(kBattle, FightTag::kGo);
            } else {
                step();
            }
        }
        wait(kWin);
        run(2.1F);
        tap(kWin, kLeaveWin);
        waitUntil("the way back", [this] { return !isShowing(kBattle) && !isShowing("LoadingView"); });
        wait("BattleManagerView");
        tap("PlayerHeadView", kTitleBack);
        waitGone("BattleManagerView");
        wait("HomePageView");
        run(1);
    }

    void hearOut() {
        while (isShowing("DialogView")) tap(568, 320);
    }

    static Sample sample() { return {Node::livingCount(), heapInUse(), residentBytes()}; }
};

TEST_F(Soak, RoundsOfHomeMapBattleAndWinLeaveNodesAndHeapFlat) {
    // The map opens on the first chapter.
    role().stages.clear();
    for (uint32_t stage = kStage; stage < kStage + 3; ++stage) role().stages[stage].stars = 3;
    role().stamina = 60000;
    enterWorld();
    const int total = rounds();
    const int settled = std::min(kSettledRound, total / 2);
    std::vector<Sample> samples;
    for (int round = 1; round <= total; ++round) {
        playRound();
        samples.push_back(sample());
        const Sample& now = samples.back();
        std::printf("round %d: %zu nodes, %zu heap bytes, %zu resident bytes\n", round, now.nodes, now.heapBytes,
                    now.residentBytes);
    }
    const Sample& base = samples[settled - 1];
    for (int round = settled + 1; round <= total; ++round) {
        const Sample& now = samples[round - 1];
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_LE(now.nodes, base.nodes * (1 + kAllowedGrowth));
        EXPECT_LE(now.heapBytes, base.heapBytes * (1 + kAllowedGrowth));
    }
}

}  // namespace
