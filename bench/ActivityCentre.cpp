/*
 * Times how long the activity screen takes to open and run its first stage step, against a table
 * and a player filled beforehand. FillEveryKind puts extra rows into the shared activity table and
 * reports progress for the same ids to the player's ActivityManager, so the screen finds both
 * halves when it opens. This happens once, before the timed loop, and each round then opens on the
 * same data. Closing runs with the clock paused.
 */
#include "Data/ParserManager.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Player/Player.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Activity/GuiMgrActivity.h"
#include "View/Framework/GuiMgr.h"
#include "Widgets/Layouts.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The extra ids run without a gap over 3 kinds x 8 sub-tabs x 10 rows, so from 1000 to 1239, which
// fits the 16-bit id of a row.
constexpr uint32_t kFirstExtraRow = 1000;
constexpr uint32_t kSubTabs = 8;
constexpr uint32_t kRowsPerSubTab = 10;

std::filesystem::path contentDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content";
}

// Every kind with eight sub-tabs of ten targets, each held by the role half way or ready to claim.
void FillEveryKind() {
    auto& rows = const_cast<Parser<_tagRES_ACTIVITY>&>(ParserManager::singleton()->activity());
    // Taken by value, so the adding of rows below cannot disturb it. Row 101 has to exist, as the
    // pointer is followed unchecked.
    const _tagRES_ACTIVITY model = *ParserManager::singleton()->Get_RES_ACTIVITY_Data(101);
    ActivityManager& activities = *Player::singleton()->GetActivityManager();
    uint32_t id = kFirstExtraRow;
    for (uint32_t kind = 1; kind <= 3; ++kind) {
        for (uint32_t tab = 1; tab <= kSubTabs; ++tab) {
            for (uint32_t row = 0; row < kRowsPerSubTab; ++row, ++id) {
                _tagRES_ACTIVITY copy = model;
                copy.id = static_cast<uint16_t>(id);
                copy.classify = kind;
                copy.tab = tab;
                copy.tabName = "Sub-tab " + std::to_string(tab);
                rows.Add(id, copy);
                // Odd rows are complete at their full target and even rows are new at half of it,
                // five of each in a sub-tab.
                const auto status = row % 2 ? eACTIVITY_STATUS_TYPE::Completed : eACTIVITY_STATUS_TYPE::New;
                activities.SerializeInfo({id, status, row % 2 ? copy.targetValue : copy.targetValue / 2});
            }
        }
    }
}

/// Opening the centre and its first frame, with every kind and sub-tab filled.
void OpenActivityCentre(benchmark::State& state) {
    Files::instance().setContentDirectory(contentDirectory());
    Player::singleton()->SetRoleLevel(60);
    Stage::instance().root().addChild(GuiMgr::singleton());
    FillEveryKind();
    for ([[maybe_unused]] auto _ : state) {
        OpenActivityMainView();
        Stage::instance().step();
        state.PauseTiming();
        GuiMgr::Close<ActivityMainView>();
        Stage::instance().step();
        drainPool();
        state.ResumeTiming();
    }
    // The manager leaves the stage while the root still exists, and the stage goes last.
    Player::singleton()->Release();
    GuiMgr::singleton()->removeFromParent();
    GuiMgr::cleanupSingleton();
    Stage::shutDown();
}
BENCHMARK(OpenActivityCentre)->Name("OpenScreen/ActivityCentre")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
