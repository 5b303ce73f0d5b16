/*
 * Measures two costs of the network layer. Dispatch writes ready-made frames straight into a
 * session's receive ring and lets the session hand them to a registered handler, so no socket
 * takes part; it also fails if that path allocates on the calling thread. IdleConnections goes
 * through real loopback sockets and NetWorkService, and compares the CPU time of the process with
 * the wall time while no data is sent.
 */
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"
#include "Network/ServerSessions.h"
#include "Network/Socket/NetWorkService.h"
#include "Network/Socket/Session.h"
#include "Network/Socket/WakeSignal.h"
#include "bench/Allocations.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

struct [[gnu::packed]] Probe : Message<MsgCategory::Action, 250> {
    uint32_t value = 1;
    Padding<26> rest;
};
// Pins the load at 32 bytes a message, so a change to the base or a field stops the build instead
// of shifting the results.
static_assert(sizeof(Probe) == 32);

// Each probe carries the value 1, so the sum is also the number of messages that reached the
// handler.
uint64_t g_total = 0;

void OnProbe(const Received<Probe>& probe) {
    g_total += probe->value;
}

// From the receive ring to the handler, with a table as full as the game's.
void Dispatch(benchmark::State& state) {
    constexpr size_t kBatch = 1000;
    constexpr uint8_t kOtherKeysPerCategory = 6;
    PacketHandler::_ResisterHandler_CG<OnProbe>();
    // The fillers take protocols 0 to 5 of each category, which keeps them clear of the probe's
    // 250.
    for (uint8_t category = 1; category <= static_cast<uint8_t>(MsgCategory::WorldFaction); ++category) {
        for (uint8_t protocol = 0; protocol < kOtherKeysPerCategory; ++protocol) {
            PacketHandler::singleton()->_AddHandler_CG(MakeMsgKey(MsgCategory{category}, protocol), [](ByteView) {});
        }
    }

    std::vector<uint8_t> stream;
    // The frames are built once, outside the loop, so neither their time nor their allocations
    // count. A batch holds 1000 x 32 = 32,000 bytes of messages before framing, and the ring has
    // to take it in one go.
    for (size_t i = 0; i < kBatch; ++i) AppendFrame(stream, BytesOf(Probe{}));
    WakeSignal wake;
    Session session(1, kNetSendRingSize, kNetRecvRingSize, kMaxFrameSize, wake);
    GameServerSession peer;
    session.BindNetworkObject(&peer);

    // The library may call this function several times while it settles on an iteration count, so
    // the total starts afresh in each call.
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

// Remembers whether its connection is up. A later disconnect clears the flag again, which is how
// the check after the loop notices a dropped line.
struct IdlePeer : NetworkObject {
    void OnDisconnect() override { connected = false; }
    void OnRecv(std::span<const uint8_t>) override {}
    void OnConnect(bool success, unsigned) override { connected = success; }
    void OnLogString(const char*) override {}
    bool connected = false;
};

// This clock adds up the CPU time of all threads of the process. 1 s and 500,000,000 ns come back
// as 1.5.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The whole process's CPU time, all three socket threads included, while five open connections carry nothing.
void IdleConnections(benchmark::State& state) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    // The order matters: port 0 lets the kernel pick a free port at bind, and getsockname then
    // writes the chosen one into address, where Connect reads it.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        return state.SkipWithError("no loopback listener");
    }

    NetWorkService service;
    service.Init({.maxSessions = kNetSessions,
                  .sendRingSize = kNetSendRingSize,
                  .recvRingSize = kNetRecvRingSize,
                  .maxPacketSize = kMaxFrameSize});
    IdlePeer peers[kNetSessions];
    std::vector<int> accepted;
    for (IdlePeer& peer : peers) {
        service.Connect(&peer, "127.0.0.1", ntohs(address.sin_port));
        // Blocks until the connection just asked for has arrived. The accepted ends are kept open
        // to the end, as closing one would disconnect its peer.
        accepted.push_back(accept(listener, nullptr, nullptr));
    }
    // Waits for every peer to report success, but for five seconds at most. Running out of time is
    // caught by the check after the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::ranges::all_of(peers, &IdlePeer::connected) && std::chrono::steady_clock::now() < deadline) {
        service.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    double busy = 0, elapsed = 0;
    // An iteration is one sleep of about 200 ms and one Update, and reports its own wall time.
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        service.Update();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
        busy += ProcessCpuSeconds() - cpuBefore;
        elapsed += wall.count();
        state.SetIterationTime(wall.count());
    }
    // 0.002 s of CPU over 2 s gives 0.1. Several busy threads together could pass 100.
    state.counters["cpu_percent"] = 100 * busy / elapsed;
    if (!std::ranges::all_of(peers, &IdlePeer::connected)) state.SkipWithError("the connections did not stay open");

    // Runs while the peers still exist, since they are declared after the service and so destroyed
    // before it.
    service.Shutdown();
    for (const int line : accepted) close(line);
    close(listener);
}
BENCHMARK(IdleConnections)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
