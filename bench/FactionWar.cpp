/*
 * Times the opening of the faction war's room screen from raw reply bytes. The replies are built
 * as messages before the loop and kept as byte vectors; each timed pass wraps one in Received,
 * opens the view, fills it and steps the stage. An iteration goes through all the rooms, so the
 * reported time is that of ten openings, not of one.
 */
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/FactionWar/FactionFightRoomView.h"
#include "View/FactionWar/GuiMgrFactionWar.h"
#include "View/Framework/GuiMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

constexpr uint32_t kHeroes[] = {238000, 212000, 205000, 225000, 206000};
constexpr uint32_t kRoomsOpened = 10;

/// Ten rooms, one after the other, each with five held strongholds: the war's three in turn, with other defenders
/// each time.
void OpenFactionWarRooms(benchmark::State& state) {
    Files::instance().setContentDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content");
    Stage::instance().root().addChild(GuiMgr::singleton());

    std::vector<std::vector<uint8_t>> rooms;
    for (uint32_t opened = 0; opened < kRoomsOpened; ++opened) {
        MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C reply;
        reply.count = kWarStrongholds;
        // Room numbers start at 1 and wrap round: with three rooms the ten openings go 1, 2, 3, 1
        // and so on, ending on 1.
        reply.room = static_cast<FACTION_FIGHT_TYPE>(1 + opened % kWarRooms);
        MessageBuilder message(reply);
        for (uint32_t i = 0; i < kWarStrongholds; ++i) {
            // Steps of ten between rooms leave space for five role ids each: 1000 to 1004, then
            // 1010 to 1014. The hero list is entered one place later for each room, so the first
            // defender is 238000 in the first room and 212000 in the second. Health falls from 100
            // to 60 across the five.
            message.Append(_tagFACTION_ROOM_INFO_PACKET{.roleId = 1000 + 10 * opened + i,
                                                        .name = "Defender",
                                                        .factionName = "Ironroot",
                                                        .level = 40,
                                                        .heroId = kHeroes[(i + opened) % std::size(kHeroes)],
                                                        .hpPercent = 100.0F - 10.0F * static_cast<float>(i),
                                                        .teamId = i + 1});
        }
        const ByteView bytes = message.Bytes();
        // Copied out, because the builder ends with this pass while the bytes are read throughout
        // the timed loop.
        rooms.emplace_back(bytes.begin(), bytes.end());
    }
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& bytes : rooms) {
            const Received<MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C> reply(bytes);
            if (FactionFightRoomView* room = OpenFactionFightRoomView()) room->InitData(reply);
            Stage::instance().step();
            // Paused after every room, so closing one is not charged to the next.
            state.PauseTiming();
            GuiMgr::Close<FactionFightRoomView>();
            Stage::instance().step();
            drainPool();
            state.ResumeTiming();
        }
    }
    GuiMgr::singleton()->removeFromParent();
    GuiMgr::cleanupSingleton();
    Stage::shutDown();
}
BENCHMARK(OpenFactionWarRooms)->Name("OpenScreen/FactionWarRooms")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
