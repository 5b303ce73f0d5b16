// Opening the rankings and the arena's ranking, a hundred rows each, with the frame that builds the rows in view.

#include "Model/Arena/ArenaManager.h"
#include "Model/Player/Player.h"
#include "Model/Ranking/RankingListManager.h"
#include "Render/Picture.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Arena/ArenaPopups.h"
#include "View/Framework/GuiMgr.h"
#include "View/Ranking/RankingListView.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Both lists get this many rows, with ranks and role ids from 1 to 100.
constexpr uint32_t kRows = 100;
constexpr uint32_t kHead = 101000;

std::filesystem::path contentDirectory() {
    // Resolved from the executable, not the working directory, so a binary in /a/bin reads
    // /a/bin/../content. The link exists on Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content";
}

// The state that both benchmarks share: a player, the view manager on the stage and two filled
// lists. Each benchmark holds one for its whole run, so filling happens before the loop and the
// destructor clears up after it.
class Rankings {
public:
    Rankings() {
        using enum eUSERDWORDVAL_TYPE;
        Files::instance().setContentDirectory(contentDirectory());
        Player::singleton()->SetRoleLevel(60);
        // All bits set in the four progress words, so that no guide is left to run.
        for (const auto value : {GuideProgress0, GuideProgress1, GuideProgress2, GuideProgress3})
            Player::singleton()->SetDWORDVAL(value, UINT32_MAX);
        Stage::instance().root().addChild(GuiMgr::singleton());
        // Loaded here so that the first timed opening does not pay for it.
        SpriteSheets::instance().load("Head.plist");
        for (uint32_t rank = 1; rank <= kRows; ++rank) {
            ArenaRankingPacket entry;
            entry.id = rank;
            entry.rank = static_cast<uint16_t>(rank);
            entry.roleId = rank;
            entry.headCode = kHead;
            entry.level = 60;
            entry.name = "Contestant";
            ArenaManager::singleton()->AddArenaContestantInRanking(ArenaContestant(entry));
            // The power falls as the rank rises, from 99,999 for rank 1 to 99,900 for rank 100, so
            // sorting by either gives the same order.
            RankingListPacket row{.id = rank,
                                  .roleId = rank,
                                  .level = 60,
                                  .name = "Player",
                                  .vipLevel = 3,
                                  .fightPower = 100000 - rank,
                                  .headCode = kHead};
            RankingListManager::singleton()->Add(RankingList_Type::FightPower, RankingList(row));
        }
    }
    // The managers are singletons that outlive this object, so their rows are released here;
    // otherwise the next benchmark would add its hundred to them. The view manager leaves the
    // stage before it is destroyed, and the stage shuts down last.
    ~Rankings() {
        ArenaManager::singleton()->Release();
        RankingListManager::singleton()->Release();
        GuiMgr::singleton()->removeFromParent();
        GuiMgr::cleanupSingleton();
        Stage::shutDown();
    }
};

void OpenRankingList(benchmark::State& state) {
    const Rankings rankings;
    for ([[maybe_unused]] auto _ : state) {
        RankingListView* screen = GuiMgr::Open<RankingListView>();
        // The list is chosen after the screen has opened, yet still on the clock, since the rows
        // depend on it.
        screen->InitView(RankingList_Type::FightPower);
        Stage::instance().step();
        state.PauseTiming();
        // The screen is taken off the stage directly and the pool drained, both untimed. The
        // pointer is not used after this.
        screen->removeFromParent();
        drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenRankingList)->Name("OpenScreen/RankingList")->Unit(benchmark::kMillisecond)->Iterations(50);

void OpenArenaRanking(benchmark::State& state) {
    const Rankings rankings;
    for ([[maybe_unused]] auto _ : state) {
        // Here the filling runs as a callback of Open, not as a call after it.
        AreanRankingListView* screen =
            GuiMgr::Open<AreanRankingListView>([](AreanRankingListView& list) { list.InitView(); });
        Stage::instance().step();
        state.PauseTiming();
        screen->removeFromParent();
        drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenArenaRanking)->Name("OpenScreen/ArenaRanking")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
