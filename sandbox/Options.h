#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Model/Protocol/LoginReplies.h"

namespace sandbox {

// Each is the id of the message that the server list shows.
enum class ServerStatus : uint32_t { Maintenance = 10018, Normal = 10019, Busy = 10020 };

struct GameServer {
    uint16_t serial;
    std::string name;
    ServerStatus status;
};

inline constexpr uint16_t kFirstServer = 1;

struct ResourcePackage {
    uint32_t version = 0;
    std::string url;
};

// How the servers behave. A test may change any of it at any time, through Sandbox::settings().
struct Settings {
    std::vector<GameServer> servers = {
        {kFirstServer, "Jade Peak", ServerStatus::Normal}, {2, "Cloud Harbour", ServerStatus::Busy},
        {3, "Ember Vale", ServerStatus::Normal},           {4, "Moon Gate", ServerStatus::Maintenance},
        {5, "Lotus Marsh", ServerStatus::Normal},
    };
    ServerConstants constants = kDefaultServerConstants;
    MSG_CL_EXPLORE_VERSION_L2C versionReply;
    // Offered, in place of that reply, to a client with older resources.
    ResourcePackage newestPackage;
    bool payOpen = true;
    uint16_t channelId = 1;
    // Whether a new role is led through the newbie guide, rather than starting with it finished.
    bool guideNewRoles = true;
    // Whether players may look up and enter invitation codes.
    bool invitationsOpen = true;

    bool compressEveryFrame = false;
    // A slow line: 1 writes every frame a byte at a time.
    size_t maxBytesPerWrite = SIZE_MAX;
    // Whether a line's next request waits until the answer to the last one has been written.
    bool oneRequestAtATime = false;
    // Whether the seeded roles chat and the standing broadcasts go out; the server played on sets it.
    bool liveWorld = false;
};

struct Options {
    std::string tableDirectory;  // the packed content
    std::string seedDirectory;   // accounts to create when they are missing; empty for none
    std::string databaseFile;    // empty keeps everything in memory
    uint16_t loginPort = 0;      // 0 takes a free port
    uint16_t gamePort = 0;
    // Cheap password hashing, a fixed random seed, and a record of every request.
    bool underTest = false;
    Settings settings = {};
};

}  // namespace sandbox
