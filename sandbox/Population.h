#pragma once

#include <set>
#include <string>

namespace sandbox {

class World;

// The other players: roles that no account owns, made once in a world's life from its random stream, at the first start
// that lacks them. Features give them their own state through Registry::seed and act for them on Tick.
struct Population {
    static constexpr const char* kName = "population";  // in the world's state
    static constexpr size_t kSize = 40;
    static constexpr uint8_t kLowestLevel = 5;
    static constexpr uint8_t kHighestLevel = 60;

    bool made = false;
    uint32_t seed = 0;
    std::set<std::string> seeded;  // the seeders that have run

    void fields(auto& field) {
        field("made", made);
        field("seed", seed);
        field("seeded", seeded);
    }
};

// Makes the population when the world lacks it, then runs the seeders that have not run in this world.
void populate(World& world);

}  // namespace sandbox
