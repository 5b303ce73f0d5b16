// The records of arena battles: uploaded by the attacker, and handed to anybody. The sandbox does not look inside.

#include "sandbox/features/Replays.h"

#include "sandbox/features/Arena.h"

#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Replay.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Keeps the latest battle records in one store shared by the whole world, under report ids counted
// up from 1. openReplay reserves an id for the role and tells its client; takeChunk then accepts
// that role's upload piece by piece, and sendRecord hands the finished record to whichever role
// asks. The chunk count stays 0 until the first piece arrives, which keeps an untouched entry from
// passing as complete.
constexpr size_t kReplaysKept = 100;
constexpr size_t kChunksPerFrame = 5;

struct Replay {
    bool isComplete() const { return chunkCount != 0 && chunks.size() == chunkCount; }
    void fields(auto& field) {
        field("attackerId", attackerId);
        field("chunkCount", chunkCount);
        field("chunks", chunks);
    }

    uint32_t attackerId = 0;
    uint32_t chunkCount = 0;
    std::vector<ReplayChunk> chunks;
};

struct Replays {
    static constexpr const char* kName = "replays";

    void fields(auto& field) {
        field("lastId", lastId);
        field("byId", byId);
    }

    uint32_t lastId = 0;
    std::map<uint32_t, Replay> byId;
};

Replay* findReplay(Role& role, uint32_t reportId) {
    auto& replays = role.world.state<Replays>().byId;
    const auto found = replays.find(reportId);
    return found != replays.end() ? &found->second : nullptr;
}

void takeChunk(Role& role, const MSG_CG_ARENA_PKDATA_C2G& upload) {
    Replay* replay = findReplay(role, upload.reportId);
    // The record must still be kept, belong to the sender and lack chunks; otherwise the upload is
    // dropped without a reply.
    if (!replay || replay->attackerId != role.id || replay->isComplete()) return;
    // Chunks are taken strictly in order: with two stored, only index 2 is accepted, so a repeated
    // or skipped chunk changes nothing and positions in the vector match the chunk indexes.
    if (upload.index != replay->chunks.size() || upload.index >= upload.chunkCount) return;
    if (upload.chunkCount > kMostReplayChunks || upload.length > kReplayChunkLength) return;

    replay->chunkCount = upload.chunkCount;
    ReplayChunk& chunk = replay->chunks.emplace_back();
    chunk.index = upload.index;
    chunk.length = upload.length;
    std::copy_n(upload.data, upload.length, chunk.data);
    role.send(MSG_CG_ARENA_PKDATA_G2C{.reportId = upload.reportId});
}

void sendRecord(Role& role, const MSG_CG_ARENA_REQUEST_PKDATA_C2G& request) {
    MSG_CG_ARENA_REQUEST_PKDATA_G2C reply{.reportId = request.reportId};
    const Replay* replay = findReplay(role, request.reportId);
    if (!replay || !replay->isComplete()) {
        reply.result = replay ? ReplayResult::Incomplete : ReplayResult::Unknown;
        return role.send(reply);
    }
    reply.totalCount = replay->chunkCount;
    for (std::span rest(replay->chunks); !rest.empty();) {
        // Twelve chunks go out in lists of 5, 5 and 2, each along with the total of 12.
        const size_t count = std::min(rest.size(), kChunksPerFrame);
        role.sendList(reply, rest.first(count));
        rest = rest.subspan(count);
    }
}

const Feature feature([](Registry& on) {
    on.request(takeChunk);
    on.request(sendRecord);
});

}  // namespace

uint32_t openReplay(Role& role) {
    Replays& replays = role.world.state<Replays>();
    const uint32_t reportId = ++replays.lastId;
    replays.byId[reportId].attackerId = role.id;
    // The map is ordered by id and ids rise, so its first entry is the oldest: opening the 101st
    // record drops it, whether or not its upload was finished.
    if (replays.byId.size() > kReplaysKept) replays.byId.erase(replays.byId.begin());
    listArenaReplay(role, reportId);
    role.send(MSG_CG_ARENA_NEWPKREPORT_G2C{.reportId = reportId});
    return reportId;
}

bool replayIsComplete(World& world, uint32_t reportId) {
    const auto& replays = world.state<Replays>().byId;
    const auto found = replays.find(reportId);
    return found != replays.end() && found->second.isComplete();
}

}  // namespace sandbox
