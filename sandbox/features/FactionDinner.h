#pragma once

// The desks of the factions' dinners, for the features and journeys that read them.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace sandbox {

class World;

struct DinnerGuest {
    uint32_t roleId = 0;
    uint32_t enterTime = 0;
    uint32_t choice = 0;
    uint32_t result = 3;
    int64_t judgedRound = -1;

    void fields(auto& field) {
        field("roleId", roleId);
        field("enterTime", enterTime);
        field("choice", choice);
        field("result", result);
        field("judgedRound", judgedRound);
    }
};

struct DinnerDesk {
    std::vector<DinnerGuest> guests;  // in the order they sat down
    std::array<uint32_t, 3> dice{};
    int64_t thrownFor = -1;  // the round of those dice
    int64_t toldFor = -1;    // the round whose dice the guests were told

    void fields(auto& field) {
        field("guests", guests);
        field("dice", dice);
        field("thrownFor", thrownFor);
        field("toldFor", toldFor);
    }
};

// The desks of the factions' dinners, by faction id.
struct FactionDinners {
    static constexpr const char* kName = "factionDinners";

    std::map<uint32_t, DinnerDesk> byFaction;

    void fields(auto& field) { field("byFaction", byFaction); }
};

// The day of the last dinner a role was given.
struct DinnerRole {
    static constexpr const char* kName = "factionDinner";

    uint32_t lastDay = 0;

    void fields(auto& field) { field("lastDay", lastDay); }
};

// The desks of the world's dinners.
FactionDinners& dinners(World& world);

}  // namespace sandbox
