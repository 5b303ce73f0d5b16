#include "Network/PacketHandler.h"
#include "Network/ServerSessions.h"
#include "Network/Socket/Session.h"
#include "Network/Socket/WakeSignal.h"
#include "bench/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

struct [[gnu::packed]] Probe : Message<MsgCategory::Action, 250> {
    uint32_t value = 1;
    Padding<26> rest;
};
static_assert(sizeof(Probe) == 32);

uint64_t g_total = 0;

void OnProbe(const Received<Probe>& probe) {
    g_total += probe->value;
}

// From the receive ring to the handler, with a table as full as the game's.
void Dispatch(benchmark::State& state) {
    constexpr size_t kBatch = 1000;
    constexpr uint8_t kOtherKeysPerCategory = 6;
    PacketHandler::_ResisterHandler_CG<OnProbe>();
    for (uint8_t category = 1; category <= static_cast<uint8_t>(MsgCategory::WorldFaction); ++category) {
        for (uint8_t protocol = 0; protocol < kOtherKeysPerCategory; ++protocol) {
            PacketHandler::singleton()->_AddHandler_CG(MakeMsgKey(MsgCategory{category}, protocol), [](ByteView) {});
        }
    }

    std::vector<uint8_t> stream;
    for (size_t i = 0; i < kBatch; ++i) AppendFrame(stream, BytesOf(Probe{}));
    WakeSignal wake;
    Session session(1, 64 * 1024, 512 * 1024, kMaxFrameSize, wake);
    GameServerSession peer;
    session.BindNetworkObject(&peer);

    g_total = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = allocationCount();
        session.GetRecvBuffer().Enqueue(stream.data(), stream.size());
        session.ProcessRecvdPacket(kMaxFrameSize);
        allocations += allocationCount() - before;
    }
    state.SetItemsProcessed(static_cast<int64_t>(g_total));
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("dispatching allocated memory");
}
BENCHMARK(Dispatch);

}  // namespace
