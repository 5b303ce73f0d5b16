/*
 * Times the opening of the escort screen and one stage step, with the road's convoys and the
 * player's own escort set up beforehand. The convoys take the route of a server reply: a message
 * is filled in and handed to HuSongMgr, which keeps its state across the rounds. Each round closes
 * the screen again off the clock.
 */
#include "Model/Escort/HuSongMgr.h"
#include "Model/Player/Player.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Escort/EscortView.h"
#include "View/Escort/GuiMgrEscort.h"
#include "View/Framework/GuiMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// The escort road with five convoys of every grade, and the player's own on its way.
void OpenEscortRoad(benchmark::State& state) {
    Files::instance().setContentDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content");
    Player& player = *Player::singleton();
    player.SetRoleLevel(60);
    player.SetOtherState(eOTHERSTATE_TYPE::EscortKind, 3);
    Stage::instance().root().addChild(GuiMgr::singleton());
    // A fixed time makes runs comparable. The player's escort began 600 seconds before it and the
    // convoys 800 seconds before it.
    GuiMgr::singleton()->setServerTime(1'767'268'800);
    player.SetDWORDVAL(eUSERDWORDVAL_TYPE::EscortStartTime, 1'767'268'800 - 600);

    MSG_CG_HUSONG_HUSONGLIST_G2C road;
    // Kinds count up from 1 and role ids from 1000, so no two convoys share either.
    for (uint32_t i = 0; i < kRoadEscorts; ++i) {
        road.escorts[i] = {.roleId = 1000 + i,
                           .name = "Runner",
                           .level = 30,
                           .headCode = 101000,
                           .kind = static_cast<uint8_t>(1 + i),
                           .stage = 1,
                           .startTime = 1'767'268'000};
    }
    HuSongMgr::singleton()->SerializeInfo(road);
    for ([[maybe_unused]] auto _ : state) {
        OpenEscortView();
        Stage::instance().step();
        state.PauseTiming();
        GuiMgr::Close<EscortView>();
        Stage::instance().step();
        drainPool();
        state.ResumeTiming();
    }
    HuSongMgr::singleton()->Release();
    GuiMgr::singleton()->removeFromParent();
    GuiMgr::cleanupSingleton();
    Stage::shutDown();
}
BENCHMARK(OpenEscortRoad)->Name("OpenScreen/EscortRoad")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
