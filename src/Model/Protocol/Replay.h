#pragma once

// The record of an arena battle travels compressed, in chunks. Arena.h has the request for one.

#include "Model/Protocol/Message.h"

inline constexpr size_t kReplayChunkRoom = 1024;
inline constexpr size_t kReplayChunkLength = 1023;  // what an upload puts in each
// More than the longest record that a client can decompress needs.
inline constexpr size_t kMostReplayChunks = 128;

// The arena battle just ended has been given a report; the client uploads its record.
struct [[gnu::packed]] MSG_CG_ARENA_NEWPKREPORT_G2C : Message<MsgCategory::Arena, 20> {
    uint32_t reportId = 0;
};
static_assert(sizeof(MSG_CG_ARENA_NEWPKREPORT_G2C) == 6);

struct [[gnu::packed]] MSG_CG_ARENA_PKDATA_C2G : Message<MsgCategory::Arena, 21> {
    uint32_t roleId = 0;
    uint32_t reportId = 0;
    uint32_t index = 0;
    uint32_t chunkCount = 0;
    uint8_t data[kReplayChunkRoom] = {};
    uint32_t length = 0;
};
static_assert(sizeof(MSG_CG_ARENA_PKDATA_C2G) == 1046);

// Asks for the next chunk.
struct [[gnu::packed]] MSG_CG_ARENA_PKDATA_G2C : Message<MsgCategory::Arena, 22> {
    uint32_t reportId = 0;
};
static_assert(sizeof(MSG_CG_ARENA_PKDATA_G2C) == 6);

struct [[gnu::packed]] ReplayChunk {
    uint32_t index = 0;
    uint8_t data[kReplayChunkRoom] = {};
    uint32_t length = 0;
};
static_assert(sizeof(ReplayChunk) == 1032);

enum class ReplayResult : uint32_t { Data = 1, Unknown = 2, Incomplete = 3 };

struct [[gnu::packed]] MSG_CG_ARENA_REQUEST_PKDATA_G2C : Message<MsgCategory::Arena, 24> {
    static constexpr size_t kMinSize = 6;  // a refusal needs no more

    ReplayResult result = ReplayResult::Data;
    uint32_t reportId = 0;
    uint32_t totalCount = 0;
    uint32_t count = 0;  // ReplayChunks follow
};
static_assert(sizeof(MSG_CG_ARENA_REQUEST_PKDATA_G2C) == 18);
